#pragma once

#include "behaviours/TamuCustomDecoratorBase.h"

namespace confetti {

/// Keeps two groups of holders from being used at once, such as a sofa to lie on and the places to sit on it: while one
/// group holds something, the other takes nothing.
class MultiHolderSycnCtrl_CB final : public TamuCustomDecoratorBase {
public:
    using TamuCustomDecoratorBase::TamuCustomDecoratorBase;

private:
    struct Group {
        std::vector<Ref<ITamuUnit>> holders;
        /// It takes things.
        bool state = true;

        bool IsUsed() const;
        void SetHolderState(bool takesThings);
    };

    void AddEvent() override;
    void OnSceneLoadedHandle();
    /// False if the scene lacks one of them.
    bool Gather(Group& group, std::string_view unitIds) const;
    void Compare();

    Group groupA, groupB;
};

}
