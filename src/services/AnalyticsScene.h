#pragma once

#include "engine/core/Component.h"

namespace confetti {

/// Counts touches in the current scene's click areas: the polygons on its backdrop's root, by their order there.
class AnalyticsScene : public Component {
public:
    /// The scenes that have click areas.
    enum SceneId { Lawn = 12, Readyroom = 13, Hotel = 14, Makeuproom = 15, Seashore = 16 };

    /// A new node with that scene's counter, or null if it has none.
    static Node* CreateFor(int sceneId);

    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual void SceneClickHandle(int area) = 0;
};

}
