# tallowin_library(NAME DIR [DEPS ...]): one static library per source folder.
# Sources are globbed so a new file pair needs no CMake edit; a folder with
# headers only becomes an interface library.
function(tallowin_library name dir)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       "${CMAKE_SOURCE_DIR}/${dir}/*.cpp")
  if(sources)
    add_library(${name} STATIC ${sources})
    set(scope PUBLIC)
  else()
    add_library(${name} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_include_directories(${name} ${scope} "${CMAKE_SOURCE_DIR}")
  target_link_libraries(${name} ${scope} ${ARG_DEPS})
  target_compile_definitions(${name} ${scope}
      TALLOWIN_ASSETS_DIR="${TALLOWIN_ASSETS_DIR}")
endfunction()
