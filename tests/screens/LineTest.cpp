/*
 * Turns the four pipes of the panel with a finger, one after the other, and checks that each locks
 * and is counted before the cross closes the panel.
 */
#include "engine/input/Fingers.h"
#include "engine/render/Camera.h"
#include "framework/panels/GUIModule.h"
#include "screens/UILine.h"
#include "support/GameTest.h"

#include <glm/trigonometric.hpp>

namespace confetti {
namespace {

class LineTest : public GameTest {
protected:
    /// Takes a pipe by one end, and turns it that many degrees anticlockwise.
    void Turn(const Node& line, int degrees)
    {
        const Vec2 middle = Gui().UICamera()->WorldToScreen(line.Position());
        // Keeps the angle from before the drag, since the pipe turns along and reading it anew
        // would add each step twice.
        const auto end = [&, from = line.Angles().z](int turned) {
            const float angle = glm::radians(from + static_cast<float>(turned));
            return middle + 120.f * Vec2(std::cos(angle), std::sin(angle));
        };
        Fingers::Get().Down(0, end(0));
        // Goes round in steps of 5 degrees, because a jump of 360 would end where it began.
        for (int turned = 0; turned <= degrees; turned += 5) {
            Fingers::Get().Move(0, end(turned));
            Step();
        }
        Fingers::Get().Up(0, end(degrees));
        Step();
    }
};

TEST_F(LineTest, EachPipeLocksWhenItIsTurnedIntoPlace)
{
    const Ref<UILine> panel = dynamic_cast<UILine*>(Gui().ShowPanel(UIPanelID::Line));
    ASSERT_TRUE(panel);
    Step();
    for (int number = 1; number <= 4; ++number) {
        Node* item = panel->GetNode()->Need("Tube" + std::to_string(number));
        Turn(*item->Need("line"), 25);
        EXPECT_FALSE(item->Need("finish")->ActiveSelf()) << number;
        // A full turn passes every angle, so the right one need not be known here.
        Turn(*item->Need("line"), 360);
        EXPECT_TRUE(item->Need("finish")->ActiveSelf()) << number;
        EXPECT_FALSE(item->Need("line")->ActiveSelf()) << number;
        EXPECT_EQ(panel->connectCount, number);
    }
    Tap(panel->GetNode()->Need("cross"));
    // The reference turns empty once the panel is gone.
    EXPECT_FALSE(panel);
}

}
}
