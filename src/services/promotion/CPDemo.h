#pragma once

#include "engine/core/Component.h"

namespace confetti {

/// Three buttons for trying the feeds and their pages by hand, in the layout ui/promotion/demo. No screen shows it.
class CPDemo final : public Component {
public:
    void OnPrivacyComplete();
    void Start() override;
};

}
