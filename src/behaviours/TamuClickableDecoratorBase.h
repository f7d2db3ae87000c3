#pragma once

#include "interact/TamuBehaviourDecoratorBase.h"

namespace confetti {

/// The base of a kind of behaviour that has no class yet: all that answers a tap is a custom behaviour.
class TamuClickableDecoratorBase : public TamuBehaviourDecoratorBase {
public:
    explicit TamuClickableDecoratorBase(BehaviourArgs& args);

    /// Hears every click, on whatever unit.
    virtual void OnClickInvoke(TamuGesture& gesture) = 0;

    const EClickableType ClickableType;
    const tamuClickableBehaviourItem& ClickableBehaveCfg;
};

}
