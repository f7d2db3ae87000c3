#pragma once

#include "engine/core/Object.h"

#include <functional>
#include <vector>

namespace confetti {

/// Calls that are put off and cannot be taken back, though one whose owner is gone is dropped. Those that fall due
/// together run in the order in which they were queued, frame waits before seconds waits.
class WaitHandle final : public Object {
public:
    WaitHandle();
    static WaitHandle& Instance();

    static void StartAfterFrames(const Object* owner, int frames, std::function<void()> action);
    static void StartAfterSeconds(const Object* owner, float seconds, std::function<void()> action);

private:
    struct DWaitData {
        Ref<const Object> owner;
        int dueFrame;
        std::function<void()> finishHandle;
    };

    void Update();
    static void RunDue(std::vector<DWaitData>& waits);

    std::vector<DWaitData> AllFrameWaits, AllSecondsWaits;
};

}
