# The standard headers nearly every source includes, compiled once per library instead of once
# per source; the test suites add the test framework's headers, which cost a third of a test's
# compile. A source still includes what it uses: these only make it cheaper.
set(GAME_COMMON_HEADERS <algorithm> <functional> <map> <memory> <string> <unordered_map> <vector>)
set(GAME_TEST_HEADERS <gmock/gmock.h> <gtest/gtest.h> ${GAME_COMMON_HEADERS})

# game_add_layer(NAME DIR DEPS...) makes the static library game_NAME from every .cpp below
# DIR but its support/ folder. New files join their layer without editing any CMake file (re-run
# happens through CONFIGURE_DEPENDS). Headers are included from the engine folder ("core/log.h")
# or from the project root ("game/...").
function(game_add_layer name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${dir}/*.cpp")
  list(FILTER sources EXCLUDE REGEX "^${PROJECT_SOURCE_DIR}/${dir}/support/")
  set(target game_${name})
  if(sources)
    add_library(${target} STATIC ${sources})
    set(scope PUBLIC)
  else()
    add_library(${target} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_include_directories(${target} ${scope} ${PROJECT_SOURCE_DIR}/engine ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} ${scope} ${ARGN})
  if(sources)
    target_precompile_headers(${target} PRIVATE ${GAME_COMMON_HEADERS})
  endif()
endfunction()

# game_add_support(NAME DEPS... LAYERS DIRS...) makes the static library game_NAME from the
# support/ folders of the given layer folders: code that only tests and benchmarks use.
function(game_add_support name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "DEPS;LAYERS")
  set(sources)
  foreach(dir ${arg_LAYERS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${dir}/support/*.cpp")
    list(APPEND sources ${found})
  endforeach()
  add_library(game_${name} STATIC ${sources})
  target_link_libraries(game_${name} PUBLIC ${arg_DEPS})
endfunction()

# game_add_test_suite(DIR LIB [COST n]) makes tests/DIR/*.cpp into the executable test_DIR,
# linked with LIB and tests/support, and registers each test case with CTest.
function(game_add_test_suite layer lib)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${layer}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(test_${layer} ${sources})
  target_link_libraries(test_${layer} PRIVATE ${lib} game_test_support GTest::gtest_main
                                              GTest::gmock)
  # The suites are compiled alike, so the first one's precompiled header serves them all.
  get_property(donor GLOBAL PROPERTY GAME_TEST_HEADER_DONOR)
  if(donor)
    target_precompile_headers(test_${layer} REUSE_FROM ${donor})
  else()
    target_precompile_headers(test_${layer} PRIVATE ${GAME_TEST_HEADERS})
    set_property(GLOBAL PROPERTY GAME_TEST_HEADER_DONOR test_${layer})
  endif()
  # Fixtures are found from the source tree, built programs from the build tree.
  target_compile_definitions(test_${layer} PRIVATE GAME_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                                                   GAME_BUILD_DIR="${PROJECT_BINARY_DIR}")
  # Every test runs headless, through "cmake -E env" (discovered tests take one ENVIRONMENT
  # value only).
  set_target_properties(test_${layer} PROPERTIES CROSSCOMPILING_EMULATOR
    "${CMAKE_COMMAND};-E;env;SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
  # COST n: ctest starts these tests before cheaper ones (long end-to-end tests first, so that
  # they run beside the rest instead of after it).
  cmake_parse_arguments(suite "" "COST" "" ${ARGN})
  if(suite_COST)
    gtest_discover_tests(test_${layer} DISCOVERY_TIMEOUT 60 PROPERTIES COST ${suite_COST})
  else()
    gtest_discover_tests(test_${layer} DISCOVERY_TIMEOUT 60)
  endif()
endfunction()
