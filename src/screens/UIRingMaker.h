#pragma once

#include "engine/ui/Graphic.h"
#include "framework/panels/UIBase.h"

namespace confetti {

/// A gem and a setting are dragged onto a ring, as often as the child likes. Confirming hands it to the ring table.
class UIRingMaker final : public UIBase {
public:
    void OnInit() override;
    void OnShow(const std::any& data) override;

private:
    /// The gem or the setting on the ring.
    struct Addon {
        Ref<Image> image;
        /// Where it goes on the ring in the scene.
        Vec2 sceneOffset{0};
    };

    void InitAddon(Addon& addon, const std::string& name);
    void UpdateRingAddonHandle(const std::string& key, Node* place);
    void PlayEffect(const Node& effect, Vec2 position, float seconds);
    void OnConfirmBtnHandle();

    Addon gem, setting;
    Ref<Node> goFlow, goEff;
    bool ifEffect = false;
};

}
