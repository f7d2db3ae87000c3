/*
 * Draws a fixture scene into an offscreen window, reads the frame back and checks the colours at
 * chosen spots. Showcase builds the window, the engine and the scene, steps them a fixed number of
 * times, and its Draw gives a Picture that owns its pixels. Picture takes coordinates of a screen
 * 1920 wide and scales them to the real frame, so one set of expectations serves windows of
 * several sizes. The later tests change the world or the atlas between two draws and compare what
 * comes out.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/Armature.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/render/OutsidePicture.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "platform/Window.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"
#include "support/Patience.h"

#include <chrono>
#include <cstdlib>
#include <functional>

namespace confetti {
namespace {

using Rgb = std::uint32_t;
// Written as 0xRRGGBB. Wall is also the background against which ExpectSmoothEdge judges blends.
constexpr Rgb Wall = 0xffe0e8, Floor = 0xc0e8d0, Sky = 0x80c0ff, Rose = 0xc04070, White = 0xffffff, Black = 0;

// Channel 0 is red, 1 green and 2 blue: for Wall, channel 1 shifts 0xffe0e8 right by 8 and masks
// it to 0xe0.
int Channel(Rgb color, int channel)
{
    return static_cast<int>(color >> (16 - 8 * channel) & 0xff);
}

// Each channel may differ by up to 3, so 0x83c0ff still counts as Sky and 0x84c0ff does not.
bool Near(Rgb a, Rgb b)
{
    return std::abs(Channel(a, 0) - Channel(b, 0)) <= 3 && std::abs(Channel(a, 1) - Channel(b, 1)) <= 3 &&
           std::abs(Channel(a, 2) - Channel(b, 2)) <= 3;
}

/// A frame, looked at in the fixture's pixels.
struct Picture {
    // Both axes scale by the width, and the division truncates. In a frame 1024 wide with a top of
    // 96, (540, 260) reads the pixel (288, 234). A negative y reaches into the bar above. Nothing
    // is clamped, so callers must stay within the frame.
    Rgb At(int x, int y) const
    {
        const std::uint8_t* pixel = pixels.At(x * pixels.width / 1920, top + y * pixels.width / 1920);
        return Rgb(pixel[0] << 16 | pixel[1] << 8 | pixel[2]);
    }

    // The right and lower bounds are left out. It counts in fixture pixels, so in a small frame
    // one real pixel is counted several times, and the same thresholds hold for every window size.
    int Count(int left, int upper, int right, int lower, const std::function<bool(Rgb)>& test) const
    {
        int count = 0;
        for (int y = upper; y < lower; ++y)
            for (int x = left; x < right; ++x)
                count += test(At(x, y));
        return count;
    }

    int Count(int left, int upper, int right, int lower, Rgb color) const
    {
        return Count(left, upper, right, lower, [color](Rgb found) { return Near(found, color); });
    }

    Pixels pixels;
    /// The height of the bar above the logical screen.
    int top = 0;
};

/// The showcase with a scrolled list in front of it, a second after its clips have started.
class Showcase {
public:
    // The clips are started before AddList, whose own step therefore counts too: they have run 61
    // steps when the constructor ends. Counting steps instead of waiting lets two showcases reach
    // the same state.
    explicit Showcase(int width = 1920, int height = 1080)
        : window({.width = width, .height = height, .offscreen = true}), engine({.resourceFolder = TestResources()})
    {
        // From here on, any log line above or below the Debug level fails the running test.
        Log::SetListener(
            [](Log::Level level, const std::string& line) { EXPECT_EQ(level, Log::Level::Debug) << line; });
        window.Attach();
        // The world's camera leaves the UI layer to the camera that AddList makes.
        Node::Create("camera")->Add<Camera>()->cullingMask = 1 << Layer::Default;
        scene = Instantiate("fixture/showcase");
        scene->Need<Animator>("chest")->SetTrigger("open");
        scene->Need<Armature>("pinwheel")->Play("turn");
        AddRibbon();
        AddList();
        for (int step = 0; step < 60; ++step)
            engine.Step();
    }

    /// With CONFETTI_SHOTS set to a folder, it is also saved there to be looked at.
    Picture Draw(const std::string& name)
    {
        window.Redraw();
        // The inner parentheses make a std::string first. Without them, adding '/' to the char
        // pointer would only move the pointer.
        if (const char* folder = std::getenv("CONFETTI_SHOTS"))
            window.SaveFrame(folder + ('/' + name) + ".png");
        Pixels frame = window.ReadFrame();
        // The logical screen is 16:9 over the full width, centred in height: 1024 by 768 gives
        // (768 - 576) / 2 = 96, and 1920 by 1080 gives 0. It is worked out before the frame is
        // moved from.
        const int top = (frame.height - frame.width * 9 / 16) / 2;
        return {std::move(frame), top};
    }

    // The renderer belongs to a new node in the world, so the reference holds only as long as that
    // node does.
    SpriteRenderer& Show(SpritePtr sprite)
    {
        auto* renderer = Node::Create("shown")->Add<SpriteRenderer>();
        renderer->sprite = std::move(sprite);
        return *renderer;
    }

    // Declared before the engine, so the window is made first and outlives it.
    Window window;
    Engine engine;
    Node* scene;

private:
    // Puts 61 points from x = 2 to x = 8 on a sine around y = -4.2, nearly two full waves. The
    // spots on and beside the line in ExpectEverythingInPlace depend on this shape.
    void AddRibbon()
    {
        auto* ribbon = Node::Create("ribbon")->Add<LineRenderer>();
        ribbon->sprite = Resources::Load<Sprite>("fixture/shelf/ribbon");
        ribbon->width = 0.3f;
        for (int i = 0; i <= 60; ++i)
            ribbon->points.emplace_back(2 + 0.1f * i, -4.2f + 0.4f * std::sin(0.2f * i));
    }

    void AddList()
    {
        auto* camera = Node::Create("ui camera")->Add<Camera>();
        camera->cullingMask = 1 << Layer::UI;
        camera->depth = 1;
        Node* canvas = Node::Create("canvas");
        canvas->Add<Canvas>()->SetCamera(camera);
        Node* panel = Instantiate("fixture/shelf", canvas);
        panel->Need("backdrop")->SetActive(false);
        Node* row = panel->Need("drawer/list/content/row");
        // Six clones join the original, which makes seven rows.
        for (int i = 0; i < 6; ++i)
            row->Clone(row->Parent());
        // The scroll position is a share of the list, so it is set only after a step in which all
        // the rows were there.
        engine.Step();
        panel->Need<ScrollRect>("drawer/list")->SetNormalizedPosition({0, 0.8f});
    }
};

// Most effects are probed in pairs, one spot where the effect must show and one where it must not,
// so that neither a missing effect nor one that spills over passes.
void ExpectEverythingInPlace(const Picture& picture)
{
    const struct {
        const char* what;
        int x, y;
        Rgb color;
    } places[] = {
        {"inside a mask", 540, 260, Sky},
        {"outside a mask", 430, 90, Wall},
        {"inside the first of two masks", 780, 200, Sky},
        {"inside the second of two masks", 1020, 200, Sky},
        {"outside both masks", 900, 115, Wall},
        {"the hole of an outside mask", 1250, 200, Wall},
        {"around that hole", 1250, 125, 0xffd060},
        {"a corner that has turned out", 1490, 95, White},
        {"a corner that has turned away", 1622, 118, Wall},
        {"a tint at half alpha", 1790, 370, 0x80b0f4},
        {"the animator's open lid", 520, 730, 0xf2bd82},
        {"where that lid was", 690, 835, Wall},
        {"the armature's bead", 1060, 630, 0xa070e0},
        {"where that bead was", 1170, 740, Wall},
        {"the line", 1478, 1021, 0x8fd6a8},
        {"beside the line", 1478, 980, Floor},
        {"the floor, low in the mirror", 1740, 790, Floor},
        {"the lid, on the mirror's other side", 1791, 634, 0xf2bd82},
        {"a row inside the list's clip", 100, 80, 0xd8f0ff},
        {"the same row outside the clip", 100, 60, 0xfff8e6},
    };
    for (const auto& [what, x, y, color] : places)
        EXPECT_TRUE(Near(picture.At(x, y), color)) << what << " is " << std::hex << picture.At(x, y);

    EXPECT_GT(picture.Count(1200, 560, 1600, 960, 0xff4060), 4000) << "particles";
    EXPECT_GT(picture.Count(420, 390, 1180, 520, White), 8000) << "Latin letters";
    EXPECT_GT(picture.Count(420, 390, 1180, 520, Rose), 8000) << "their outline";
    // The first character is one level stroke, which no stand-in for a missing letter is.
    EXPECT_GT(picture.Count(1232, 430, 1320, 460, Rose), 250) << "Chinese letters";
    // The bands just above and below that stroke must hold none of its colour.
    EXPECT_EQ(picture.Count(1232, 395, 1320, 425, Rose) + picture.Count(1232, 465, 1320, 500, Rose), 0);
}

/// The area holds a shape of one colour on the wall. Its edge has shades between the two, and none beyond them.
void ExpectSmoothEdge(const Picture& picture, int left, int top, int right, int bottom, Rgb color)
{
    const auto isBlend = [color](Rgb found) { return !Near(found, color) && !Near(found, Wall); };
    // A true blend lies between the two colours in every channel. One that is darker than both by
    // more than 2 is a fringe: for White on Wall, a green below 222.
    const auto isFringe = [color](Rgb found) {
        for (int channel = 0; channel < 3; ++channel)
            if (Channel(found, channel) < std::min(Channel(color, channel), Channel(Wall, channel)) - 2)
                return true;
        return false;
    };
    EXPECT_GT(picture.Count(left, top, right, bottom, isBlend), 150);
    EXPECT_EQ(picture.Count(left, top, right, bottom, isFringe), 0);
}

// The areas hold the turned white shape, the first mask's edge and the outline of the Chinese
// letters.
void ExpectSmoothEdges(const Picture& picture)
{
    ExpectSmoothEdge(picture, 1410, 70, 1670, 330, White);
    ExpectSmoothEdge(picture, 400, 200, 680, 340, Sky);
    ExpectSmoothEdge(picture, 1220, 390, 1620, 510, Rose);
}

// Each Showcase is a temporary that is gone at the end of its statement, so the two engines never
// exist at once. The frames must match byte for byte, not just nearly.
TEST(PixelTest, TheShowcaseDrawsAsItShouldAndTheSameEveryTime)
{
    const Picture picture = Showcase().Draw("showcase");
    ExpectEverythingInPlace(picture);
    ExpectSmoothEdges(picture);
    EXPECT_TRUE(Showcase().Draw("again").pixels.rgba == picture.pixels.rgba);
}

TEST(PixelTest, ASmallWindowOfAnotherShapeShowsTheSameBetweenBars)
{
    const Picture picture = Showcase(1024, 768).Draw("small");
    ExpectEverythingInPlace(picture);
    ExpectSmoothEdges(picture);
    // The rows stay inside the upper bar, which is 96 pixels high: -170 scales to -90 and reads
    // row 6, and -3 scales to -1 and reads row 95.
    EXPECT_EQ(picture.Count(0, -170, 1920, -2, Black), 1920 * 168);
}

TEST(PixelTest, ACaptureIsUprightAndStaysAsItWasTaken)
{
    Showcase showcase;
    auto* eye = showcase.scene->Need<Camera>("eye");
    // Taken while the chest still shows. Hiding it afterwards must change the live mirror but not
    // the capture.
    showcase.Show(eye->Capture({{0, 58}, {216, 158}}));
    showcase.scene->Need("chest")->SetActive(false);

    const Picture picture = showcase.Draw("capture");
    // The floor must lie below the lid, as y grows downwards; a capture turned over would fail
    // here.
    EXPECT_TRUE(Near(picture.At(860, 610), Floor));
    EXPECT_TRUE(Near(picture.At(910, 504), 0xf2bd82));
    EXPECT_TRUE(Near(picture.At(1791, 634), Wall)) << "the mirror keeps up with the world";
}

TEST(PixelTest, PicturesFromOutsideAreDecodedOrRefused)
{
    Showcase showcase(320, 180);
    const TemporaryFolder folder;
    const Picture before = showcase.Draw("before-decoding");
    ASSERT_TRUE(showcase.window.SaveFrame(folder.path + "/frame.png"));
    const std::string png = *Files::Read(folder.path + "/frame.png");

    // The routine writes into a local picture, so the engine is stepped until the routine has
    // ended before the sprite is handed out.
    const auto decoded = [&showcase](std::string bytes) {
        OutsidePicture picture;
        const RoutineHandle decoding =
            StartRoutine(&showcase.engine, OutsidePicture::Decode(std::move(bytes), 4096, picture));
        EXPECT_TRUE(StepUntil([&decoding] { return !decoding.IsRunning(); }));
        return picture.sprite;
    };

    // Half a file must give no sprite at all, not the upper part of the picture.
    EXPECT_FALSE(decoded(png.substr(0, png.size() / 2)));
    // With the scene hidden, the colours can come only from the decoded frame. Its 320 by 180
    // pixels enlarged six times fill 1920 by 1080, so they are looked for at the same spots as
    // before.
    showcase.scene->SetActive(false);
    showcase.Show(decoded(png)).GetNode()->SetLocalScale(Vec3(6));
    const Picture after = showcase.Draw("decoded");
    EXPECT_TRUE(Near(after.At(540, 260), before.At(540, 260)) && Near(after.At(900, 1050), Floor));
}

TEST(PixelTest, IdlePagesAreDroppedOverTheBudgetAndComeBack)
{
    Showcase showcase(320, 180);
    const Texture& page = *Resources::Load<Sprite>("fixture/showcase")->texture;
    EXPECT_EQ(page.Id(), 0u) << "nothing has been drawn yet";
    const Picture before = showcase.Draw("before-dropping");

    // The roots are copied first, so the loop does not depend on the world's own list while nodes
    // are switched.
    for (Node* root : std::vector(World::Get().Roots()))
        root->SetActive(false);
    // One redraw more than IdleFrames, so the page is idle by the atlas's measure and only the
    // budget keeps it.
    for (int frame = 0; frame <= Atlas::IdleFrames; ++frame)
        showcase.window.Redraw();
    EXPECT_NE(page.Id(), 0u) << "there is room for it";
    Engine::System<Atlas>().budgetBytes = 0;
    showcase.window.Redraw();
    EXPECT_EQ(page.Id(), 0u);

    for (Node* root : std::vector(World::Get().Roots()))
        root->SetActive(true);
    EXPECT_TRUE(showcase.Draw("reloaded").pixels.rgba == before.pixels.rgba);
    EXPECT_NE(page.Id(), 0u) << "what is shown stays, whatever the budget";
}

TEST(PixelTest, WarmedPagesAreInBeforeTheyAreShownAndStayUntilLetGo)
{
    Showcase showcase(320, 180);
    Atlas& atlas = Engine::System<Atlas>();
    // With no budget from the start, nothing but the warming can keep an idle page.
    atlas.budgetBytes = 0;
    const Texture& page = *Resources::Load<Sprite>("porch/backdrop")->texture;
    atlas.Warm("scene", {"porch"});
    // It is decoded on another thread, and taken in by a frame after that.
    const auto deadline = std::chrono::steady_clock::now() + Patience;
    while (!page.Id() && std::chrono::steady_clock::now() < deadline)
        showcase.window.Redraw();
    ASSERT_NE(page.Id(), 0u) << "a first frame that shows it would not wait for it";

    for (int frame = 0; frame <= Atlas::IdleFrames; ++frame)
        showcase.window.Redraw();
    // Warming is kept per purpose: an empty list under another name must leave what "scene" holds,
    // while an empty list under "scene" itself lets it go.
    atlas.Warm("next panel", {});
    for (int frame = 0; frame <= Atlas::IdleFrames; ++frame)
        showcase.window.Redraw();
    EXPECT_NE(page.Id(), 0u) << "never shown and over the budget, but warmed, and let go only for another purpose";
    atlas.Warm("scene", {});
    for (int frame = 0; frame <= Atlas::IdleFrames; ++frame)
        showcase.window.Redraw();
    EXPECT_EQ(page.Id(), 0u) << "let go, it is idle like any other";
}

}
}
