# tallowin_library(NAME DIR [DEPS ...]): one static library per source folder.
# Sources are globbed so a new file pair needs no CMake edit.
function(tallowin_library name dir)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       "${CMAKE_SOURCE_DIR}/${dir}/*.cpp")
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}")
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  target_compile_definitions(${name} PUBLIC
      TALLOWIN_ASSETS_DIR="${TALLOWIN_ASSETS_DIR}")
endfunction()

# tallowin_test(NAME DIR LABEL [DEPS ...]): one GoogleTest binary per test folder.
function(tallowin_test name dir label)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       "${CMAKE_SOURCE_DIR}/${dir}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} tallowin_test_support GTest::gmock GTest::gtest_main)
  include(GoogleTest)
  gtest_discover_tests(${name}
      PROPERTIES LABELS ${label}
      DISCOVERY_TIMEOUT 60
      WORKING_DIRECTORY "${CMAKE_BINARY_DIR}")
endfunction()
