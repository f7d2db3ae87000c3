#pragma once

#include "engine/render/Texture.h"

#include <memory>
#include <string>

namespace confetti {

struct WindowOptions {
    std::string title = "Confetti";
    /// Without a size it is the largest 16:9 window that sits well on the desktop; off screen, 1920 by 1080.
    int width = 0;
    int height = 0;
    bool fullscreen = false;
    /// Draws with no display at all.
    bool offscreen = false;
};

/// The game's window and its GL context. It is made before the engine, and outlives it:
///
///     Window window(options);
///     Engine engine({.screenWidth = window.LogicalWidth()});
///     window.Attach();
///     while (!engine.IsQuitting()) { window.PollEvents(); engine.Step(true); window.Present(); }
class Window {
public:
    /// Throws a StartupError when there is no display or no OpenGL ES 2.
    explicit Window(const WindowOptions& options);
    ~Window();

    /// The width of the logical screen that suits the window's shape. Another shape later on gets bars at its sides.
    int LogicalWidth() const;
    /// Gives the running engine its graphics, image and font devices. Call it for each new engine, before all else.
    void Attach();
    /// Takes the icon from the sprite at that resource path, if there is one.
    void SetIcon(const std::string& spritePath);

    /// Hands the engine what has happened: mouse, touches, focus, and the wish to quit.
    void PollEvents();
    /// Nothing of it can be seen, so drawing can be left out.
    bool IsMinimised() const;

    /// Draws the world as it is now, without a step.
    void Redraw();
    /// Shows what was drawn, waiting for the display's refresh if the driver can.
    void Present();
    /// Returns when the GL has done all that it was given.
    void Finish();
    /// Of the last frame drawn.
    int DrawCalls() const;

    /// The last frame drawn, before Present.
    Pixels ReadFrame();
    bool SaveFrame(const std::string& pngPath);

private:
    struct State;
    std::unique_ptr<State> state;
};

}
