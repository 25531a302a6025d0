# Every outside library, found once and given a deps:: name. All come from Debian packages
# (scripts/packages.txt); nothing is vendored or downloaded.
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(ZLIB REQUIRED)

pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(PUGIXML REQUIRED IMPORTED_TARGET pugixml)
pkg_check_modules(VORBISFILE REQUIRED IMPORTED_TARGET vorbisfile)
pkg_check_modules(VORBISENC REQUIRED IMPORTED_TARGET vorbisenc)

add_library(deps::sdl2 ALIAS PkgConfig::SDL2)
add_library(deps::epoxy ALIAS PkgConfig::EPOXY)
add_library(deps::pugixml ALIAS PkgConfig::PUGIXML)
add_library(deps::vorbisfile ALIAS PkgConfig::VORBISFILE)
add_library(deps::vorbisenc ALIAS PkgConfig::VORBISENC)
add_library(deps::zlib ALIAS ZLIB::ZLIB)

# FreeType reads the colour emoji font for the data builder (tools/) alone: no layer of the
# game links it.
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
add_library(deps::freetype ALIAS PkgConfig::FREETYPE)

# stb ships headers only; the image codec of the graphics layer holds the implementations.
find_path(STB_INCLUDE_DIR stb_image.h PATH_SUFFIXES stb REQUIRED)
add_library(deps_stb INTERFACE)
target_include_directories(deps_stb SYSTEM INTERFACE ${STB_INCLUDE_DIR})
add_library(deps::stb ALIAS deps_stb)

# GCC's own libbacktrace walks the stack in crash reports. It lives in GCC's folder with its
# header, so a clang build asks gcc for it (and searches that folder last, after its own).
set(backtrace_compiler ${CMAKE_CXX_COMPILER})
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  find_program(backtrace_compiler NAMES gcc REQUIRED)
endif()
execute_process(COMMAND ${backtrace_compiler} -print-file-name=libbacktrace.a
                OUTPUT_VARIABLE BACKTRACE_LIBRARY OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT EXISTS "${BACKTRACE_LIBRARY}")
  message(FATAL_ERROR "libbacktrace.a not found next to ${backtrace_compiler}")
endif()
add_library(deps_backtrace INTERFACE)
target_link_libraries(deps_backtrace INTERFACE ${BACKTRACE_LIBRARY})
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  get_filename_component(backtrace_dir ${BACKTRACE_LIBRARY} DIRECTORY)
  target_compile_options(deps_backtrace INTERFACE -idirafter ${backtrace_dir}/include)
endif()
add_library(deps::backtrace ALIAS deps_backtrace)

if(GAME_BUILD_TESTS)
  find_package(GTest REQUIRED)
  include(GoogleTest)
endif()
if(GAME_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()
