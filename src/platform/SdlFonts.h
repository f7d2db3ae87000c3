#pragma once

#include "engine/render/Devices.h"

#include <SDL_ttf.h>

#include <map>

namespace confetti {

/// The fonts in the resource folder. Each is opened when it is first needed.
class SdlFonts final : public FontDevice {
public:
    SdlFonts();
    ~SdlFonts() override;

    float Advance(char32_t code, bool bold) override;
    Glyph Rasterise(char32_t code, bool bold, int size, int outline) override;

private:
    struct CloseFont {
        void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
    };

    TTF_Font* Open(const std::string& file);
    /// One that has the letter, if any has, set to that size and to no outline.
    TTF_Font* FontFor(char32_t code, bool bold, int size);

    std::map<std::string, std::unique_ptr<TTF_Font, CloseFont>> fonts;
    std::map<std::pair<char32_t, bool>, float> advances;
};

}
