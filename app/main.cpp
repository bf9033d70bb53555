/*
 * Hands the arguments after the program name to run_app and returns its result.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/App.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return Tallowin::App::run_app(args, std::cout, std::cerr);
}
