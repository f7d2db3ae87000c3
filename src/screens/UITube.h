#pragma once

#include "engine/core/Routine.h"
#include "framework/panels/UIBase.h"

namespace confetti {

/// Under the wedding car's bonnet. Four tubes are each drawn from one end to the other, and that unlocks the car.
class UITube final : public UIBase {
public:
    void OnInit() override;
    void OnShow(const std::any& data) override;
    void OnClose() override;

private:
    void ConnectOver(Vec2 end);
    void PlayFlowEffAtPos(Vec2 position);

    Ref<Node> goStar, goSuccess;
    int connectCount = 0;
    RoutineHandle finishing;
};

}
