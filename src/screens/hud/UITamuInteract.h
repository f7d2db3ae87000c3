#pragma once

#include "framework/panels/UIBase.h"

namespace confetti {

/// The panel that lies over every play scene.
class UITamuInteract final : public UIBase {
public:
    /// What it is shown with.
    struct DTamuInteract {
        int tamuSceneId = 0;
    };
};

}
