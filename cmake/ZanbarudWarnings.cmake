# Warnings are errors in our own code only; Qt, ICU and GoogleTest come in as SYSTEM headers.
function(zanbarud_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror)
endfunction()

# One static library per layer, built from every source file of its folder but those named in EXCLUDE.
function(zanbarud_layer name)
  cmake_parse_arguments(ARG "" "" "DEPS;SYSTEM_DEPS;EXCLUDE" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(excluded IN LISTS ARG_EXCLUDE)
    list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${excluded})
  endforeach()
  if(NOT sources)
    # A layer with headers only (or none yet) still takes part in the link graph.
    add_library(zanbarud_${name} INTERFACE)
    target_include_directories(zanbarud_${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(zanbarud_${name} INTERFACE ${ARG_DEPS} ${ARG_SYSTEM_DEPS})
    return()
  endif()
  add_library(zanbarud_${name} STATIC ${sources})
  target_include_directories(zanbarud_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(zanbarud_${name} PUBLIC ${ARG_DEPS} ${ARG_SYSTEM_DEPS})
  zanbarud_warnings(zanbarud_${name})
endfunction()
