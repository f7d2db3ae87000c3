#pragma once

#include "behaviours/TamuCustomDecoratorBase.h"

namespace confetti {

class ParticleSystem;

/// A lamp, which a tap switches on and off. It keeps the state and tells the darkness of it, so a lamp of another kind
/// only says how it looks, and when it may be switched.
class ClickChangeLightIntensity_CB : public TamuCustomDecoratorBase {
public:
    using TamuCustomDecoratorBase::TamuCustomDecoratorBase;

    /// Whether it is lit.
    bool ShowState() const { return showState; }
    void SetShowState(bool lit);

protected:
    void AddEvent() override;
    void Init() override;

    /// Finds "target", if there is one, and all the particle systems.
    virtual void InitNodes();
    /// How it looks at first.
    virtual void InitLightState() { ShowLight(ShowState()); }
    /// How it looks when it has been switched.
    virtual void ChangeStat(bool lit) { ShowLight(lit); }
    virtual void ClickHandle() { SetShowState(!ShowState()); }

    /// Switches the two members below.
    void ShowLight(bool lit);

    Ref<Node> ChangeStatObj;
    std::vector<Ref<ParticleSystem>> psEffs;

private:
    bool showState = CustomBehaviourCfg.relatedIntVal == 1;
};

}
