#include "app/cli_main.hpp"

#include <iostream>

namespace zanbarud {

int RunCommandLine(int, char**) {
    std::cout << "zanbarud\n";
    return 0;
}

}  // namespace zanbarud
