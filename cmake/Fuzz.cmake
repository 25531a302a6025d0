# The fuzz build (GAME_FUZZ): libFuzzer targets under fuzz/, with AddressSanitizer and
# UndefinedBehaviorSanitizer. Every library is instrumented for coverage; only the targets link
# libFuzzer's main (fuzz/CMakeLists.txt), so the data builder of the same tree still runs as a
# program and makes the seed corpus.
if(GAME_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "GAME_FUZZ needs clang: configure with -DCMAKE_C_COMPILER=clang "
                        "-DCMAKE_CXX_COMPILER=clang++ (see scripts/fuzz.sh)")
  endif()
  if(GAME_SANITIZE)
    message(FATAL_ERROR "GAME_FUZZ brings its own sanitizers; leave GAME_SANITIZE off")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
