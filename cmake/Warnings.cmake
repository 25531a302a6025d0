# Warnings are errors everywhere in the project's own code.
add_compile_options(-Wall -Wextra -Werror -Wno-unused-parameter)
# Log lines name source files relative to the project, not to the build machine.
add_compile_options(-fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=)
# GCC 12 reports impossible overlaps, overflows and over-reads inside std::string and
# std::vector's growth at -O2/-O3 (its optimiser's value ranges, not our code); those checks
# are off for it.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  add_compile_options(-Wno-restrict -Wno-stringop-overflow -Wno-stringop-overread)
endif()

if(GAME_SANITIZE)
  # GCC's "undefined" leaves out float-to-int casts that overflow; they are checked too.
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow
                      -fno-sanitize-recover=undefined,float-cast-overflow -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined,float-cast-overflow)
  # Every test case runs in a process of its own, and a position-independent test program
  # carries millions of relative relocations (the sanitizers' descriptors of each check and
  # global): the loader's relocating them cost about a third of each short test's processor
  # time. Fixed-address programs load without them.
  add_link_options(-no-pie)
endif()

if(GAME_TSAN)
  if(GAME_SANITIZE)
    message(FATAL_ERROR "ThreadSanitizer does not go with AddressSanitizer; leave GAME_SANITIZE off")
  endif()
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()
