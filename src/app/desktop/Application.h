#pragma once

#include "config/Settings.h"
#include "engine/core/Engine.h"
#include "platform/Window.h"

namespace CLI {
class App;
}

namespace confetti {

struct LaunchOptions {
    WindowOptions window;
    EngineOptions engine;
    std::string settingsFile;

    /// Adds --size, --data-dir and --settings, which the game and the playtest share.
    void AddTo(CLI::App& commandLine);
    /// Takes the window's size from something like "1920x1080". False, and no change, if it is not that.
    bool ReadSize(const std::string& text);
};

/// The folder of that name beside the program or, once installed, in its share folder.
std::string FindResourceFolder(const std::string& name = "resources");

/// The game on a desktop, booted and ready for its first step. Whoever makes it gives it sound and a link opener, and
/// runs the steps. Throws a StartupError when it cannot start.
class Application {
public:
    explicit Application(const LaunchOptions& options);

private:
    Settings settings;

public:
    Window window;
    Engine engine;
};

}
