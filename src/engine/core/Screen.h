#pragma once

#include "engine/core/Math.h"

/// The logical screen. Screen positions are its pixels from the bottom left, y up.
namespace confetti::Screen {

inline constexpr int LogicalHeight = 1080;

float Width();
float Height();
Vec2 Size();
/// The part that no notch or rounded corner hides.
Rect SafeArea();

/// The logical width for a window of that shape, between 4:3 and 21:9.
int LogicalWidthFor(int windowWidth, int windowHeight);

}
