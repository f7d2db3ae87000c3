/*
 * Runs a bake from the command line: the last argument is the output folder, those before it are
 * content folders, and the exit code tells success (0), failure (1) and wrong usage (2) apart.
 */
#include "bake/Bake.h"

#include <algorithm>

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const auto isFlag = [](const std::string& argument) { return argument.starts_with('-'); };
    // Any flag brings up the usage, so a folder whose name starts with a dash must be given as
    // "./-name".
    if (arguments.size() < 2 || std::any_of(arguments.begin(), arguments.end(), isFlag)) {
        fmt::print(stderr, "usage: bake CONTENT_FOLDER... OUTPUT_FOLDER\n");
        return 2;
    }
    try {
        return confetti::bake::Bake({arguments.begin(), arguments.end() - 1}, arguments.back()).Run() ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "bake: {}\n", error.what());
        return 1;
    }
}
