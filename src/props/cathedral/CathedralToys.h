#pragma once

#include "behaviours/TamuCustomDecoratorBase.h"
#include "engine/animation/Armature.h"
#include "props/common/ClickChangeLightIntensity_CB.h"

namespace confetti {

/// The curtain in the music corner, which a tap opens and closes. While it is closed, the shelves behind it are far
/// away with all that is on them, so that nothing there can be seen, taken or put down.
class CathedralCurtain_CB final : public TamuCustomDecoratorBase {
public:
    using TamuCustomDecoratorBase::TamuCustomDecoratorBase;

private:
    struct Shelf {
        Ref<Node> node;
        Vec3 home;
    };

    void AddEvent() override;

    void OnSceneLoadedHandle();
    void OnClickCurtainHandle();
    void SetOpen(bool open);

    Ref<Node> goOn = Need("on");
    Ref<Node> goOff = Need("off");
    std::vector<Shelf> RelatedUnits;
};

/// A banner that sways, and waves once when it is tapped.
class CathedralFlag_CB final : public TamuCustomDecoratorBase {
public:
    using TamuCustomDecoratorBase::TamuCustomDecoratorBase;

private:
    void AddEvent() override;
    void Init() override;
    Routine Wave();

    Ref<Armature> dbAnim = TrsTamu()->GetInChildren<Armature>();
    RoutineHandle waving;
};

/// The organ's pipes. A tap starts and stops the notes that rise from them.
class CathedralPipes_CB final : public TamuCustomDecoratorBase {
public:
    using TamuCustomDecoratorBase::TamuCustomDecoratorBase;

private:
    void AddEvent() override;
    void Init() override { SetEffState(false); }
    void SetEffState(bool playing);

    Ref<Node> goEff = Need("effs");
    bool effState = false;
};

/// A chandelier, which swings as it lights up or goes out, and takes no tap meanwhile.
class CathedralTopLight_CB final : public ClickChangeLightIntensity_CB {
public:
    using ClickChangeLightIntensity_CB::ClickChangeLightIntensity_CB;

private:
    /// In the order in which its row names them.
    enum Clip { Dark, LightUp, GoOut, Lit };

    void InitLightState() override;
    void ChangeStat(bool lit) override;
    void ClickHandle() override;

    Routine Switch(Clip transition, Clip rest);
    const std::string& NameOf(Clip clip) const { return CustomBehaviourCfg.relatedStrVals.at(clip); }

    Ref<Armature> dbAnim = TrsTamu()->GetInChildren<Armature>();
    RoutineHandle switching;
};

/// The floor under the altar. It moves with the altar, and is there only while that is up.
class CathedralFrontTableSyncPos_CB final : public TamuCustomDecoratorBase {
public:
    using TamuCustomDecoratorBase::TamuCustomDecoratorBase;

private:
    void AddEvent() override;
    Routine Follow(Ref<Node> targetNode);
};

}
