#pragma once

#include "engine/core/Math.h"

#include <optional>

// Short effects at a point of the world. Each is drawn above the shown scene, and removes itself.

namespace confetti {

class ITamuUnit;

void PlaySmokeEffAtPos(Vec2 position, float scale = 1);
void PlayStarEffAtPos(Vec2 position, float scale = 1);
void PlayFlareEffAtPos(Vec2 position, float scale = 1);
void PlayExplodeEffAtPos(Vec2 position, std::optional<Color> color = {}, float scale = 1);
void PlayWaterSplashAtPos(Vec2 position, float scale = 1);
void PlayClothesEffAtPos(Vec2 position, float scale = 1);
/// Follows the unit for a while, and then fades where it is.
void PlayFoodSmoke(const ITamuUnit& unit, float scale = 1);

}
