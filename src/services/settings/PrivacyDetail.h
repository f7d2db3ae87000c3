#pragma once

#include "framework/startup/YomriPrivacy.h"

namespace confetti {

/// The privacy notice of a first run, in the layout ui/settings/privacy. Declining it ends the game.
class PrivacyDetail final : public Component, public IPrivacyDetail {
public:
    void Show() override;
    void Awake() override;

private:
    void Accept();
};

}
