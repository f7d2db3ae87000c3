/*
 * Turns a UTF-8 text into placed letters and draws them. The constructor decodes the text, breaks
 * it into lines and places the letters relative to the origin, in the style's pixels. Draw picks a
 * raster size that suits the painter's scale, asks the GlyphCache for each letter at that size,
 * and converts positions with `unit`. Breaking and placing share Pitch, so a line is as wide when
 * it is set as when it was measured.
 */
#include "engine/render/TextLayout.h"

#include "engine/core/Data.h"
#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/render/Devices.h"
#include "engine/render/GlyphCache.h"
#include "engine/render/Painter.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace confetti {
namespace {

// As fractions of the font's size.
constexpr float LineHeight = 1.25f;
constexpr float CapitalHeight = 0.7f;

/// Letters are never rasterised larger than this, in real pixels.
constexpr float LargestRaster = 400;

std::u32string DecodeUtf8(std::string_view text)
{
    constexpr char32_t replacement = 0xfffd;
    std::u32string codes;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        // The leading one bits give the length of the sequence: 0 for ASCII, 1 for a stray
        // continuation byte. For 0xe4 it is 3, so the mask 0x7f >> 3 keeps the low four bits, and
        // two more bytes are due.
        const int length = std::countl_one(lead);
        char32_t code = lead & (0x7f >> length);
        int missing = std::max(length - 1, 0);
        // Stops before a byte that does not continue the sequence, so a broken character costs one
        // replacement and the letter after it is still read.
        for (; missing > 0 && i < text.size() && (text[i] & 0xc0) == 0x80; --missing)
            code = code << 6 | (text[i++] & 0x3f);
        if (code != '\r')
            codes.push_back(missing > 0 || length == 1 || length > 4 ? replacement : code);
    }
    return codes;
}

bool IsChinese(char32_t code)
{
    // Also takes in kana, hangul, full-width forms and the replacement character, which therefore
    // allow a break on either side.
    return code >= 0x2e80;
}

bool IsBlank(char32_t code)
{
    return code <= ' ';
}

bool MayBreakBetween(char32_t before, char32_t after)
{
    constexpr std::u32string_view closing = U"，。、！？：；）》」』”’…,.!?:;)";
    constexpr std::u32string_view opening = U"（《「『“‘(";
    // This comes before the rule for Chinese, which would otherwise allow a break before a full
    // stop or after an opening bracket. Refusing a break before a blank keeps blanks at the end of
    // a line, where BreakLines trims them.
    if (IsBlank(after) || closing.find(after) != closing.npos || opening.find(before) != opening.npos)
        return false;
    return IsBlank(before) || before == '-' || IsChinese(before) || IsChinese(after);
}

/// From the start of this letter to the start of the next.
float Pitch(char32_t code, const TextStyle& style)
{
    auto* fonts = Engine::Find<FontDevice>();
    // Every blank is as wide as a space. Without a font device the widths are estimates, so a text
    // can still be laid out.
    const float advance = fonts ? fonts->Advance(IsBlank(code) ? ' ' : code, style.bold) : IsChinese(code) ? 1 : 0.5f;
    return advance * style.size + style.spacing;
}

/// How much of a paragraph goes on its first line.
std::size_t FirstLineLength(std::u32string_view paragraph, const TextStyle& style)
{
    if (style.width <= 0)
        return paragraph.size();
    float pen = 0;
    std::size_t lastBreak = 0;
    for (std::size_t i = 0; i < paragraph.size(); ++i) {
        if (i > 0 && MayBreakBetween(paragraph[i - 1], paragraph[i]))
            lastBreak = i;
        pen += Pitch(paragraph[i], style);
        // Blanks may hang over the edge, and the spacing after the last letter does not count. At
        // width 100, three Chinese letters of 40 reach 120, so the third starts the next line. A
        // word with no break is cut at i, and i > 0 keeps at least one letter on each line,
        // without which BreakLines would not end.
        if (i > 0 && !IsBlank(paragraph[i]) && pen - style.spacing > style.width)
            return lastBreak > 0 ? lastBreak : i;
    }
    return paragraph.size();
}

std::vector<std::u32string_view> BreakLines(std::u32string_view text, const TextStyle& style)
{
    // These are views into the text, which must outlive them.
    std::vector<std::u32string_view> lines;
    while (!text.empty()) {
        std::u32string_view line = text.substr(0, FirstLineLength(text.substr(0, text.find('\n')), style));
        text.remove_prefix(line.size());
        // Removes the newline that ended this paragraph. "a\n\nb" gives three lines, the middle
        // one empty, while "a\n" gives just one.
        if (text.starts_with('\n'))
            text.remove_prefix(1);
        while (!line.empty() && IsBlank(line.back()))
            line.remove_suffix(1);
        lines.push_back(line);
    }
    return lines;
}

