#pragma once

#include "framework/panels/UIBase.h"

#include <span>

namespace confetti {

/// The class of each panel.
std::span<const PanelClass> PanelClasses();

}
