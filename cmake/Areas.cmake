# Each source folder of the layout becomes one static library of every .cpp
# below it, so adding a file needs no edit here. Main.cpp files are entry
# points and stay out of the libraries.
set(VT_AREA_TARGETS "" CACHE INTERNAL "")
set(VT_AREA_LIBRARIES "" CACHE INTERNAL "")

# Game code (the areas and the executable) fails to compile on a warning
# when VT_WERROR is on (CI); tools, tests and benchmarks only warn.
function(vt_warnings_as_errors target)
  if(VT_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

function(add_area_library name dir)
  cmake_parse_arguments(ARG "" "" "LINKS;INCLUDES" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.c)
  list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$")
  # Generated sources of this area (scene classes and tables) join it too.
  get_property(generated GLOBAL PROPERTY VT_GENERATED_${name})
  get_property(generators GLOBAL PROPERTY VT_GENERATORS_${name})
  # An area without sources stands for what it links: a later area links
  # those in its place, so no static area depends on the link group through
  # an empty one (which CMake refuses as a cycle).
  set(links "")
  foreach(link ${ARG_LINKS})
    get_property(forwarded GLOBAL PROPERTY VT_AREA_FORWARD_${link} SET)
    if(forwarded)
      get_property(forwarded_links GLOBAL PROPERTY VT_AREA_FORWARD_${link})
      list(APPEND links ${forwarded_links})
    else()
      list(APPEND links ${link})
    endif()
  endforeach()
  set(ARG_LINKS ${links})
  if(NOT sources AND NOT generated)
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${ARG_LINKS})
    set_property(GLOBAL PROPERTY VT_AREA_FORWARD_${name} ${ARG_LINKS})
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR} ${ARG_INCLUDES})
  else()
    add_library(${name} STATIC ${sources} ${generated})
    target_link_libraries(${name} PUBLIC ${ARG_LINKS})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/generated ${ARG_INCLUDES})
    vt_warnings_as_errors(${name})
    # Any area may include generated headers (game code creates scene
    # classes), so every generator runs before an area compiles.
    get_property(all_generators GLOBAL PROPERTY VT_ALL_GENERATORS)
    if(generators OR all_generators)
      add_dependencies(${name} ${generators} ${all_generators})
    endif()
  endif()
  set(VT_AREA_TARGETS ${VT_AREA_TARGETS} ${name} CACHE INTERNAL "")
endfunction()

# After the last area: vt_areas links every area library, the highest
# first, so that each comes before the lower ones it calls. The areas named
# RESCAN reach each other both ways at link time, so they are linked as one
# group that the linker rescans: game code creates generated scene classes,
# which derive from bases in game and, in a few cases, in hub (the scene
# data names hand-written bases there: the one call from a lower layer to a
# higher one, made by generated code that the include check places in the
# screens' layer); and
# the areas of the screens' layer (hub, ispy, minigames, screens) call one
# another. The rest (app above, registry, core and platform below) link in
# plain order. Executables and test binaries link ${VT_AREA_LIBRARIES},
# which is vt_areas.
function(vt_link_areas)
  cmake_parse_arguments(ARG "" "" "RESCAN" ${ARGN})
  set(archives "")
  foreach(area ${VT_AREA_TARGETS})
    get_target_property(type ${area} TYPE)
    if(type STREQUAL "STATIC_LIBRARY")
      list(PREPEND archives ${area})
    endif()
  endforeach()
  set(libraries "")
  set(group_placed FALSE)
  foreach(area ${archives})
    if(area IN_LIST ARG_RESCAN)
      if(NOT group_placed)
        list(JOIN ARG_RESCAN "," group)
        list(APPEND libraries "$<LINK_GROUP:RESCAN,${group}>")
        set(group_placed TRUE)
      endif()
    else()
      list(APPEND libraries ${area})
    endif()
  endforeach()
  add_library(vt_areas INTERFACE)
  target_link_libraries(vt_areas INTERFACE ${libraries})
  set(VT_AREA_LIBRARIES vt_areas CACHE INTERNAL "")
endfunction()

# A generator (a tool of tools/, configured before the areas) hands its
# generated sources to an area: they join the area's library, and the
# generator's target runs before the library compiles. The custom command
# lives in the tool's folder, so the area depends on its target.
function(vt_add_generated area generator_target)
  set_property(GLOBAL APPEND PROPERTY VT_GENERATED_${area} ${ARGN})
  set_property(GLOBAL APPEND PROPERTY VT_GENERATORS_${area} ${generator_target})
  set_property(GLOBAL APPEND PROPERTY VT_ALL_GENERATORS ${generator_target})
endfunction()