/// Exact at the text's own size; otherwise one of a few steps, so that a text that grows needs few sets of letters.
float RasterScale(float realPixelsPerPixel)
{
    constexpr float stepsPerDoubling = 4, slack = 0.05f;
    const GraphicsDevice* device = Engine::Find<GraphicsDevice>();
    const float ownScale = device ? device->ScreenPixels().y / Screen::Height() : 1;
    // Four steps to a doubling, rounded up so that letters are shrunk rather than enlarged. With
    // an own scale of 1, a scale of 1.1 is 0.55 steps and becomes one step, about 1.19. The slack
    // keeps a scale a hair above a step from going up to the next.
    const float steps = std::log2(std::max(realPixelsPerPixel / ownScale, 0.25f)) * stepsPerDoubling;
    return ownScale * std::exp2(std::ceil(steps - slack) / stepsPerDoubling);
}

}

void TextStyle::Load(const Data& data)
{
    size = data["size"].Float(size);
    width = data["width"].Float(width);
    // A missing name keeps the alignment; one that is neither left nor right centres.
    if (const std::string name = data["align"].String(); !name.empty())
        align = name == "left" ? TextAlign::Left : name == "right" ? TextAlign::Right : TextAlign::Center;
    bold = data["bold"].Bool(bold);
    outline = data["outline"].Float(outline);
    outlineColor = data["outlineColor"].AsColor(outlineColor);
    spacing = data["spacing"].Float(spacing);
}

TextLayout::TextLayout(std::string_view text, const TextStyle& style) : style(style)
{
    const std::u32string codes = DecodeUtf8(text);
    const auto lines = BreakLines(codes, style);
    lineCount = static_cast<int>(lines.size());
    size.y = static_cast<float>(lineCount) * LineHeight * style.size;

    const float share = style.align == TextAlign::Left ? 0 : style.align == TextAlign::Center ? 0.5f : 1;
    // Centres the block from the top of the first line's capitals to the last base line. One line
    // of size 40 is 50 high and gets (50 - 78) / 2 = -14, so its capitals, 28 high, reach from -14
    // to 14.
    float baseLine = (size.y - (LineHeight + CapitalHeight) * style.size) / 2;
    for (const std::u32string_view line : lines) {
        const std::size_t first = letters.size();
        float pen = 0;
        for (const char32_t code : line) {
            if (!IsBlank(code))
                letters.push_back({code, {pen, baseLine}});
            pen += Pitch(code, style);
        }
        const float width = line.empty() ? 0 : pen - style.spacing;
        // Only this line's letters move, once its width is known. A width of 80 moves them by 40
        // when centred and by 80 when aligned right.
        for (std::size_t i = first; i < letters.size(); ++i)
            letters[i].position.x -= width * share;
        size.x = std::max(size.x, width);
        baseLine -= LineHeight * style.size;
    }
}

void TextLayout::Draw(Painter& painter, Vec2 at, float unit) const
{
    const float realScale = painter.PixelScale() * unit;
    // Written this way round, the test also turns away NaN.
    if (!(realScale > 0 && style.size > 0))
        return;
    const float rasterSize = std::clamp(std::round(style.size * RasterScale(realScale)), 1.f, LargestRaster);
    // Letters of just the right size are sharpest on whole pixels. Snapping any others only spaces them unevenly.
    const bool snap = std::abs(style.size * realScale - rasterSize) < 0.51f;
    // The length of one raster pixel in the painter's coordinates: one real pixel when snapping,
    // otherwise whatever brings the glyph to the style's size, such as 40 / 48 for size 40
    // rasterised at 48 with a unit of 1.
    const float texel = snap ? unit / realScale : unit * style.size / rasterSize;
    const Vec2 origin = snap ? painter.Snap(at) : at;

    GlyphCache& glyphs = Engine::System<GlyphCache>();
    const auto drawLetters = [&](Painter with, int outline, Color color) {
        for (const Letter& letter : letters)
            if (const Sprite* glyph = glyphs.Find({letter.code, style.bold, static_cast<int>(rasterSize), outline})) {
                const Vec2 pen = origin + letter.position * unit;
                with.Quad(*glyph, Rect{(snap ? with.Snap(pen) : pen) - glyph->pivot * texel, glyph->size * texel},
                          color);
            }
    };
    // The outline goes first, so that the letters cover its inside. It is at least 1, because a
    // thin one could round to 0, which asks the cache for plain letters.
    if (style.outline > 0) {
        const int outline = static_cast<int>(std::lround(style.outline * rasterSize / style.size));
        drawLetters(painter.WithoutOwnColor(), std::max(outline, 1), style.outlineColor);
    }
    drawLetters(painter, 0, Color(1));
}

}
