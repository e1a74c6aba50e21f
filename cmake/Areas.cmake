# Each source folder of the layout becomes one static library of every .cpp
# below it, so adding a file needs no edit here. Main.cpp files are entry
# points and stay out of the libraries.
set(VT_AREA_LIBRARIES "" CACHE INTERNAL "")

function(add_area_library name dir)
  cmake_parse_arguments(ARG "" "" "LINKS;INCLUDES" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.c)
  list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$")
  # Generated sources of this area (scene classes and tables) join it too.
  get_property(generated GLOBAL PROPERTY VT_GENERATED_${name})
  get_property(generators GLOBAL PROPERTY VT_GENERATORS_${name})
  if(NOT sources AND NOT generated)
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${ARG_LINKS})
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR} ${ARG_INCLUDES})
  else()
    add_library(${name} STATIC ${sources} ${generated})
    target_link_libraries(${name} PUBLIC ${ARG_LINKS})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/generated ${ARG_INCLUDES})
    if(generators)
      add_dependencies(${name} ${generators})
    endif()
  endif()
  set(VT_AREA_LIBRARIES ${VT_AREA_LIBRARIES} ${name} CACHE INTERNAL "")
endfunction()

# A generator (a tool of tools/, configured before the areas) hands its
# generated sources to an area: they join the area's library, and the
# generator's target runs before the library compiles. The custom command
# lives in the tool's folder, so the area depends on its target.
function(vt_add_generated area generator_target)
  set_property(GLOBAL APPEND PROPERTY VT_GENERATED_${area} ${ARGN})
  set_property(GLOBAL APPEND PROPERTY VT_GENERATORS_${area} ${generator_target})
endfunction()
