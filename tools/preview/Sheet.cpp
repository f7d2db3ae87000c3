/*
 * Lays pictures out in rows and paints them with their labels on one image. MakeSheet first
 * settles each tile's scale, label and cell size, then Arrange gives the cells their places and
 * the sheet its size, and only then is anything drawn. Cells and tiles share their index
 * throughout.
 */
#include "preview/Sheet.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace confetti::preview {

using bake::Cairo;
using bake::Image;

namespace {

constexpr int Gap = 12;
constexpr int LabelHeight = 28;
constexpr double LabelSize = 18;
constexpr int LetterWidth = 10;

struct Cell {
    // The first three are set by MakeSheet, the last two by Arrange.
    double scale;
    int width;
    int height;
    int x = 0;
    int bottom = 0;
};

/// Fills rows from the left, standing each row's cells on one line. Returns the sheet's size.
std::pair<int, int> Arrange(std::vector<Cell>& cells)
{
    double area = 0;
    for (const Cell& cell : cells)
        area += double(cell.width + Gap) * (cell.height + LabelHeight + Gap);
    // Twice the area under the root makes a sheet about twice as wide as high. Ten cells of 400 by
    // 300 take 1,400,800 pixels with gaps and labels, which gives a row width of about 1673: rows
    // of 4, 4 and 2.
    const double rowWidth = std::max(1500.0, std::sqrt(area * 2));

    int width = 0;
    int top = Gap;
    for (auto row = cells.begin(); row != cells.end();) {
        auto end = row;
        int x = Gap;
        int height = 0;
        // A row takes its first cell however wide it is, or the outer loop would never move on.
        for (; end != cells.end() && (end == row || x + end->width <= rowWidth); ++end) {
            end->x = std::exchange(x, x + end->width + Gap);
            height = std::max(height, end->height);
        }
        // Known only now, because the row's tallest cell decides where all of them stand.
        for (; row != end; ++row)
            row->bottom = top + height;
        width = std::max(width, x);
        top += height + LabelHeight + Gap;
    }
    return {width, top};
}

}

void WriteLabel(cairo_t* context, const std::string& text, double size)
{
    cairo_select_font_face(context, "Quicksand", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(context, size);
    cairo_text_path(context, text.c_str());
    cairo_save(context);
    cairo_set_source_rgba(context, 1, 1, 1, 0.8);
    cairo_set_line_width(context, 3);
    cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
    // The stroke keeps the path for the fill, which covers the inner half of the edge. The restore
    // brings back the caller's colour for that fill.
    cairo_stroke_preserve(context);
    cairo_restore(context);
    cairo_fill(context);
}

Image MakeSheet(std::vector<Tile> tiles)
{
    const double largest = tiles.size() > 4 ? 1000 : HUGE_VAL;
    std::vector<Cell> cells;
    for (auto& [label, image] : tiles) {
        // With five tiles or more, a picture of 2000 by 500 is halved to 1000 by 250. With fewer,
        // the limit is infinite and the scale stays 1.
        const double scale = std::min(1.0, largest / std::max(image.width, image.height));
        if (scale < 1)
            label += fmt::format(" ({:.0f}%)", scale * 100);
        // Measured after the percentage is added, since a long label widens its cell.
        cells.push_back(
            {scale, std::max(int(image.width * scale), int(label.size()) * LetterWidth), int(image.height * scale)});
    }
    const auto [width, height] = Arrange(cells);

    Image sheet(width, height);
    const Cairo<cairo_t> owner(cairo_create(sheet.Surface().get()));
    cairo_t* context = owner.get();
    cairo_set_source_rgb(context, 0.99, 0.98, 0.97);
    cairo_paint(context);
    for (size_t i = 0; i < tiles.size(); ++i) {
        const Cell& cell = cells[i];
        cairo_save(context);
        cairo_translate(context, cell.x, cell.bottom - cell.height);
        cairo_set_source_rgb(context, 0.91, 0.89, 0.95);
        cairo_rectangle(context, 0, 0, cell.width, cell.height);
        cairo_fill(context);
        cairo_set_source_rgb(context, 0.35, 0.25, 0.38);
        cairo_move_to(context, 0, cell.height + LabelSize + 2);
        WriteLabel(context, tiles[i].label, LabelSize);

        // Whole pixels keep an unscaled picture sharp. The shift comes before the scaling, so it
        // counts in sheet pixels.
        cairo_translate(context, std::floor((cell.width - tiles[i].image.width * cell.scale) / 2), 0);
        cairo_scale(context, cell.scale, cell.scale);
        cairo_set_source_surface(context, tiles[i].image.Surface().get(), 0, 0);
        cairo_paint(context);
        cairo_restore(context);
    }
    return sheet;
}

}
