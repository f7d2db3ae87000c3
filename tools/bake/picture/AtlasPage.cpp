/*
 * Arranges pictures on textures and later draws those textures as PNGs. Packing needs the sizes
 * alone; the pixels are loaded from the cache when a page is drawn, so the pictures must outlive
 * the pages. A slot holds the corner of the picture itself, inside its padding.
 */
#include "bake/picture/AtlasPage.h"

#include "bake/picture/Image.h"

#include <fmt/core.h>
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>

namespace confetti::bake {

namespace {

constexpr int PageSize = 2048;
/// Around each picture. It repeats the picture's edge, so filtering mixes in neither a neighbour nor emptiness.
constexpr int Padding = 2;

void Paste(const Image& picture, Image& page, int left, int top)
{
    // Rows outside the picture are clamped to its first or last one, so a picture 10 high is
    // written from row -2 to row 11, corners included.
    for (int y = -Padding; y < picture.height + Padding; ++y) {
        const std::uint32_t* from = &picture.At(0, std::clamp(y, 0, picture.height - 1));
        std::uint32_t* to = std::fill_n(&page.At(left - Padding, top + y), Padding, from[0]);
        std::fill_n(std::copy_n(from, picture.width, to), Padding, from[picture.width - 1]);
    }
}

}

std::vector<AtlasPage> AtlasPage::Pack(const std::vector<const Picture*>& pictures)
{
    std::vector<AtlasPage> pages;
    std::vector<stbrp_rect> waiting;
    for (size_t i = 0; i < pictures.size(); ++i) {
        const Picture& picture = *pictures[i];
        // A side of 2044 still fits with its padding; from 2045 on the picture gets a texture of
        // exactly its own size, without padding.
        if (std::max(picture.width, picture.height) + 2 * Padding > PageSize)
            pages.push_back({picture.width, picture.height, {{&picture, 0, 0}}});
        else
            waiting.push_back({.id = int(i), .w = picture.width + 2 * Padding, .h = picture.height + 2 * Padding});
    }

    std::vector<stbrp_node> skyline(PageSize);
    // Each picture left here fits an empty page, so every round places at least one and the loop
    // ends.
    while (!waiting.empty()) {
        stbrp_context packer;
        stbrp_init_target(&packer, PageSize, PageSize, skyline.data(), PageSize);
        stbrp_pack_rects(&packer, waiting.data(), int(waiting.size()));
        AtlasPage& page = pages.emplace_back();
        for (const stbrp_rect& rect : waiting) {
            if (!rect.was_packed)
                continue;
            page.slots.push_back({pictures[rect.id], rect.x + Padding, rect.y + Padding});
            page.width = std::max(page.width, rect.x + rect.w);
            page.height = std::max(page.height, rect.y + rect.h);
        }
        std::erase_if(waiting, [](const stbrp_rect& rect) { return rect.was_packed; });
    }
    return pages;
}

std::string AtlasPage::ToPng(const Cache& cache) const
{
    std::string layout;
    for (const Slot& slot : slots)
        layout += fmt::format("{} {} {}\n", slot.picture->digest, slot.x, slot.y);
    // The pictures are kept packed for speed; what is installed is packed again, tightly.
    return cache.Get(Cache::Key("picture", layout), [&] {
        // Padding makes a packed page wider than any picture on it, so equal widths mean a picture
        // with a texture to itself, which needs no pasting.
        if (slots.front().picture->width == width)
            return Image::FromPng(slots.front().picture->LoadPng(cache)).ToPng(Image::Packing::Small);
        Image page(width, height);
        for (const Slot& slot : slots)
            Paste(Image::FromPng(slot.picture->LoadPng(cache)), page, slot.x, slot.y);
        return page.ToPng(Image::Packing::Small);
    });
}

}
