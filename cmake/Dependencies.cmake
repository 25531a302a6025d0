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

# stb ships headers only; the image codec of the graphics layer holds the implementations.
find_path(STB_INCLUDE_DIR stb_image.h PATH_SUFFIXES stb REQUIRED)
add_library(deps_stb INTERFACE)
target_include_directories(deps_stb SYSTEM INTERFACE ${STB_INCLUDE_DIR})
add_library(deps::stb ALIAS deps_stb)

# GCC's own libbacktrace walks the stack in crash reports.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libbacktrace.a
                OUTPUT_VARIABLE BACKTRACE_LIBRARY OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT EXISTS "${BACKTRACE_LIBRARY}")
  message(FATAL_ERROR "libbacktrace.a not found next to ${CMAKE_CXX_COMPILER}")
endif()
add_library(deps_backtrace INTERFACE)
target_link_libraries(deps_backtrace INTERFACE ${BACKTRACE_LIBRARY})
add_library(deps::backtrace ALIAS deps_backtrace)

if(GAME_BUILD_TESTS)
  find_package(GTest REQUIRED)
  include(GoogleTest)
endif()
if(GAME_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()
