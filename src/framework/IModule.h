#pragma once

#include "engine/core/Object.h"

namespace confetti {

/// One of the five parts of the application that MonoHandle makes and starts. A module lasts for the whole run.
class IModule : public Object {
public:
    virtual void Start() {}
    /// Every step; the advert and analytics modules get none.
    virtual void Update() {}
};

}
