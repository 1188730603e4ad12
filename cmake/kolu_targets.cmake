# kolu_unity(<target> <batch size>): compile the target's sources in
# batches (one translation unit a batch) when KOLU_UNITY_BUILD is on. The
# sources cmake/kolu_unity_alone.cmake names compile alone.
include(kolu_unity_alone)
function(kolu_unity target batch)
  if(NOT KOLU_UNITY_BUILD)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${batch})
  get_target_property(srcs ${target} SOURCES)
  foreach(src IN LISTS srcs)
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${src})
    if(rel IN_LIST kolu_unity_alone)
      set_source_files_properties(${src} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
endfunction()

# kolu_module(<name> DIR <dir> [DEPS ...]): a library from every .cpp under
# <dir>, static or shared as BUILD_SHARED_LIBS says (shared in the debug
# presets). Each runtime folder is its own library, so one folder can be
# built and tested while another is being changed.
function(kolu_module name)
  cmake_parse_arguments(M "" "DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${M_DIR}/*.cpp)
  if(srcs)
    add_library(${name} ${srcs})
  else()
    add_library(${name} INTERFACE)
  endif()
  get_target_property(kind ${name} TYPE)
  if(kind STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${M_DEPS})
  else()
    kolu_unity(${name} 24)
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${M_DEPS})
  endif()
endfunction()

# kolu_test(<name> DIR <dir> [DEPS ...]): one GoogleTest binary from every
# .cpp under <dir>; each test case runs in its own process. Programs of the
# game start every case from fresh owners (tests/support/main), so they also
# pass run whole in one process.
function(kolu_test name)
  cmake_parse_arguments(T "" "DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${T_DIR}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  # Smaller batches than the game's: a test file's instrumented debug code
  # is heavy, and a batch's memory grows with it.
  kolu_unity(${name} 8)
  if(kolu_game IN_LIST T_DEPS)
    set(test_main kolu_test_main)
  else()
    set(test_main GTest::gtest_main)
  endif()
  target_link_libraries(${name} PRIVATE ${T_DEPS} kolu_test_support GTest::gtest ${test_main} GTest::gmock)
  target_compile_definitions(${name} PRIVATE KOLU_SOURCE_DIR="${PROJECT_SOURCE_DIR}" KOLU_APP_DIR="${KOLU_APP_DIR}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120 ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endfunction()

# kolu_bench(<name> SOURCES ... [DEPS ...]): a Google Benchmark program.
function(kolu_bench name)
  cmake_parse_arguments(B "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE ${B_DEPS} benchmark::benchmark)
endfunction()
