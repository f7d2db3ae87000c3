/*
 * Checks what would be drawn, without looking at a screen: the drawing order, clips and masks, the
 * batches and vertices of a frame, the layout of text, and sprites from the bake or from outside
 * bytes. Drawn only collects and sorts, and spells the order as a word of node names. Frame runs a
 * whole engine step and returns the first draw list that it left in Graphics. Pictures from
 * outside are decoded by routines, so those tests step the engine until the routine is through.
 */
#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/render/Graphics.h"
#include "engine/render/OutsidePicture.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Texture.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

#include <chrono>
#include <random>
#include <thread>

namespace confetti {
namespace {

// Stands for a UI element in the drawing order, where only its place counts, so it draws nothing.
struct UiGraphic : Renderer {
    UiGraphic() : Renderer(true) {}
    void Draw(Painter&) const override {}
};

struct UnitClip : ClipArea {
    Rect ClipRect() const override { return {Vec2(0), Vec2(1)}; }
};

class RenderTest : public EngineTest {
protected:
    /// A node with a T, named by one letter.
    template <class T = SpriteRenderer>
    T* Add(char name, Node* parent, std::optional<int> order = {})
    {
        T* added = Node::Create({name}, parent)->Add<T>();
        // A renderer without an order is not the same as one with order 0, so the setter is called
        // only for a given order. For a type that is not Sorted, a given order is ignored.
        if constexpr (std::is_base_of_v<Sorted, T>)
            if (order)
                added->SetSortingOrder(*order);
        return added;
    }

    /// The names of what is drawn, back to front.
    std::string Drawn(bool (*filter)(const DrawItem&) = nullptr)
    {
        // A group is no draw item, so the nodes named '-' that carry only a group or a clip do not
        // show up in the word.
        DrawOrder order;
        order.Collect();
        std::string names;
        for (const DrawItem* item : order.Items())
            if (!filter || filter(*item))
                names += item->renderer->GetNode()->name;
        return names;
    }

    const DrawList& Frame()
    {
        engine.Step(true);
        return Graphics::Get().LastFrame().at(0);
    }

