/*
 * Opens an SDL window with an OpenGL ES 2 context and joins it to the engine: Attach hands over
 * the devices, PollEvents the input, and Present or ReadFrame deals with the drawn frame. State
 * owns SDL, the window, the context and the table of which mouse or touch holds which engine
 * finger. Mouse and touch events both become fractions of the window and meet in Feed, which maps
 * them onto the logical screen. Picture places that screen in the window for drawing and input
 * alike, so the two agree after a resize.
 */
#include "platform/Window.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/input/Fingers.h"
#include "engine/render/Graphics.h"
#include "platform/GlDevice.h"
#include "platform/SdlFonts.h"
#include "platform/SdlImages.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <SDL_image.h>
#include <glm/common.hpp>

#include <algorithm>

#ifdef __SANITIZE_ADDRESS__
/// Keeps the graphics driver loaded to the end. Once it is unloaded, what its globals hold would be reported as leaks.
extern "C" int dlclose(void*)
{
    // Zero is the success result of dlclose, so callers carry on as if the library had gone.
    return 0;
}
#endif

namespace confetti {
namespace {

// Both the fallback when no desktop can be measured and the upper limit of the size chosen for
// one.
constexpr glm::ivec2 FullHd{1920, 1080};
constexpr glm::ivec2 SmallestWindow{320, 180};

// Call it straight after the SDL call that failed, since SDL keeps only its latest error text.
[[noreturn]] void Fail(std::string_view what)
{
    throw StartupError(fmt::format("{} ({})", what, SDL_GetError()));
}

/// SDL's video system, for as long as this lives.
struct Video {
    // The hints come before SDL_Init because the video driver is chosen there.
    explicit Video(bool offscreen)
    {
        // With these two off, a touch does not also arrive as a mouse event, nor a click as a
        // touch. Otherwise one press would take two of the engine's fingers.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        // The click that brings the window to the front also counts as a click in the game.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        if (offscreen) {
            // Override priority beats a driver named in the environment. As the hint is then set,
            // the Linux choice below leaves it alone.
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            // Interrupt and terminate signals keep their usual effect instead of becoming SDL quit
            // events.
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        }
#ifdef __linux__
        // Left to itself SDL falls back on a window that nobody can see, and Wayland complains when it is not set up.
        if (!SDL_GetHint(SDL_HINT_VIDEODRIVER))
            SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("XDG_RUNTIME_DIR") ? "x11,wayland,kmsdrm" : "x11,kmsdrm");
#endif
        if (SDL_Init(SDL_INIT_VIDEO) != 0)
            Fail("there is no display to open a window on");
    }
    Video(const Video&) = delete;
    ~Video()
    {
        SDL_Quit();
    }
};

glm::ivec2 StartingSize(const WindowOptions& options)
{
    // Both sides must be positive; a width or height on its own is ignored and the desktop
    // decides.
    if (options.width > 0 && options.height > 0) {
        const glm::ivec2 asked{options.width, options.height};
        // Off screen there is no smallest size, so the frame has exactly the pixels asked for.
        if (options.offscreen)
            return asked;
        // The window cannot be made smaller than that, so it starts at the size, and the shape, that it will have.
        const glm::ivec2 size = glm::max(asked, SmallestWindow);
        // Each side is raised on its own: 200x400 becomes 320x400.
        if (size != asked)
            Log::Warning("a window is at least {}x{}, so it opens at {}x{} and not at {}x{}", SmallestWindow.x,
                         SmallestWindow.y, size.x, size.y, asked.x, asked.y);
        return size;
    }
    SDL_Rect desktop;
    if (options.offscreen || SDL_GetDisplayUsableBounds(0, &desktop) != 0)
        return FullHd;
    constexpr float shareOfDesktop = 0.85f;
    // How many times the Full HD size fits into 85% of the desktop, per axis. The smaller factor
    // keeps 16:9 and the 1 stops it growing: a usable 1280x720 gives 0.567 and a window of
    // 1088x612, while 3840x2160 gives 1.7, cut to 1, and 1920x1080.
    const Vec2 room = Vec2(desktop.w, desktop.h) * shareOfDesktop / Vec2(FullHd);
    return glm::round(Vec2(FullHd) * std::min({room.x, room.y, 1.f}));
}

