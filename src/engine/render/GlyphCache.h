#pragma once

#include "engine/render/Sprite.h"

#include <compare>
#include <map>

namespace confetti {

/// The pictures of the letters that have been drawn, packed in rows onto textures of its own.
class GlyphCache {
public:
    struct Key {
        char32_t code;
        bool bold;
        /// In real pixels.
        int size, outline;
        auto operator<=>(const Key&) const = default;
    };

    /// A sprite whose pivot is the letter's start on the base line. Null for a blank, or without a font device.
    const Sprite* Find(const Key& key);
    /// Starts afresh once many sizes have piled up.
    void BeginFrame();

private:
    Sprite Make(const Key& key);

    std::map<Key, Sprite> glyphs;
    std::shared_ptr<const Texture> page;
    int pageCount = 0;
    /// Where the next one goes on the page.
    int x = 0, y = 0, rowHeight = 0;
};

}
