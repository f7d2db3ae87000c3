#pragma once

#include "engine/core/Component.h"

#include <functional>
#include <string>
#include <vector>

namespace confetti {

namespace MyAlert {

/// Shows the system's alert: the title, the message and a text for each button. The callback gets the index of the
/// button that was tapped, and never runs if no alert can be shown.
void ShowAlertDialog(const std::vector<std::string>& strings, std::function<void(int)> callBack = {});

}

/// Offers the game's update.
class GetNewVersion final : public Component {
public:
    void RemindUpdate();
};

}
