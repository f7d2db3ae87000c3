#include "app/desktop/Application.h"

#include "app/Game.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "platform/CurlWebClient.h"
#include "platform/standins/StandIns.h"

#include <CLI/CLI.hpp>

#include <filesystem>

#include <malloc.h>

namespace confetti {
namespace {

/// A relative analytics file is kept beside the saves.
Settings Read(const LaunchOptions& options)
{
    Settings settings = Settings::Read(options.settingsFile);
    if (!settings.analyticsFile.empty())
        settings.analyticsFile = (std::filesystem::path(options.engine.dataFolder) / settings.analyticsFile).string();
    return settings;
}

/// Blocks as large as this go straight back to the system when they are freed.
constexpr int LargeBlockBytes = 1 << 20;

EngineOptions FittedTo(const Window& window, EngineOptions options)
{
    if (!Files::Exists(options.resourceFolder + "/sprites.json"))
        throw StartupError(fmt::format("the game's resources are not in {}", options.resourceFolder));
    options.screenWidth = window.LogicalWidth();
    return options;
}

}

void LaunchOptions::AddTo(CLI::App& commandLine)
{
    const auto readSize = [this](const std::string& text) {
        if (!ReadSize(text))
            throw CLI::ValidationError("--size", "expected something like 1920x1080, not " + text);
    };
    commandLine.add_option_function<std::string>("--size", readSize, "The window's size")->type_name("WxH");
    commandLine.add_option("--data-dir", engine.dataFolder, "Where the saves are kept")->type_name("DIR");
    commandLine.add_option("--settings", settingsFile, "The settings, in JSON; it may be absent")->type_name("FILE");
    commandLine.failure_message([](const CLI::App* app, const CLI::Error& error) {
        return fmt::format("{}: {} (see --help)\n", app->get_name(), error.what());
    });
}

bool LaunchOptions::ReadSize(const std::string& text)
{
    const auto fits = [](int pixels) { return pixels >= 120 && pixels <= 8192; };
    int width = 0, height = 0;
    char rest = 0;
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &rest) != 2 || !fits(width) || !fits(height))
        return false;
    window.width = width;
    window.height = height;
    return true;
}

std::string FindResourceFolder(const std::string& name)
{
    std::error_code ignored;
    const auto beside = std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
    const auto installed = beside.parent_path() / "share/confetti" / name;
    return !Files::Exists(beside / name) && Files::Exists(installed) ? installed : beside / name;
}

Application::Application(const LaunchOptions& options)
    : settings(Read(options)), window(options.window), engine(FittedTo(window, options.engine))
{
    // The C library would otherwise raise this after the first large block is freed, and then keep every decoded
    // atlas page and sound in its pools once they are let go: hundreds of MB that nothing uses.
    mallopt(M_MMAP_THRESHOLD, LargeBlockBytes);
    window.Attach();
    Engine::Provide(std::make_unique<Settings>(settings));
    Engine::Provide(MakeWebClient());
    ProvideStandIns(settings.analyticsFile, settings.consentRequired, [this] { return window.IsMinimised(); });
    Boot();
}

}
