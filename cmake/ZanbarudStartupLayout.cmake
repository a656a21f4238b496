# How the desktop program's file is laid out, for a smaller start. The kernel maps a program's file 64 KiB at
# a time around each page it touches, so a start that runs a few functions from every part of the program has
# the whole of it resident. Each function gets a section of its own, so that the linker can drop what nothing
# calls and put the functions the start runs, listed in src/app/startup_code.txt, side by side ahead of the
# rest; the relative relocations are packed (DT_RELR), 1 KiB where their table took 62 KiB. The list comes
# from a profile of the start (bench/startup/order_startup_code.py writes it from the link map written beside
# the program); a function missing from it still runs, from among the others. The linker's own script is taken
# as it is and the list put at the head of its .text, where profilers and debuggers look for the code. The
# hardened build on Linux only (the layout is the one its link options choose); the web edition's linker lays
# out WebAssembly.
if(EMSCRIPTEN OR ZANBARUD_SANITIZE OR ZANBARUD_BUILD_FUZZ OR NOT CMAKE_SYSTEM_NAME STREQUAL "Linux")
  function(zanbarud_startup_layout target)
  endfunction()
  return()
endif()

include(CheckLinkerFlag)
add_compile_options(-ffunction-sections)
check_linker_flag(CXX "LINKER:-z,pack-relative-relocs" ZANBARUD_LINKER_PACKS_RELATIVE_RELOCS)

set(ZANBARUD_STARTUP_CODE_LIST ${PROJECT_SOURCE_DIR}/src/app/startup_code.txt)
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ZANBARUD_STARTUP_CODE_LIST})

# The script the linker uses for a program linked as the hardened build links it (ZanbarudHardening.cmake).
set(probe ${CMAKE_BINARY_DIR}/CMakeFiles/zanbarud_linker_script)
file(WRITE ${probe}.cpp "int main() { return 0; }\n")
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -Wl,--verbose -Wl,-z,relro -Wl,-z,now ${probe}.cpp -o ${probe}
                OUTPUT_VARIABLE linker_says ERROR_QUIET RESULT_VARIABLE probe_failed)
string(REGEX MATCH "\n=+\n(.*)\n=+\n" linker_script "${linker_says}")
set(ZANBARUD_LINKER_SCRIPT "${CMAKE_MATCH_1}")
set(text_head "\n  .text           :\n  {\n")
set(rodata_line "\n  .rodata         : { *(.rodata .rodata.* .gnu.linkonce.r.*) }\n")
string(FIND "${ZANBARUD_LINKER_SCRIPT}" "${text_head}" text_at)
string(FIND "${ZANBARUD_LINKER_SCRIPT}" "${rodata_line}" rodata_at)
if(probe_failed OR text_at EQUAL -1 OR rodata_at EQUAL -1)
  message(WARNING "The linker's script has no .text and .rodata as GNU ld writes them: the program is laid out "
                  "as the linker lays it out")
  set(ZANBARUD_LINKER_SCRIPT "")
endif()

# zanbarud_startup_layout(TARGET [FIRST_NEEDED LIBRARY...] [UNREAD_DATA_OBJECTS NAME...]):
# FIRST_NEEDED, imported library targets to be the program's first needed libraries, in that order. The loader
# looks each symbol of every library up through the needed libraries in their order, about 12,000 lookups at
# start; --as-needed records a library only where the link line first uses it, which put ICU and D-Bus, of
# little use to the program and none to Qt, ahead of Qt, to be tested in vain by nearly every lookup (0.6 M
# instructions). Named ahead of the objects and outside --as-needed, they come first.
# UNREAD_DATA_OBJECTS, the end of an object file's path as the linker sees it, whose read-only data no start
# reads: laid after the other read-only data, beside the unwinding tables, which a start that throws nothing
# never reads either.
function(zanbarud_startup_layout target)
  cmake_parse_arguments(ARG "" "" "FIRST_NEEDED;UNREAD_DATA_OBJECTS" ${ARGN})
  target_link_options(${target} PRIVATE LINKER:--gc-sections "LINKER:-Map=$<TARGET_FILE:${target}>.map")
  if(ARG_FIRST_NEEDED)
    list(TRANSFORM ARG_FIRST_NEEDED REPLACE "(.+)" "$<TARGET_LINKER_FILE:\\1>")
    target_link_options(${target} PRIVATE LINKER:--push-state,--no-as-needed ${ARG_FIRST_NEEDED} LINKER:--pop-state)
  endif()
  if(ZANBARUD_LINKER_PACKS_RELATIVE_RELOCS)
    target_link_options(${target} PRIVATE LINKER:-z,pack-relative-relocs)
  endif()
  if(NOT ZANBARUD_LINKER_SCRIPT)
    return()
  endif()
  file(STRINGS ${ZANBARUD_STARTUP_CODE_LIST} startup_sections REGEX "^\\.text")
  set(first_code "")
  foreach(section IN LISTS startup_sections)
    string(APPEND first_code "    *(${section})\n")
  endforeach()
  string(REPLACE "${text_head}" "${text_head}${first_code}" script "${ZANBARUD_LINKER_SCRIPT}")
  if(ARG_UNREAD_DATA_OBJECTS)
    list(TRANSFORM ARG_UNREAD_DATA_OBJECTS PREPEND "*")
    list(JOIN ARG_UNREAD_DATA_OBJECTS " " unread)
    string(REPLACE "${rodata_line}"
           "\n  .rodata         : { EXCLUDE_FILE(${unread}) *(.rodata .rodata.* .gnu.linkonce.r.*) *(.rodata .rodata.*) }\n"
           script "${script}")
  endif()
  set(layout ${CMAKE_CURRENT_BINARY_DIR}/${target}_layout.ld)
  file(CONFIGURE OUTPUT ${layout} CONTENT "${script}" @ONLY)
  target_link_options(${target} PRIVATE "LINKER:-T,${layout}")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${layout})
endfunction()
