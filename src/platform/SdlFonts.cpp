/*
 * Measures and draws single letters with SDL_ttf, from fonts that are kept open and shared by
 * every size and outline. `FontFor` sets the font up anew for each use, so what it returns holds
 * its size only until the next call. Advances are remembered; drawn letters are not.
 */
#include "platform/SdlFonts.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "platform/SdlImages.h"

#include <algorithm>

namespace confetti {
namespace {

/// Advances come in whole pixels, so they are measured on huge letters.
constexpr int MeasuringSize = 1000;

}

SdlFonts::SdlFonts()
{
    if (TTF_Init() != 0)
        throw StartupError(fmt::format("cannot draw text: {}", TTF_GetError()));
}

SdlFonts::~SdlFonts()
{
    // Fonts have to be closed while the library still runs; left to the member's own destructor,
    // they would be closed after it.
    fonts.clear();
    TTF_Quit();
}

TTF_Font* SdlFonts::Open(const std::string& file)
{
    // A font that fails to open stays here as null, so it is tried and reported once.
    const auto [entry, isNew] = fonts.try_emplace(file);
    if (isNew) {
        entry->second.reset(TTF_OpenFont(Resources::FilePath(file).c_str(), MeasuringSize));
        if (entry->second)
            TTF_SetFontHinting(entry->second.get(), TTF_HINTING_LIGHT);
        else
            Log::Error("the font {} cannot be read", file);
    }
    return entry->second.get();
}

TTF_Font* SdlFonts::FontFor(char32_t code, bool bold, int size)
{
    // The last file serves both weights, for letters that the first lacks.
    for (const char* file : {bold ? "fonts/bold.ttf" : "fonts/regular.ttf", "fonts/chinese.ttf"})
        if (TTF_Font* font = Open(file); font && TTF_GlyphIsProvided32(font, code)) {
            TTF_SetFontSize(font, size);
            TTF_SetFontOutline(font, 0);
            return font;
        }
    return nullptr;
}

float SdlFonts::Advance(char32_t code, bool bold)
{
    const auto [entry, isNew] = advances.try_emplace({code, bold});
    if (isNew) {
        int advance = 0;
        if (TTF_Font* font = FontFor(code, bold, MeasuringSize))
            TTF_GlyphMetrics32(font, code, nullptr, nullptr, nullptr, nullptr, &advance);
        // A fraction of the letter size: 523 pixels at 1000 become 0.523. A letter that no font
        // has gets 0.
        entry->second = static_cast<float>(advance) / MeasuringSize;
    }
    return entry->second;
}

FontDevice::Glyph SdlFonts::Rasterise(char32_t code, bool bold, int size, int outline)
{
    TTF_Font* font = FontFor(code, bold, size);
    int left = 0, top = 0;
    if (!font || TTF_GlyphMetrics32(font, code, &left, nullptr, nullptr, &top, nullptr) != 0)
        return {};
    // The surface is as high as a line, and grows for whatever sticks out of that.
    const Vec2 topLeft(std::min(left, 0) - outline, std::max(top, TTF_FontAscent(font)) + outline);

    // Set only after measuring, as the offset above adds the outline itself.
    TTF_SetFontOutline(font, outline);
    Pixels pixels = PixelsOf(Surface(TTF_RenderGlyph32_Blended(font, code, {255, 255, 255, 255}))).value_or(Pixels{});
    for (auto pixel = pixels.rgba.begin(); pixel != pixels.rgba.end(); pixel += 4)
        std::fill_n(pixel, 3, pixel[3]);
    return {std::move(pixels), topLeft};
}

}
