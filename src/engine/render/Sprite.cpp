#include "engine/render/Sprite.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Atlas.h"
#include "engine/render/Devices.h"
#include "engine/render/ImageHeader.h"

namespace confetti {
namespace {

/// Pictures from outside say how big they are, and are not believed beyond this.
constexpr int LargestSide = 4096;

struct WhitePixel {
    SpritePtr sprite = Sprite::FromPixels({1, 1, {255, 255, 255, 255}});
};

void Premultiply(Pixels& pixels)
{
    for (std::size_t i = 0; i < pixels.rgba.size(); i += 4)
        for (std::size_t channel = i; channel < i + 3; ++channel)
            pixels.rgba[channel] = static_cast<std::uint8_t>((pixels.rgba[channel] * pixels.rgba[i + 3] + 127) / 255);
}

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

SpritePtr Sprite::Decode(std::string_view bytes)
{
    const auto header = ImageHeader::Read(bytes);
    if (!header || header->width > LargestSide || header->height > LargestSide)
        return nullptr;
    const ImageDecoder* decoder = Engine::Find<ImageDecoder>();
    auto pixels = decoder ? decoder->Decode(bytes) : Pixels{header->width, header->height};
    if (!pixels)
        return nullptr;
    Premultiply(*pixels);
    return FromPixels(*pixels);
}

SpritePtr Sprite::FromPixels(const Pixels& pixels)
{
    const Vec2 size(pixels.width, pixels.height);
    return std::make_shared<Sprite>(
        Sprite{.size = size, .pivot = size * 0.5f, .texture = std::make_shared<Texture>(pixels)});
}

const SpritePtr& Sprite::White()
{
    return Engine::System<WhitePixel>().sprite;
}

}
