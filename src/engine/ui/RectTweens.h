#pragma once

#include "engine/animation/Tween.h"
#include "engine/ui/RectTransform.h"

namespace confetti {

Tween AnchoredMoveTo(const Object* owner, RectTransform* rect, Vec2 position, float seconds);
/// These leave the other axis to whatever else moves it.
Tween AnchoredMoveXTo(const Object* owner, RectTransform* rect, float x, float seconds);
Tween AnchoredMoveYTo(const Object* owner, RectTransform* rect, float y, float seconds);

}
