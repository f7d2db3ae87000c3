#pragma once

#include "engine/core/Math.h"

#include <string_view>
#include <vector>

namespace confetti {

class Data;
class Painter;

enum class TextAlign : char { Left, Center, Right };

/// How a text is set. Lengths are pixels.
struct TextStyle {
    /// Reads `size`, `width`, `align`, `bold`, `outline`, `outlineColor` and `spacing`.
    void Load(const Data& data);

    float size = 40;
    /// Lines wrap at this width; 0 never wraps.
    float width = 0;
    TextAlign align = TextAlign::Center;
    bool bold = false;
    float outline = 0;
    Color outlineColor{1};
    /// Extra room between the characters of a line.
    float spacing = 0;
};

/// A UTF-8 text, Latin or Chinese, broken into lines. Its origin is at the middle of its height, and at its left edge,
/// middle or right edge as it is aligned. y is up.
class TextLayout {
public:
    struct Letter {
        char32_t code;
        /// Where it starts, on the base line.
        Vec2 position;
    };

    TextLayout(std::string_view text, const TextStyle& style);

    Vec2 Size() const { return size; }
    int LineCount() const { return lineCount; }
    /// Without the blanks.
    const std::vector<Letter>& Letters() const { return letters; }

    /// Draws it with its origin at `at`. `unit` is the length of one of its pixels in the painter's coordinates.
    /// The letters take the renderer's colour; the outline keeps its own, and fades with them.
    void Draw(Painter& painter, Vec2 at = Vec2(0), float unit = 1) const;

private:
    TextStyle style;
    std::vector<Letter> letters;
    Vec2 size{0};
    int lineCount = 0;
};

}
