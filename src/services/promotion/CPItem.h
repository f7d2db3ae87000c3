#pragma once

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "services/promotion/Feeds.h"

namespace confetti {

/// One app's button in the start page's row or the detail page's list.
class CPItem final : public Component {
public:
    /// Adds a copy of the template to the container, which has a layout, for each app.
    static void Fill(Node* container, const Node* itemTpl, const std::vector<GameItem>& apps, bool isStartPageItem);

    void SetInfo(GameItem info, bool onStartPage);

    void Start() override;
    void Update() override;

private:
    void AskForIcon();
    void LetGoOfIcon();
    void OnClick() const;

    GameItem app;
    bool isStartPageItem = false;
    /// The icon has been asked for, and is shown or on its way.
    bool handled = false;
    /// What the item shows without its icon.
    SpritePtr laidOut;
};

}
