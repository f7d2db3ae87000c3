/*
 * Rasterises each letter on first request and keeps its sprite until the cache is cleared. Find
 * has Make place a missing letter in the current row of the newest page and upload it there.
 * BeginFrame belongs before any painting, since clearing takes away the sprites that Find has
 * pointed to.
 */
#include "engine/render/GlyphCache.h"

#include "engine/core/Engine.h"
#include "engine/render/Devices.h"

#include <algorithm>

namespace confetti {
namespace {

constexpr int PageSize = 1024;
constexpr int MostPages = 4;
/// Clear texels around each letter. One of them is part of its quad, which keeps turned letters smooth.
constexpr int Margin = 2;

}

const Sprite* GlyphCache::Find(const Key& key)
{
    auto found = glyphs.find(key);
    if (found == glyphs.end())
        found = glyphs.emplace(key, Make(key)).first;
    // A blank is stored too, as a sprite without a texture, so it is not rasterised again.
    return found->second.texture ? &found->second : nullptr;
}

void GlyphCache::BeginFrame()
{
    if (pageCount > MostPages)
        *this = {};
}

Sprite GlyphCache::Make(const Key& key)
{
    auto* fonts = Engine::Find<FontDevice>();
    auto* device = Engine::Find<GraphicsDevice>();
    if (!fonts || !device)
        return {};
    const auto [pixels, topLeft] = fonts->Rasterise(key.code, key.bold, key.size, key.outline);
    const int width = pixels.width + 2 * Margin, height = pixels.height + 2 * Margin;
    if (pixels.rgba.empty() || width > PageSize || height > PageSize)
        return {};

    if (x + width > PageSize) {
        x = 0;
        y += std::exchange(rowHeight, 0);
    }
    // A full page lives on through the sprites that share it.
    if (!page || y + height > PageSize) {
        page = std::make_shared<Texture>(Pixels{PageSize, PageSize});
        ++pageCount;
        x = y = rowHeight = 0;
    }
    device->UpdateTexture(page->Id(), x + Margin, y + Margin, pixels);

    // Letter pixels of 10 by 12 take a cell of 14 by 16 and a quad of 12 by 14.
    const Vec2 corner(x + Margin - 1, y + Margin - 1), size(pixels.width + 2, pixels.height + 2);
    x += width;
    rowHeight = std::max(rowHeight, height);
    // Rows run down the page, so uvMin, the bottom left, has the larger v.
    return {.size = size,
            .pivot = {1 - topLeft.x, size.y - 1 - topLeft.y},
            .texture = page,
            .uvMin = (corner + Vec2(0, size.y)) / float{PageSize},
            .uvMax = (corner + Vec2(size.x, 0)) / float{PageSize}};
}

}
