#pragma once

#include "engine/sdk/NativePlugins.h"

namespace confetti {

/// A card with a row of buttons, in place of a system's alert.
void ShowStandInAlert(const std::string& title, const std::string& message, const std::vector<std::string>& buttons,
                      AlertHandler tapped = {});

/// The consent form of a place whose law asks a grown-up before adverts: a cross or a tick.
void ShowStandInConsentForm(std::function<void(bool consented)> answered);

/// The stand-ins that only show prompts: the utility and alert plugins, and the account SDK.
void ProvideStandInPrompts();

}
