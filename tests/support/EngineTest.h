#pragma once

#include "engine/core/Engine.h"

#include <gtest/gtest.h>

namespace confetti {

/// The baked content with the fixtures.
std::string TestResources();

/// An empty folder that is removed with all that is in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    std::string path;
};

/// The bytes that the process has read so far, from files or anything else.
std::uint64_t BytesRead();

/// A new engine on the test resources and an empty data folder. A logged error that the test does not take fails it.
class EngineTest : public testing::Test {
protected:
    explicit EngineTest(int screenWidth = 1920);
    ~EngineTest() override;

    void Step(int count = 1);
    void Wait(float seconds);
    /// The errors logged since the last call.
    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }

    TemporaryFolder dataFolder;
    std::vector<std::string> errors, warnings;
    Engine engine;
};

}
