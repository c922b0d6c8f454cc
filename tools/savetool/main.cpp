/*
 * Hands the arguments and the standard streams to savetool::run and returns its status.
 */
#include <iostream>
#include <string>
#include <vector>

#include "tools/savetool/savetool.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    return ladderfall::savetool::run(args, std::cout, std::cerr);
}
