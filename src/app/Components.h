#pragma once

#include "engine/core/Prefab.h"

namespace confetti {

/// The game's components that content can name.
std::span<const ComponentClass> GameComponents();

}
