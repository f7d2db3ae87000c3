/*
 * Shows the room panel over the running game and checks two things: the strip of dolls, whose rows
 * are pulled and dropped with finger 0, and the flag that lets voice lines play. Scenes are
 * changed under the open panel to see both follow.
 */
#include "engine/input/Fingers.h"
#include "engine/ui/RectTransform.h"
#include "framework/GameCore.h"
#include "framework/panels/GUIModule.h"
#include "interact/AbsTamuScene.h"
#include "interact/TamuInteractManager.h"
#include "screens/Places.h"
#include "screens/hud/UITamuInteract.h"
#include "support/GameTest.h"

#include <glm/common.hpp>

namespace confetti {
namespace {

class HudTest : public GameTest {
protected:
    /// The fixture scenes, which have no voice line.
    static constexpr int Playroom = 19, Porch = 18;

    void SetUp() override
    {
        Restart();
        hud = Gui().ShowPanel(UIPanelID::TamuInteract, UITamuInteract::DTamuInteract{Playroom})->GetNode();
    }

    // Null when the doll is not in the strip, which the tests use to ask whether it is there.
    Node* Row(const std::string& doll) const { return hud->Find("b/roles/content/" + doll); }
    Vec2 PlaceOf(const std::string& doll) const { return Row(doll)->Get<RectTransform>()->LocalToScreen({0, 0}); }

    /// Leaves finger 0 down.
    void Pull(const std::string& doll, Vec2 movement)
    {
        // Rounded to whole pixels, so that pulls as close as 20 and 21 pixels keep their
        // difference.
        const Vec2 start = glm::round(PlaceOf(doll));
        Fingers::Get().Down(0, start);
        Step();
        Fingers::Get().Move(0, start + movement);
        Wait(0.5f);
    }

    void LetGo(Vec2 position)
    {
        Fingers::Get().Up(0, position);
        Wait(0.5f);
    }

    Ref<Node> hud;
};

TEST_F(HudTest, ASteepPullHaulsADollOutAndItGoesBackInWhereItIsLetGo)
{
    Tap(hud->Find("b/btn_switch"));
    Wait(0.5f);
    // A pull of 20 up for 10 across is not steep enough, 21 for 10 is, and one straight down never
    // hauls.
    for (const auto& [movement, hauls] : {std::pair{Vec2(10, 20), false}, {{0, -20}, false}, {{-10, 21}, true}}) {
        Pull("otto", movement);
        EXPECT_NE(Row("otto")->Find("niche")->ActiveSelf(), hauls) << movement.x << ',' << movement.y;
        if (!hauls)
            LetGo(Fingers::Get().Position(0));
    }

    // Let go just right of jun, otto lands between jun and milo, one row's width from each.
    LetGo(PlaceOf("jun") + Vec2(10, 0));
    EXPECT_NEAR(PlaceOf("otto").x - PlaceOf("jun").x, 271.9f, 0.1f);
    EXPECT_NEAR(PlaceOf("milo").x - PlaceOf("otto").x, 271.9f, 0.1f);
}

TEST_F(HudTest, OnlyAWelcomeThatIsSungHoldsOtherVoiceLinesBack)
{
    EXPECT_TRUE(MonoHandle::Instance().IfCheckingAudio);

    Interact().ChangeToScene(SceneId::Cathedral);
    EXPECT_FALSE(MonoHandle::Instance().IfCheckingAudio);
    WaitUntil([] { return MonoHandle::Instance().IfCheckingAudio; });

    // The welcome has been sung by now, so this entry leaves the flag up.
    Interact().ChangeToScene(SceneId::Cathedral);
    EXPECT_TRUE(MonoHandle::Instance().IfCheckingAudio);
}

TEST_F(HudTest, ADollWhosePlaceIsGoneStaysInTheStrip)
{
    const AbsTamuScene& playroom = *Interact().CurScene();
    ASSERT_FALSE(Row("rosie"));
    Interact().ChangeToScene(Porch);
    ASSERT_TRUE(Row("rosie"));

    // Removes the first place for a doll while the playroom is parked, so rosie has nowhere to
    // return to.
    Interact().DisposeUnit(playroom.SceneRolePosDict.front().ContainerIndex);
    Interact().ChangeToScene(Playroom);
    EXPECT_TRUE(Row("rosie"));
}

}
}