// Divides colour by alpha, as window icons take straight alpha: a channel of 64 at alpha 128
// becomes 127. Pixels with alpha 0 are left as they are, which avoids a division by zero, and the
// cap at 255 covers a channel larger than its alpha.
void Unpremultiply(Pixels& pixels)
{
    for (auto pixel = pixels.rgba.begin(); pixel != pixels.rgba.end(); pixel += 4)
        for (int channel = 0; channel < 3 && pixel[3] > 0; ++channel)
            pixel[channel] = static_cast<std::uint8_t>(std::min(pixel[channel] * 255 / pixel[3], 255));
}

}

struct Window::State {
    /// A touch device and one of its fingers.
    using Pointer = std::pair<SDL_TouchID, SDL_FingerID>;
    // The id that SDL reserves for touches simulated by a mouse, so it cannot be taken for a
    // finger on a real touch device.
    static constexpr Pointer Mouse{SDL_MOUSE_TOUCHID, 0};
    enum class Contact { Down, Move, Up };

    explicit State(bool offscreen) : video(offscreen) {}

    glm::ivec2 PixelSize() const;
    Rect Picture() const;
    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_WindowEvent& event);
    void HandleMouse(Contact contact, int x, int y);
    void HandleTouch(Contact contact, const SDL_TouchFingerEvent& touch);
    void Feed(Pointer pointer, Contact contact, Vec2 fromTopLeft);

    // Declared first so that it is destroyed last: the context goes, then the window, and only
    // then does SDL quit.
    Video video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
    int logicalWidth = 0;
    /// Who is using each of the engine's fingers.
    std::array<std::optional<Pointer>, Fingers::Max> fingers;
};

// Counted in real pixels, which on a high-density display are more than the window units of
// SDL_GetWindowSize. Neither side is below 1, so callers can divide by it.
glm::ivec2 Window::State::PixelSize() const
{
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
    return glm::max(size, 1);
}

/// The logical screen, as large as fits, in the middle of the window.
Rect Window::State::Picture() const
{
    const Vec2 whole = PixelSize(), room = whole / Screen::Size();
    // The tighter axis sets the scale. A logical screen of 1280x720 in 1920x1200 pixels has room
    // for 1.5 and 1.67, so it becomes 1920x1080 with bars of 60 pixels above and below.
    Vec2 size = glm::round(Screen::Size() * std::min(room.x, room.y));
    // The logical width is rounded, which is no reason for a bar.
    if (whole.x - size.x <= 1 && whole.y - size.y <= 1)
        size = whole;
    // Whole pixels for the corner, and a size of at least 1 because Feed divides by it.
    return {glm::floor((whole - size) / 2.f), glm::max(size, 1.f)};
}

void Window::State::Handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT:
        return Engine::Get().Quit();
    case SDL_WINDOWEVENT:
        return HandleWindow(event.window);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Other buttons are dropped here, so they can neither press nor release the finger held by
        // the left one.
        if (event.button.button == SDL_BUTTON_LEFT)
            HandleMouse(event.type == SDL_MOUSEBUTTONDOWN ? Contact::Down : Contact::Up, event.button.x,
                        event.button.y);
        return;
    case SDL_MOUSEMOTION:
        return HandleMouse(Contact::Move, event.motion.x, event.motion.y);
    case SDL_FINGERDOWN:
        return HandleTouch(Contact::Down, event.tfinger);
    case SDL_FINGERMOTION:
        return HandleTouch(Contact::Move, event.tfinger);
    case SDL_FINGERUP:
        return HandleTouch(Contact::Up, event.tfinger);
    }
}

