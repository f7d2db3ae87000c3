/*
 * Makes a uniquely named folder among the system's temporary ones, with mkdtemp writing the final
 * name into path in place.
 */
#include "bench/TemporaryFolder.h"

#include <filesystem>
#include <stdexcept>

#include <unistd.h>

namespace confetti::bench {

TemporaryFolder::TemporaryFolder() : path(std::filesystem::temp_directory_path() / "bench-XXXXXX")
{
    if (!mkdtemp(path.data()))
        throw std::runtime_error("cannot make a temporary folder");
}

TemporaryFolder::~TemporaryFolder()
{
    // Taking an error code keeps filesystem errors from being thrown out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}
