# The WebAssembly build (emcmake, the `web` preset): everything below qt/, the command line for node, the
# test programs for node, and the browser edition in src/web/. No Qt, no ICU, no benchmarks, no package.
set(ZANBARUD_BUILD_GUI OFF CACHE BOOL "" FORCE)
set(ZANBARUD_BUILD_BENCH OFF CACHE BOOL "" FORCE)

# Emscripten compiles C++ exception handling out unless asked to keep it. The command line reports bad
# input by exceptions, and the tests catch them, so src/app and tests/ keep it (ZANBARUD_WEB_EXCEPTIONS),
# and so do the programs for node. The layers below throw and catch nothing: without it every call that
# could unwind through a destructor goes through a trampoline in JavaScript, which made the browser's
# module a third larger and its first screen slower to build.
set(ZANBARUD_WEB_EXCEPTIONS -fexceptions)

# Size before speed for every layer the page links, not only for the page's own code: the module is fetched
# and compiled before the first screen can be built, and the browser runs it unoptimised at first (its
# baseline compiler) anyway. -Os instead of -O3 makes its code a quarter smaller (380 KB to 290 KB).
# Emscripten's -Os also turns the compiler's inliner off (INLINING_LIMIT=1, -fno-inline-functions), which
# left every one-line member of the standard library (a vector's size, a string's data) a function of its
# own; the browser compiles each function on its first call, on the page's thread, and the first screen
# called 975 of them. With the inliner on at -Os it calls 497, and the module's main takes a fifth less
# time, for 60 KB more code (8 KB compressed).
string(REPLACE "-O3" "-Os -sINLINING_LIMIT=0" CMAKE_CXX_FLAGS_RELEASE "${CMAKE_CXX_FLAGS_RELEASE}")

# Where the site and the node launcher go: build/web/ beside the preset's own build folder.
set(ZANBARUD_WEB_SITE_DIR "${PROJECT_SOURCE_DIR}/build/web" CACHE PATH "The static site the web build writes")

# A program that runs under node as a command does: the machine's files (-sNODERAWFS), its exit status
# (-sEXIT_RUNTIME) and its environment variables (node_environment.js).
function(zanbarud_node_program target)
  target_link_libraries(${target} PRIVATE zanbarud_engine_calendar)
  target_link_options(${target} PRIVATE ${ZANBARUD_WEB_EXCEPTIONS} -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1
    -sALLOW_MEMORY_GROWTH=1
    "SHELL:--pre-js ${PROJECT_SOURCE_DIR}/cmake/web/node_environment.js")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${PROJECT_SOURCE_DIR}/cmake/web/node_environment.js)
endfunction()