    Node* root = Node::Create("root");
    Camera* camera = Node::Create("camera")->Add<Camera>();
};

TEST_F(RenderTest, WhatHasNoOrderFollowsItsNeighbour)
{
    // A renderer without an order goes with the sibling before it: b joins a at 9, d joins c at 3,
    // and f joins e even in its sorting layer. That layer puts e last despite its order of -1. The
    // parentless i has no neighbour and comes first, and g and h are switched off.
    Add('a', root, 9);
    Add('b', root);
    Add('c', root, 3);
    Add('d', root);
    Add('e', root, -1)->SetSortingLayer(1);
    Add('f', root);
    Add('g', root, 4)->GetNode()->SetActive(false);
    Add('h', root, 4)->SetEnabled(false);
    Add('i', nullptr);
    EXPECT_EQ(Drawn(), "icdabef");
}

TEST_F(RenderTest, AGroupSortsAsOneThing)
{
    // Orders inside a group count only there. Seen from the root the whole group stands at 5,
    // between g at 4 and a at 6, though b has 100. Inside it the inner group stands at 50, between
    // e and b, whatever the orders of c and d. After the group, f takes over its 5.
    Add('a', root, 6);
    Node* group = Add<SortingGroup>('-', root, 5)->GetNode();
    Add('b', group, 100);
    Node* inner = Add<SortingGroup>('-', group, 50)->GetNode();
    Add('c', inner, 999);
    Add('d', inner, -999);
    Add('e', group, 1);
    Add('f', root);
    Add('g', root, 4);
    EXPECT_EQ(Drawn(), "gedcbfa");
}

TEST_F(RenderTest, GraphicsKeepToTheirCanvasWhileWorldRenderersBelowItSortFreely)
{
    // The graphics a, c and f stay at the canvas's 1000, and d, without an order, stays with c.
    // With orders of their own, b at 1499 and g at 1200 sort among everything else, and e follows
    // its nested group to 1500.
    auto* canvas = Add<LooseGroup>('-', root, 1000);
    Node* list = Add<UnitClip>('-', canvas->GetNode())->GetNode();
    Add<UiGraphic>('a', list);
    Add('b', list, 1499);
    Add<UiGraphic>('c', list);
    Add('d', list);
    Add<UiGraphic>('e', Add<LooseGroup>('-', canvas->GetNode(), 1500)->GetNode());
    Add<UiGraphic>('f', Add<LooseGroup>('-', canvas->GetNode())->GetNode());
    Add('g', root, 1200);
    EXPECT_EQ(Drawn(), "acdfgbe");
    // Although b is below the clip as well, its own order takes it out of it.
    EXPECT_EQ(Drawn([](const DrawItem& item) { return item.clip.has_value(); }), "acd");

    // Switching off the outer canvas also removes e and f, whose own groups are still enabled.
    canvas->SetEnabled(false);
    EXPECT_EQ(Drawn([](const DrawItem& item) { return item.renderer->IsUiGraphic(); }), "");
}

TEST_F(RenderTest, AMaskReachesOnlyItsRangeAndItsGroup)
{
    Node* group = Add<SortingGroup>('-', root, 2)->GetNode();
    auto* mask = group->Add<SpriteMask>();
    mask->sprite = Sprite::White();
    // The range leaves out its back end and includes its front end: a at 2 is not masked, but c at
    // 5 is. The nested group counts with its 4, not with e's 99. The order of f fits, but it is
    // outside the mask's group, and g does not ask for masking.
    mask->backSortingOrder = 2;
    mask->frontSortingOrder = 5;
    for (Renderer* renderer : {Add('a', group, 2), Add('b', group, 3), Add('c', group, 5), Add('d', group, 6),
                               Add('e', Add<SortingGroup>('-', group, 4)->GetNode(), 99), Add('f', root, 4)})
        renderer->maskInteraction = MaskInteraction::VisibleInsideMask;
    Add('g', group, 4);
    EXPECT_EQ(Drawn([](const DrawItem& item) { return !item.masks.empty(); }), "bec");
}

TEST_F(RenderTest, BatchingNeverSwapsWhatOverlaps)
{
    std::vector<SpritePtr> pages;
    for (int i = 0; i < 5; ++i)
        pages.push_back(Sprite::FromPixels({120, 120}));
    // A fixed seed gives the same scene in each run, so a failure can be repeated.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> across(-8, 8), up(-4.5f, 4.5f);
    // The red channel carries each sprite's index as one byte, so the count must stay below 256.
    // From it the checks below read back the original order and, modulo 5, the expected texture.
    constexpr int count = 250;
    for (int i = 0; i < count; ++i) {
        auto* renderer = Add('-', root);
        renderer->sprite = pages[i % pages.size()];
        renderer->color.r = static_cast<float>(i) / 255;
        renderer->GetNode()->SetXY({across(random), up(random)});
    }

    const DrawList& list = Frame();
    std::vector<QuadVertices> drawn;
    for (const Batch& batch : list.batches)
        for (const QuadVertices& quad : batch.quads) {
            EXPECT_EQ(batch.state.texture, pages[quad[0].color[0] % pages.size()]->texture.get());
            for (const QuadVertices& earlier : drawn) {
                const Vec2 apart = quad[0].position - earlier[0].position;
                // A quad may be drawn ahead of an earlier sprite only if the two are at least one
                // sprite edge, 120 pixels, apart on one axis.
                EXPECT_TRUE(earlier[0].color[0] < quad[0].color[0] ||
                            std::max(std::abs(apart.x), std::abs(apart.y)) >= 120);
            }
            drawn.push_back(quad);
        }
    EXPECT_EQ(std::ssize(drawn), count);
    // Neighbours in the order never share a texture, so drawing strictly in order would take 250
    // batches. Fewer than 62 shows that sprites are really brought together.
    EXPECT_LT(std::ssize(list.batches), count / 4);
}

TEST_F(RenderTest, ACameraDrawsWhatItSeesWithTheTintsAboveIt)
{
    root->Add<Tint>()->color = {1, 0.5f, 1, 0.5f};
    const auto add = [this](float x, int layer) {
        auto* renderer = Add('-', root);
        renderer->sprite = Sprite::White();
        renderer->color = {1, 1, 0, 1};
        renderer->GetNode()->SetXY({x, 0});
        renderer->GetNode()->layer = layer;
    };
    // Only the first of the three may be drawn: the second is on a layer outside the culling mask,
    // and the third is far to the left of the camera.
    add(20, Layer::Default);
    add(20, Layer::UI);
    add(0, Layer::Default);
    camera->cullingMask = 1 << Layer::Default;
    camera->GetNode()->SetXY({21, 0});
    camera->viewport = {{0.5f, 0}, {1, 1}};

    const DrawList& list = Frame();
    ASSERT_EQ(list.batches.size(), 1u);
    ASSERT_EQ(list.batches[0].quads.size(), 1u);
    const Vertex corner = list.batches[0].quads[0][0];
    // Tint and sprite multiply to (1, 0.5, 0, 0.5), and the colour is then multiplied by its
    // alpha: 0.5 × 0.5 gives 64 for green.
    EXPECT_EQ(corner.color, (std::array<std::uint8_t, 4>{128, 64, 0, 128}));
    // The view is the right half of the screen, with its middle at 1440. The sprite is one unit
    // left of the camera, and a unit is 108 pixels.
    EXPECT_LT(glm::distance(corner.position, Vec2(1440 - 108, 540)), 1);
    EXPECT_EQ(camera->WorldToScreen({20, 0}), Vec2(1440 - 108, 540));
    EXPECT_LT(glm::distance(camera->ScreenToWorld({1440, 1080}), Vec2(21, 5)), 1e-4f);
}

TEST_F(RenderTest, AScrolledPictureComesRoundAgain)
{
    auto* renderer = Add('-', root);
    renderer->sprite = Sprite::FromPixels({108, 108});
    // The picture starts a quarter in and reaches its end after 0.75 × 108 = 81 pixels, at 960 -
    // 54 + 81 = 960 + 27. A second quad goes on from there with the missing quarter.
    renderer->textureOffset = {-0.75f, 0};
    const auto& quads = Frame().batches.at(0).quads;
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads[0][0].uv.x, 0.25f);
    EXPECT_EQ(quads[0][1].position, Vec2(960 + 27, 540 - 54));
    EXPECT_EQ(quads[1][0].position, quads[0][1].position);
    EXPECT_EQ(quads[1][1].uv.x, 0.25f);
}

TEST_F(RenderTest, TextWrapsBetweenWordsAndChineseCharacters)
{
    // Without a font a Latin letter is half as wide as the size, and a Chinese one as wide.
    const std::pair<const char*, const char*> cases[] = {
        {"abc def ghij", "6 4"},   {"abcdefghijkl", "10 2"},  {"a\n\nb", "1 1"},
        {"一二三四五六七", "5 2"}, {"一二三四五，六", "4 3"}, {"ab\xe4\xb8", "3"},
    };
    // Each case gives the number of letters per line, without spaces. "abc def" takes 35 of the
    // 50, and " ghij" would make it 60, so it wraps to "6 4". A Chinese comma may not begin a line
    // and takes the character before it along, hence "4 3". A character cut off in the middle of
    // its bytes still counts as one letter.
    for (const auto& [text, expected] : cases) {
        const TextLayout layout(text, {.size = 10, .width = 50});
        std::string lengths;
        int onLine = 0;
        const auto& letters = layout.Letters();
        // A line ends where the next letter has another height, so an empty line adds no number.
        for (std::size_t i = 0; i < letters.size(); ++i)
            if (++onLine; i + 1 == letters.size() || letters[i + 1].position.y != letters[i].position.y)
                lengths += (lengths.empty() ? "" : " ") + std::to_string(std::exchange(onLine, 0));
        EXPECT_EQ(lengths, expected) << text;
    }

    // Spacing goes between letters but not after the last: 5 + 10 + 5 = 20. Aligned right, the
    // lines end at 0, so b and c both start at -5.
    const TextLayout spaced("ab\nc", {.size = 10, .align = TextAlign::Right, .spacing = 10});
    EXPECT_EQ(spaced.Size().x, 20);
    EXPECT_EQ(spaced.Letters()[0].position.x, -20);
    EXPECT_EQ(spaced.Letters()[1].position.x, -5);
    EXPECT_EQ(spaced.Letters()[2].position.x, -5);
}

TEST_F(RenderTest, APictureFromOutsideComesInALaterStepHoweverQuickItsDecoding)
{
    using namespace std::string_literals;
    OutsidePicture picture;
    // The s suffix keeps the zero bytes, at the first of which a plain literal would end.
    Routine decoding = OutsidePicture::Decode("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10\0\0\0\x10\0"s, 320, picture);
    // Time enough for the thread, had the routine begun the decoding before it was started.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    StartRoutine(&engine, std::move(decoding));
    // Even on starting, the routine may not deliver at once; the sprite has to arrive in a later
    // step.
    EXPECT_FALSE(picture.sprite);
    EXPECT_TRUE(StepUntil([&picture] { return picture.sprite != nullptr; }));
}

TEST_F(RenderTest, SpritesComeFromTheBakeOrFromSoundBytes)
{
    const auto all = Sprite::LoadAll("fixture/chest");
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(all.back(), Resources::Load<Sprite>("fixture/chest/treasure"));
    EXPECT_EQ(all.back()->name, "treasure");
    EXPECT_FALSE(Resources::Load<Sprite>("fixture/nothing"));

    // Without a decoder, a picture from outside is as large as the start of its file says, and is still refused.
    const auto decoded = [this](std::string bytes) {
        OutsidePicture picture;
        const RoutineHandle decoding = StartRoutine(&engine, OutsidePicture::Decode(std::move(bytes), 320, picture));
        // Waits for the end of the routine and not for a sprite, since a refused picture never
        // gives one.
        EXPECT_TRUE(StepUntil([&decoding] { return !decoding.IsRunning(); }));
        return picture.sprite;
    };
    using namespace std::string_literals;
    const std::string jpeg = "\xff\xd8\xff\xe0\0\x04--\xff\xc0\0\x11\x08\0\x20\0\x40---"s;
    EXPECT_EQ(decoded(jpeg)->size, Vec2(64, 32));
    const std::string hugePng = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x70\0\0\0\x70\0"s;
    for (const std::string& bytes : {""s, "<html>"s, jpeg.substr(0, 12), hugePng})
        EXPECT_FALSE(decoded(bytes));
}

}
}
