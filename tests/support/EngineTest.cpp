/*
 * Gives a test an engine on a temporary data folder and sorts what is logged into errors and
 * warnings. Errors still held when the test ends fail it, unless TakeErrors has emptied them.
 */
#include "support/EngineTest.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace confetti {

std::string TestResources()
{
    return TEST_RESOURCES;
}

TemporaryFolder::TemporaryFolder() : path(std::filesystem::temp_directory_path() / "confetti-XXXXXX")
{
    // mkdtemp replaces the six X in place, so path then names the folder that was made.
    if (!mkdtemp(path.data()))
        throw std::runtime_error("cannot make " + path);
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

EngineTest::EngineTest(int screenWidth)
    : engine({.screenWidth = screenWidth, .resourceFolder = TestResources(), .dataFolder = dataFolder.path})
{
    Log::SetListener([this](Log::Level level, const std::string& line) {
        if (level != Log::Level::Debug)
            (level == Log::Level::Error ? errors : warnings).push_back(line);
    });
}

EngineTest::~EngineTest()
{
    // The listener writes to members of this object, so it is taken away before they go.
    Log::SetListener({});
    for (const std::string& line : errors)
        ADD_FAILURE() << "logged: " << line;
}

void EngineTest::Step(int count)
{
    while (count-- > 0)
        engine.Step();
}

void EngineTest::Wait(float seconds)
{
    Step(Time::StepsIn(seconds));
}

std::uint64_t BytesRead()
{
    std::ifstream io("/proc/self/io");
    // Reads pairs of a name and a number until the wanted name comes.
    for (std::string name; io >> name;) {
        std::uint64_t count = 0;
        io >> count;
        if (name == "rchar:")
            return count;
    }
    ADD_FAILURE() << "the kernel does not count the bytes read";
    return 0;
}

}
