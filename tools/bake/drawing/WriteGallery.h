#pragma once

namespace confetti::bake {

class Bake;

/// Writes the prefabs, the atlases and sprites.json.
void WriteGallery(Bake& bake);

}
