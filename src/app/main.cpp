#include "app/cli_main.hpp"

int main(int argc, char** argv) { return zanbarud::RunCommandLine(argc, argv); }
