#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace confetti {

/// The gear, and the menu for parents that unfolds from it. A layout may give `direction`: up, down, left or right.
class SettingUI final : public Component {
public:
    enum class ExpandDirection { Up, Down, Left, Right };

    /// Turns the menu about the gear; its entries stay upright.
    void ChangeDirection(ExpandDirection direction);

    void Load(const Data& data) override;
    void Awake() override;
    void Start() override;

private:
    void OnGear();
    void OnContact();
    void OnPress(int finger, Vec2 position);

    ExpandDirection expandDirection = ExpandDirection::Down;
    Ref<Node> btnSetting, menuObj, contactView;
};

}
