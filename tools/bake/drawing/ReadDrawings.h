#pragma once

namespace confetti::bake {

class Bake;

/// Fills the gallery from every SVG file and the `nodes` beside it.
void ReadDrawings(Bake& bake);

}
