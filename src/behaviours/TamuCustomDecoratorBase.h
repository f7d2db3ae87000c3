#pragma once

#include "interact/TamuBehaviourDecoratorBase.h"

namespace confetti {

/// The base of every toy, lamp and set piece of a puzzle.
class TamuCustomDecoratorBase : public TamuBehaviourDecoratorBase {
public:
    explicit TamuCustomDecoratorBase(BehaviourArgs& args);

    const ECustomType CustomType;
    const tamuCustomBehaviourItem& CustomBehaviourCfg;
};

}
