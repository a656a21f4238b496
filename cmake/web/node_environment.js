// The process's own environment, which an Emscripten program does not see by itself (it starts with a
// made-up one): the tests read ZANBARUD_TEST_DATA, the command line nothing else.
Module["preRun"] = Module["preRun"] || [];
Module["preRun"].push(function () {
  Object.assign(ENV, process.env);
});
