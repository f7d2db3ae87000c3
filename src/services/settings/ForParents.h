#pragma once

#include "engine/core/Component.h"

namespace confetti {

/// The page that tells parents about the game and how to reach its maker.
class ForParents final : public Component {
public:
    static constexpr const char* Layout = "cp/forParents";

    void Show();
    void Awake() override;
};

}
