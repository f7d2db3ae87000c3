/*
 * Polls two groups of holders and switches off the colliders of the empty one while the other
 * holds something. The groups are gathered at the first entry, when the holders can be looked up.
 * Each group's state remembers what was last set, so colliders are touched only when something
 * changes.
 */
#include "props/common/MultiHolderSycnCtrl_CB.h"

#include "engine/core/Time.h"
#include "framework/Extensions.h"
#include "framework/timing/KelvoHelper.h"
#include "interact/UnitDict.h"

namespace confetti {
namespace {

constexpr int CHECK_RATE = 10;

}

void MultiHolderSycnCtrl_CB::AddEvent()
{
    OnFirstEntry(&MultiHolderSycnCtrl_CB::OnSceneLoadedHandle);
}

void MultiHolderSycnCtrl_CB::OnSceneLoadedHandle()
{
    const std::vector<std::string>& lists = CustomBehaviourCfg.relatedStrVals;
    // If a list or a holder is missing, the comparison never starts and the colliders stay as they
    // are.
    if (lists.size() >= 2 && Gather(groupA, lists[0]) && Gather(groupB, lists[1]))
        EveryFrame(this, &MultiHolderSycnCtrl_CB::Compare);
}

bool MultiHolderSycnCtrl_CB::Gather(Group& group, std::string_view unitIds) const
{
    for (const std::string_view id : Split(unitIds, ';')) {
        ITamuUnit* holder = Neighbour(ParseInt(id));
        if (!holder)
            return false;
        group.holders.emplace_back(holder);
    }
    // A group that already holds something counts as closed, though its colliders have not been
    // touched.
    group.state = !group.IsUsed();
    return true;
}

void MultiHolderSycnCtrl_CB::Compare()
{
    if (Time::Frame() % CHECK_RATE != 0)
        return;
    const bool a = groupA.IsUsed();
    const bool b = groupB.IsUsed();
    // If both groups hold something, no branch applies and nothing changes.
    if (b && !a && groupA.state) {
        groupA.SetHolderState(false);
    } else if (a && !b && groupB.state) {
        // Once A is used, B closes; when A is empty again, the next check opens both.
        groupB.SetHolderState(false);
    } else if (!a && !b && !(groupA.state && groupB.state)) {
        groupA.SetHolderState(true);
        groupB.SetHolderState(true);
    }
}

bool MultiHolderSycnCtrl_CB::Group::IsUsed() const
{
    // A holder whose reference is null counts as empty.
    return std::ranges::any_of(holders,
                               [](const ITamuUnit* holder) { return holder && !holder->ContainedUnits().Empty(); });
}

void MultiHolderSycnCtrl_CB::Group::SetHolderState(bool takesThings)
{
    state = takesThings;
    for (const ITamuUnit* holder : holders)
        if (holder)
            for (Collider2D* collider : holder->AllColliders())
                collider->SetEnabled(takesThings);
}

}
