#pragma once

#include "framework/panels/UIBase.h"

namespace confetti {

/// Four pipes, each of which is turned until it lines up with its ends. No scene opens it yet.
class UILine final : public UIBase {
public:
    void OnInit() override;

    /// The pipes that are in place.
    int connectCount = 0;
};

/// Keeps its place in the panel table. It has no layout, so it cannot be shown.
class UICarPuzzle final : public UIBase {};

}
