#pragma once

#include "bake/picture/Image.h"

namespace confetti::preview {

/// One picture of a sheet.
struct Tile {
    std::string label;
    bake::Image image;
};

/// The tiles in labelled rows on a pale ground. All are to scale, but for those that would dwarf the rest.
bake::Image MakeSheet(std::vector<Tile> tiles);

/// Writes from the current point, with a white edge that keeps it readable on any ground.
void WriteLabel(cairo_t* context, const std::string& text, double size);

}
