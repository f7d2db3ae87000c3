#pragma once

#include "bake/drawing/Sketch.h"

#include <functional>

namespace confetti::bake {

/// Gives the nodes made from a sketch what its YAML file says. It is called for included drawings too.
using Finisher = std::function<void(const Sketch& sketch, DrawingNode& root)>;

/// A sketch's nodes with their pivots, rectangles and components. Every drawing's sprites must be in the gallery.
Drawing LayOut(const Sketch& sketch, const Gallery& gallery, const Finisher& finish);

}