void Window::State::HandleWindow(const SDL_WindowEvent& event)
{
    if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
        Engine::Get().SetFocus(true);
    } else if (event.event == SDL_WINDOWEVENT_FOCUS_LOST || event.event == SDL_WINDOWEVENT_MINIMIZED) {
        // A release that happens while another window has the focus may never be reported, and its
        // slot would stay taken. If one does come later, Feed finds no slot for it and drops it.
        fingers = {};
        Engine::Get().SetFocus(false);
    } else if (event.event == SDL_WINDOWEVENT_RESTORED && SDL_GetKeyboardFocus() == window.get()) {
        // A restored window need not have the keyboard, so the engine is told only if it does.
        Engine::Get().SetFocus(true);
    }
}

void Window::State::HandleMouse(Contact contact, int x, int y)
{
    glm::ivec2 size;
    // Mouse positions come in window units and not in pixels, so they are divided by the window's
    // size, not by PixelSize.
    SDL_GetWindowSize(window.get(), &size.x, &size.y);
    Feed(Mouse, contact, Vec2(x, y) / Vec2(glm::max(size, 1)));
}

void Window::State::HandleTouch(Contact contact, const SDL_TouchFingerEvent& touch)
{
    // A touch pad reports fingers too, but what it moves is the mouse.
    const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(touch.touchId);
    if (device != SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE && device != SDL_TOUCH_DEVICE_INDIRECT_RELATIVE)
        Feed({touch.touchId, touch.fingerId}, contact, {touch.x, touch.y});
}

/// The position is in fractions of the window.
void Window::State::Feed(Pointer pointer, Contact contact, Vec2 fromTopLeft)
{
    // A pointer keeps its slot from Down to Up, and the slot's index is the finger number the
    // engine sees. Only a Down may claim a free one.
    auto slot = std::find(fingers.begin(), fingers.end(), pointer);
    if (slot == fingers.end() && contact == Contact::Down)
        slot = std::find(fingers.begin(), fingers.end(), std::nullopt);
    // Reached by a mouse moving with no button held, and by a touch that began while every slot
    // was taken.
    if (slot == fingers.end())
        return;
    const int finger = static_cast<int>(slot - fingers.begin());

    const Rect picture = Picture();
    // Events count from the top and the engine from the bottom. In a 1920x1080 picture without
    // bars, the fraction (0.5, 0.25) is pixel (960, 810), and on a 1280x720 logical screen (640,
    // 540). A press on a bar is clamped to the nearest edge of the picture.
    const Vec2 pixel = Vec2(fromTopLeft.x, 1 - fromTopLeft.y) * Vec2(PixelSize());
    const Vec2 position = glm::clamp((pixel - picture.min) / picture.size, 0.f, 1.f) * Screen::Size();
    switch (contact) {
    case Contact::Down:
        *slot = pointer;
        return Fingers::Get().Down(finger, position);
    case Contact::Move:
        return Fingers::Get().Move(finger, position);
    case Contact::Up:
        slot->reset();
        return Fingers::Get().Up(finger, position);
    }
}

