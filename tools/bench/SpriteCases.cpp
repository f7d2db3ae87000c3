/*
 * Builds the scenes that the sprite benchmarks draw. A case's function fills an engine that
 * already exists: Scatter creates the camera and a crowd of sprites, and AddBackdrop adds one
 * large picture to the same scene, without a camera of its own. A Drifter on each scattered sprite
 * then moves and turns it at every update.
 */
#include "bench/Case.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

#include <algorithm>

namespace confetti::bench {
namespace {

constexpr Vec2 HalfScreen{8.8f, 5};

/// Crosses the screen, turning, and bounces off its edges.
class Drifter final : public Component {
public:
    void Update() override
    {
        Node& node = *GetNode();
        const Vec2 position = Vec2(node.LocalPosition()) + velocity / float{Time::StepsPerSecond};
        // Turns back only what is past an edge and still heading outwards, which the positive
        // product tells. At x = 9 a velocity of 1 becomes -1; if the next step still finds it past
        // 8.8, the product is negative and it is left to come back, instead of flipping to and
        // fro.
        for (const int axis : {0, 1})
            if (std::abs(position[axis]) > HalfScreen[axis] && position[axis] * velocity[axis] > 0)
                velocity[axis] = -velocity[axis];
        node.SetLocalXY(position);
        node.SetLocalAngles(node.LocalAngles() + Vec3(0, 0, velocity.x));
    }

private:
    Vec2 velocity{Random::Range(-2.f, 2.f), Random::Range(-2.f, 2.f)};
};

/// Each is a texture of its own, so that the figures do not change with the content.
SpritePtr Picture(int width, int height, bool round)
{
    // Starts as zeros, so that what the circle leaves out stays transparent: the corner at 0,0
    // lies 0.71 from the middle, beyond 0.48.
    Pixels pixels{width, height, std::vector<std::uint8_t>(std::size_t{4} * width * height)};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (!round || glm::length(Vec2(x, y) / Vec2(width, height) - 0.5f) < 0.48f)
                std::copy_n(std::array{255, x % 256, y % 256, 255}.begin(), 4, pixels.At(x, y));
    return Sprite::FromPixels(pixels);
}

void Scatter(int count, int size, int textureCount)
{
    Node::Create("camera")->Add<Camera>();
    std::vector<SpritePtr> pictures;
    for (int i = 0; i < textureCount; ++i)
        pictures.push_back(Picture(size, size, true));

    Node* root = Node::Create("sprites");
    for (int i = 0; i < count; ++i) {
        Node* node = Node::Create("sprite", root);
        node->SetLocalXY(HalfScreen * Vec2{Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f)});
        node->Add<Drifter>();
        auto* renderer = node->Add<SpriteRenderer>();
        // The sprites take the pictures in turn: with 5 textures, sprite 7 gets the one at 2.
        renderer->sprite = pictures[i % textureCount];
        renderer->SetSortingOrder(Random::Range(1, count));
    }
}

void AddBackdrop()
{
    Node::Create("backdrop")->Add<SpriteRenderer>()->sprite = Picture(1920, 1080, false);
}

}

std::span<const Case> SpriteCases()
{
    // Static, as the span that is returned points into it.
    static constexpr Case cases[] = {
        {"sprites", "2,000 moving sprites of 48 px, in shuffled orders", [] { Scatter(2000, 48, 1); }},
        {"floor", "a 1080p backdrop with 300 sprites of 100 px",
         [] {
             AddBackdrop();
             Scatter(300, 100, 1);
         }},
        {"pages", "the backdrop with 150 sprites of 100 px from 5 textures",
         [] {
             AddBackdrop();
             Scatter(150, 100, 5);
         }},
    };
    return cases;
}

}
