#pragma once

#include "bake/YamlFile.h"
#include "bake/drawing/Drawing.h"

namespace confetti::bake {

/// Gives a drawing's nodes the components under `nodes` in the file beside it, and checks their clips.
void AddComponents(DrawingNode& root, YamlFile& file, const Gallery& gallery, Diagnostics& diagnostics);

}
