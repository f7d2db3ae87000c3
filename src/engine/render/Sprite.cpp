/*
 * Looks up sprites by path in the atlas and makes others from pixels in memory. LoadAll and Named
 * both go through Resources::Load, which relies on Load to ask the atlas.
 */
#include "engine/render/Sprite.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Atlas.h"

namespace confetti {
namespace {

struct WhitePixel {
    SpritePtr sprite = Sprite::FromPixels({1, 1, {255, 255, 255, 255}});
};

}

SpritePtr Sprite::Load(const std::string& path)
{
    return Engine::System<Atlas>().MakeSprite(path);
}

std::vector<SpritePtr> Sprite::LoadAll(const std::string& folder)
{
    std::vector<SpritePtr> all;
    for (const std::string& path : Engine::System<Atlas>().PathsBelow(folder))
        all.push_back(Resources::Load<Sprite>(path));
    return all;
}

SpritePtr Sprite::Named(const Data& path)
{
    const std::string name = path.String();
    if (name.empty())
        return nullptr;
    SpritePtr sprite = Resources::Load<Sprite>(name);
    if (!sprite)
        Log::Error("there is no sprite \"{}\"", name);
    return sprite;
}

SpritePtr Sprite::FromPixels(const Pixels& pixels)
{
    const Vec2 size(pixels.width, pixels.height);
    // The default corners in uvMin and uvMax take in the whole texture. Pixels of 4 by 2 give a
    // pivot of (2, 1).
    return std::make_shared<Sprite>(
        Sprite{.size = size, .pivot = size * 0.5f, .texture = std::make_shared<Texture>(pixels)});
}

const SpritePtr& Sprite::White()
{
    return Engine::System<WhitePixel>().sprite;
}

}
