# Run as: cmake -DROOT=<source folder> -P layering_check.cmake
# Fails when code above the platform layer names a backend: an include of a header from
# platform/sdl, platform/gl or platform/posix, or of SDL or OpenGL itself, anywhere but in
# engine/platform and the platform layer's own tests. The rest of the program reaches the
# backends through the neutral headers (platform/platform_factory.h and the like).
set(pattern "^[ \t]*#[ \t]*include[ \t]*[<\"](platform/(sdl|gl|posix)/|SDL|epoxy/|GL/)")
file(GLOB_RECURSE files RELATIVE "${ROOT}" "${ROOT}/engine/*" "${ROOT}/game/*" "${ROOT}/app/*"
     "${ROOT}/tools/*" "${ROOT}/tests/*" "${ROOT}/bench/*")
set(offenders)
set(checked 0)
foreach(file ${files})
  if(file MATCHES "^(engine|tests)/platform/" OR NOT file MATCHES "\\.(h|hpp|c|cc|cpp)$")
    continue()
  endif()
  math(EXPR checked "${checked} + 1")
  file(STRINGS "${ROOT}/${file}" lines REGEX "${pattern}")
  foreach(line ${lines})
    list(APPEND offenders "${file}: ${line}")
  endforeach()
endforeach()
if(offenders)
  list(JOIN offenders "\n  " text)
  message(FATAL_ERROR "backend headers included above the platform layer:\n  ${text}")
endif()
message(STATUS "${checked} source files name no backend")
