# The program built as a distribution builds it: the C library checks the buffer sizes the compiler can
# see (an optimised build only: the checks need the compiler's view of the sizes), and every symbol is
# bound at start, so that the relocations can be made read-only before any input is read. Not under the
# sanitizers (the sanitized build and the fuzzers): AddressSanitizer does not watch the C library's checked
# functions (__memcpy_chk and the like) that the fortified calls become.
if(NOT ZANBARUD_SANITIZE AND NOT ZANBARUD_BUILD_FUZZ AND NOT EMSCRIPTEN)
  add_compile_options("$<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
  if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    add_link_options(LINKER:-z,relro LINKER:-z,now)
  endif()
endif()
