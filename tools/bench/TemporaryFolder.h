#pragma once

#include <string>

namespace confetti::bench {

/// A new, empty folder, which goes with everything in it when this does.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& Path() const { return path; }

private:
    std::string path;
};

}
