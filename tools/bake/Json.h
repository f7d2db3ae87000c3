#pragma once

#include "engine/core/Json.h"

#include <nlohmann/json.hpp>

namespace confetti::bake {

/// Members keep the order they were written in: an animator starts in its first clip.
using confetti::Json;

}
