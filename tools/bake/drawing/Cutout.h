#pragma once

#include "bake/drawing/SvgFile.h"

namespace confetti::bake {

/// Some of a drawing's shapes as SVG that stands alone: inside their groups, whose attributes they inherit, and with
/// just the definitions that they use, so that a change elsewhere in the file or in a kit leaves the text as it was.
/// `view` takes the drawing's coordinates to the result's.
std::string CutOut(const SvgFile& file, const std::vector<Element>& shapes, const Affine& view);

}