Window::Window(const WindowOptions& options) : state(std::make_unique<State>(options.offscreen))
{
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const bool fullscreen = options.fullscreen && !options.offscreen;
    const glm::ivec2 size = StartingSize(options);
    // Hidden until it is set up: setting its smallest size sets its size again, which would undo whatever the user or
    // the desktop made of it meanwhile, and a context can take seconds on a busy machine.
    state->window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                         size.y,
                                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                                             SDL_WINDOW_HIDDEN | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0)));
    if (state->window)
        state->context.reset(SDL_GL_CreateContext(state->window.get()));
    // If the window failed, no context was attempted, so this one test covers both failures.
    if (!state->context)
        Fail("OpenGL ES 2 is not available");
    if (!options.offscreen) {
        SDL_SetWindowMinimumSize(state->window.get(), SmallestWindow.x, SmallestWindow.y);
        // Needs a current context, which SDL_GL_CreateContext has just made this one. The result
        // is ignored, as a driver may refuse to wait for the refresh.
        SDL_GL_SetSwapInterval(1);
    }
    SDL_ShowWindow(state->window.get());

    // A window may take a moment to fill the screen, so the screen itself is asked for its shape.
    glm::ivec2 shape = size;
    if (SDL_Rect display;
        fullscreen && SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(state->window.get()), &display) == 0)
        shape = {display.w, display.h};
    // Fixed from here on; after a resize it is Picture that adapts.
    state->logicalWidth = Screen::LogicalWidthFor(shape.x, shape.y);
}

Window::~Window() = default;

int Window::LogicalWidth() const
{
    return state->logicalWidth;
}

void Window::Attach()
{
    // Presses held under a previous engine mean nothing to the new one.
    state->fingers = {};
    // The device gets a function and not a rectangle, so it can ask for the current one after a
    // resize. It captures this Window, which therefore has to outlive the device.
    Engine::Provide<GraphicsDevice>(std::make_unique<GlDevice>([this] { return state->Picture(); }));
    Engine::Provide<ImageDecoder>(std::make_unique<SdlImageDecoder>());
    Engine::Provide<FontDevice>(std::make_unique<SdlFonts>());
    Graphics::Get();
}

void Window::SetIcon(const std::string& spritePath)
{
    const SpritePtr sprite = Resources::Load<Sprite>(spritePath);
    if (!sprite)
        return;
    // Needs the decoder that Attach provides.
    const auto page = Engine::Find<ImageDecoder>()->Decode(Resources::ReadBytes(sprite->texture->File()).value_or(""));
    if (!page)
        return;
    const Vec2 texels(page->width, page->height);
    // The v coordinate grows downwards in the page, so the bottom corner has the larger one. On a
    // 256x256 page, uvMin (0.25, 0.5) and uvMax (0.5, 0.25) give the corners (64, 128) and (128,
    // 64), and a cut of 64x64 starting at (64, 64).
    const glm::ivec2 bottomLeft = glm::round(sprite->uvMin * texels), topRight = glm::round(sprite->uvMax * texels);
    Pixels icon = page->Cut(bottomLeft.x, topRight.y, topRight.x - bottomLeft.x, bottomLeft.y - topRight.y);
    Unpremultiply(icon);
    // The surface only views the icon's pixels; SDL makes its own copy, so both can go afterwards.
    SDL_SetWindowIcon(state->window.get(), SurfaceOf(icon).get());
}

void Window::PollEvents()
{
    for (SDL_Event event; SDL_PollEvent(&event);)
        state->Handle(event);
}

bool Window::IsMinimised() const
{
    return (SDL_GetWindowFlags(state->window.get()) & SDL_WINDOW_MINIMIZED) != 0;
}

void Window::Redraw()
{
    Graphics::Get().DrawFrame();
}

void Window::Present()
{
    SDL_GL_SwapWindow(state->window.get());
}

void Window::Finish()
{
    glFinish();
}

int Window::DrawCalls() const
{
    // The cast holds because Attach registers a GlDevice under this interface.
    return static_cast<const GlDevice*>(Engine::Find<GraphicsDevice>())->DrawCalls();
}

Pixels Window::ReadFrame()
{
    // The whole window is read, bars included.
    const glm::ivec2 size = state->PixelSize();
    return GlDevice::ReadWindow(size.x, size.y);
}

bool Window::SaveFrame(const std::string& pngPath)
{
    // Kept in a variable because the surface below only points into it.
    Pixels frame = ReadFrame();
    return IMG_SavePNG(SurfaceOf(frame).get(), pngPath.c_str()) == 0;
}

}
