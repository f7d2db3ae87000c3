/*
 * Puts a LineItem on each of the four tubes and counts those that report themselves finished. An
 * item turns its line by the finger's movement, and compares it with the direction from the line
 * to its "pos" node. On a match it swaps the line for the finished picture and sends LINE_FINISH,
 * which the panel listens to.
 */
#include "screens/UILine.h"

#include "engine/render/Camera.h"
#include "framework/events/GameEvents.h"
#include "framework/panels/GUIModule.h"
#include "framework/ui/PointerListeners.h"

#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

namespace confetti {
namespace {

constexpr int LineCount = 4;
/// How many degrees a pipe may be off.
constexpr float DIFFERENCE = 10;

/// One pipe, which turns with the finger around its middle.
class LineItem final : public Component {
public:
    void Awake() override
    {
        line = GetNode()->Need("line");
        pos = GetNode()->Need("pos");
        angle = AngleTo(pos->Position());
        UUIEventMultListener* listener = UUIEventMultListener::Get(line);
        listener->OnBeginDragWithData.Set(this, &LineItem::StartDrag);
        listener->OnDragWithData.Set(this, &LineItem::DragLine);
    }

private:
    float AngleTo(Vec2 point) const
    {
        const Vec2 way = point - Vec2(line->Position());
        return glm::degrees(std::atan2(way.y, way.x));
    }

    float FingerAngle(const PointerEvent& event) const
    {
        return AngleTo(Gui().UICamera()->ScreenToWorld(event.position));
    }

    void StartDrag(Node*, const PointerEvent& event) { lastAngle = FingerAngle(event); }

    void DragLine(Node*, const PointerEvent& event)
    {
        // The finger may still be dragging after the match, and without this the same pipe would
        // be counted again.
        if (!line->ActiveSelf())
            return;
        const float curAngle = FingerAngle(event);
        // Adding only the finger's movement keeps the line from jumping to the finger when it is
        // grabbed. The mod also absorbs the wrap of atan2: from 179 to -179 degrees is -358, so a
        // line at 90 gets -268, which becomes 92.
        const float turn = glm::mod(line->Angles().z + curAngle - std::exchange(lastAngle, curAngle), 360.f);
        line->SetAngles({0, 0, turn});
        // A pipe looks the same when turned by half, so for an angle of 30 both 35 and 215 leave 5
        // and match.
        if (std::fmod(std::abs(turn - angle), 180.f) > DIFFERENCE)
            return;
        GetNode()->Need("finish")->SetActive(true);
        line->SetActive(false);
        pos->SetActive(false);
        Dispatch(ZQGameEvent::LINE_FINISH, std::nullopt);
    }

    Ref<Node> line, pos;
    /// In degrees from the x axis: where it should point, and where the finger last was.
    float angle = 0, lastAngle = 0;
};

}

void UILine::OnInit()
{
    OnClick(GetNode()->Need("BG"), this, [this] { Close(); });
    for (int number = 1; number <= LineCount; ++number)
        GetNode()->Need("Tube" + std::to_string(number))->Add<LineItem>();
    Listen(ZQGameEvent::LINE_FINISH, this, [this] { ++connectCount; });
}

}
