#pragma once

namespace confetti::bake {

class Bake;

/// Writes the fonts: the Latin ones as they are, and of the Chinese one only the characters that the game can show.
void WriteFonts(Bake& bake);

}
