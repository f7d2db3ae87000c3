/*
 * Installs the built game into a temporary folder and prints the total size of its files against a
 * limit.
 */
#include "bench/Case.h"
#include "bench/TemporaryFolder.h"

#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace confetti::bench {
namespace {

constexpr double InstalledLimitMb = 40;

}

void MeasureInstall()
{
    namespace fs = std::filesystem;
    TemporaryFolder prefix;
    // The quotes keep paths with spaces whole. Only cmake's ordinary output is silenced, so its
    // errors still show.
    const std::string command =
        fmt::format("'{}' --install '{}' --prefix '{}' >/dev/null", BENCH_CMAKE, BENCH_BUILD_FOLDER, prefix.Path());
    if (std::system(command.c_str()) != 0)
        throw std::runtime_error("cannot install the game");

    std::uintmax_t bytes = 0;
    // Directories add nothing themselves; 41,943,040 bytes of files would be exactly 40 MB.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(prefix.Path()))
        if (entry.is_regular_file())
            bytes += entry.file_size();
    fmt::print("\nInstalled with cmake --install:\n");
    PrintFigure("the size of everything installed", static_cast<double>(bytes) / (1024 * 1024), InstalledLimitMb, "MB");
}

}
