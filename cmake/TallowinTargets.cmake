# The layers of layers.txt as CMake targets.
#
# tallowin_read_layers(): sets TALLOWIN_LAYERS (names, bottom to top) and, for
# each name, TALLOWIN_LAYER_<name>_TARGET, TALLOWIN_LAYER_<name>_FOLDERS and
# TALLOWIN_LAYER_<name>_USES (the layers of its uses line; empty without one).
#
# tallowin_add_layers(): one library per layer (static, or shared with
# TALLOWIN_SHARED_LAYERS) whose folders exist,
# from every .cpp under them (main.cpp files excepted: they make programs),
# linked to the layers it stands on: those of its uses line, or without one
# every layer before it. TALLOWIN_LAYER_<name>_BEFORE holds the libraries of
# the layers listed before it (a test links them). A folder's own CMakeLists.txt adds the packages
# it needs and any programs. Sources are globbed, so a new file pair or a new
# sub-folder needs no CMake edit.

macro(tallowin_read_layers)
  set(TALLOWIN_LAYERS)
  file(STRINGS "${CMAKE_SOURCE_DIR}/layers.txt" tallowin_layer_lines)
  foreach(line ${tallowin_layer_lines})
    string(REGEX REPLACE "#.*" "" line "${line}")
    string(STRIP "${line}" line)
    if(line MATCHES "^layer[ \t]")
      string(REGEX REPLACE "[ \t]+" ";" words "${line}")
      list(GET words 1 name)
      list(GET words 2 target)
      list(SUBLIST words 3 -1 folders)
      list(APPEND TALLOWIN_LAYERS ${name})
      set(TALLOWIN_LAYER_${name}_TARGET ${target})
      set(TALLOWIN_LAYER_${name}_FOLDERS ${folders})
      set(TALLOWIN_LAYER_${name}_USES)
    elseif(line MATCHES "^uses[ \t]")
      string(REGEX REPLACE "[ \t]+" ";" words "${line}")
      list(GET words 1 name)
      list(SUBLIST words 2 -1 uses)
      set(TALLOWIN_LAYER_${name}_USES ${uses})
    endif()
  endforeach()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/layers.txt")
endmacro()

# Every folder of every layer: files under them belong to that layer, not to
# a layer whose folder holds theirs (framework/credit/core is not framework/credit).
function(tallowin_nested_folders folder out)
  set(nested)
  foreach(name ${TALLOWIN_LAYERS})
    foreach(other ${TALLOWIN_LAYER_${name}_FOLDERS})
      string(FIND "${other}" "${folder}/" at)
      if(at EQUAL 0)
        list(APPEND nested ${other})
      endif()
    endforeach()
  endforeach()
  set(${out} ${nested} PARENT_SCOPE)
endfunction()

# The files matching pattern under folder that belong to folder's layer.
function(tallowin_layer_files folder pattern out)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${folder}/${pattern}")
  tallowin_nested_folders(${folder} nested)
  foreach(other ${nested})
    list(FILTER files EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/${other}/")
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

macro(tallowin_add_layers)
  set(tallowin_before)
  foreach(name ${TALLOWIN_LAYERS})
    set(target ${TALLOWIN_LAYER_${name}_TARGET})
    set(sources)
    set(present)
    foreach(folder ${TALLOWIN_LAYER_${name}_FOLDERS})
      if(IS_DIRECTORY "${CMAKE_SOURCE_DIR}/${folder}")
        list(APPEND present ${folder})
        tallowin_layer_files(${folder} "*.cpp" found)
        list(FILTER found EXCLUDE REGEX "/main\\.cpp$")
        list(APPEND sources ${found})
      endif()
    endforeach()
    if(present)
      if(sources)
        add_library(${target} ${TALLOWIN_LAYER_KIND} ${sources})
        set(scope PUBLIC)
      else()
        add_library(${target} INTERFACE)
        set(scope INTERFACE)
      endif()
      target_include_directories(${target} ${scope} "${CMAKE_SOURCE_DIR}")
      target_compile_definitions(${target} ${scope} TALLOWIN_ASSETS_DIR="${TALLOWIN_ASSETS_DIR}")
      if(TALLOWIN_LAYER_${name}_USES)
        set(tallowin_stands)
        foreach(used ${TALLOWIN_LAYER_${name}_USES})
          if(TARGET ${TALLOWIN_LAYER_${used}_TARGET})
            list(APPEND tallowin_stands ${TALLOWIN_LAYER_${used}_TARGET})
          endif()
        endforeach()
      else()
        set(tallowin_stands ${tallowin_before})
      endif()
      if(tallowin_stands)
        target_link_libraries(${target} ${scope} ${tallowin_stands})
      endif()
      set(TALLOWIN_LAYER_${name}_BEFORE ${tallowin_before})
      list(APPEND tallowin_before ${target})
      foreach(folder ${present})
        if(EXISTS "${CMAKE_SOURCE_DIR}/${folder}/CMakeLists.txt")
          add_subdirectory(${folder})
        endif()
      endforeach()
    endif()
  endforeach()
endmacro()

# tallowin_library(NAME DIR [DEPS ...]): in a folder's CMakeLists.txt, the
# packages the layer's library NAME needs. The library itself comes from
# layers.txt; a name that is not there is an error.
function(tallowin_library target dir)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  if(NOT TARGET ${target})
    message(FATAL_ERROR "${target} (${dir}) is not a library of layers.txt")
  endif()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  else()
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  endif()
endfunction()
