/*
 * Runs timed rounds in which a dragged hammer hits rats. A button tap starts PlayRound, which
 * starts PopRats beside it and waits out the game time, while drag events move the hammer and now
 * and then call Strike. A strike kicks at most one rat and adds a point. EndRound stops both
 * routines, brings the machine to rest and announces a score of 10 or more. The lights are hidden
 * during a round, and RunLights waits for as long as they are.
 */
#include "props/ready-room/WhacAMole_CB.h"

#include "engine/animation/Armature.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "framework/GameConfig.h"
#include "services/AnalyticsModule.h"

#include <algorithm>

namespace confetti {
namespace {

constexpr int SCORE_THRESHOULD = 10;
constexpr float TOTAL_GAME_TIME = 15;
/// The hammer strikes in every so many steps.
constexpr int CHECK_RATE = 10;
constexpr float RAT_VALID_RANGE = 1.3f;
constexpr float LIGHT_CHANGE_DELTA = 2;
constexpr std::size_t LightColours = 4;
/// The least and the most seconds between two rats.
constexpr Vec2 RandomGenDelta{0.5f, 1.5f};

constexpr int HammerSound = 22004;
constexpr int HitAudioIds[] = {22005, 22006};

constexpr const char* IDLE_ANIM_NAME = "idle";
constexpr const char* BTN_PRESS_ANIM_NAME = "press";
constexpr const char* HEART_BUBBLE_ANIM_NAME = "bubble";
constexpr const char* HANDLE_R_KICK_ANIM_NAME = "rkick";
constexpr const char* HANDLE_L_KICK_ANIM_NAME = "lkick";

}

/// One rat in its hole. It can be hit once each time, between the two events of its clip.
class WhacAMole_CB::RatItem final : public Object {
public:
    explicit RatItem(Node* node) : Root(node), dbRat(node->GetInChildren<Armature>())
    {
        // The begin event raises the flag and any other event of the armature lowers it. After a
        // kick it stays down until Hide clears ifKicked.
        dbRat->Event.Add(this, [this](const std::string& name) { up = !ifKicked && name == SHOWN_BEGIN_EVENT; });
        Hide();
    }

    Vec2 Position() const { return Root->Position(); }
    // A kicked rat still counts as out until its reel has ended, so PopRats does not pick it
    // before then.
    bool IsHidden() const { return !outing.IsRunning(); }
    bool IsUp() const { return up; }

    void Pop() { outing = StartRoutine(this, PlayAndHide(RAT_SHOW_ANIM)); }

    void Kick()
    {
        // Cleared at once, before the delayed sound and smoke, so that the next strike cannot
        // score the same rat twice. The showing routine is stopped because it too ends in Hide,
        // which would cut the reel short.
        up = false;
        ifKicked = true;
        outing.Stop();
        outing = StartRoutine(this, Reel());
    }

    void Hide()
    {
        up = ifKicked = false;
        outing.Stop();
        dbRat->Hold(RAT_SHOW_ANIM);
    }

private:
    static constexpr const char* RAT_SHOW_ANIM = "chu";
    static constexpr const char* RAT_KICKED_ANIM = "da";
    static constexpr const char* SHOWN_BEGIN_EVENT = "shown_start";
    static constexpr float HammerFallTime = 0.1f;
    static constexpr float SmokeSize = 0.75f;

    Routine Reel()
    {
        co_await Seconds(HammerFallTime);
        PlaySound(Random::Pick(HitAudioIds));
        PlaySmokeEffAtPos(Position(), SmokeSize);
        co_await PlayAndHide(RAT_KICKED_ANIM);
    }

    Routine PlayAndHide(const char* clip)
    {
        dbRat->Play(clip, 1);
        co_await dbRat->Finished(clip);
        Hide();
    }

    Ref<Node> Root;
    Ref<Armature> dbRat;
    RoutineHandle outing;
    bool up = false, ifKicked = false;
};

WhacAMole_CB::WhacAMole_CB(BehaviourArgs& args) : TamuCustomDecoratorBase(args)
{
    // Rats are held by pointer because their event handlers and routines keep their addresses,
    // which must not change as the vector grows.
    for (Node* child : Need("rats")->Children())
        if (child->name.starts_with("rat"))
            AllRat.push_back(std::make_unique<RatItem>(child));
}

// Defined here, where RatItem is complete: the header only declares it, and unique_ptr needs the
// whole type to delete one.
WhacAMole_CB::~WhacAMole_CB() = default;

void WhacAMole_CB::AddEvent()
{
    OnOwnTap(Need<Collider2D>("btn"), &WhacAMole_CB::OnButtonTapped);
    OnOwnDragStart(&WhacAMole_CB::PickUpHammer);
    OnOwnDrag(&WhacAMole_CB::SwingHammer);
    OnOwnDragEnd(&WhacAMole_CB::PutHammerBack);
}

void WhacAMole_CB::Init()
{
    ShowAtRest();
    SetScore(0);
    Run(RunLights());
}

void WhacAMole_CB::StateReset()
{
    TamuCustomDecoratorBase::StateReset();
    EndRound();
}

/// One more order is kept above the machine, for the hammer in the hand.
void WhacAMole_CB::ReOrder(int baseOrder, bool ifSaveOrder)
{
    TamuCustomDecoratorBase::ReOrder(baseOrder, ifSaveOrder);
    if (ifSaveOrder)
        SetRenderOrder({RenderOrder().OrderMin, RenderOrder().OrderMax + 1});
    // Read after the base class has reordered the parts, as the order to go back to when the
    // hammer is put down. LayHammer then lifts the handle again if a finger holds it, so that a
    // reorder in mid-drag does not leave it among the other parts.
    handleOriginOrder = spHandle->SortingOrder();
    LayHammer();
}

void WhacAMole_CB::OnButtonTapped()
{
    amtBtn->SetTrigger(BTN_PRESS_ANIM_NAME);
    // A tap during a round still presses the button, but neither restarts the clock nor clears the
    // score.
    if (!round.IsRunning())
        round = Run(PlayRound());
}

Routine WhacAMole_CB::PlayRound()
{
    trsLights->SetActive(false);
    SetScore(0);
    amtHeart->SetTrigger(HEART_BUBBLE_ANIM_NAME);
    popping = Run(PopRats());

    co_await Seconds(TOTAL_GAME_TIME);
    EndRound();
}

Routine WhacAMole_CB::PopRats()
{
    while (true) {
        co_await Seconds(Random::Range(RandomGenDelta.x, RandomGenDelta.y));
        std::vector<RatItem*> hidden;
        for (const auto& rat : AllRat)
            if (rat->IsHidden())
                hidden.push_back(rat.get());
        // When every rat is out, this turn passes and a new wait begins.
        if (!hidden.empty())
            Random::Pick(hidden)->Pop();
    }
}

void WhacAMole_CB::EndRound()
{
    round.Stop();
    popping.Stop();
    AnalyticsModule::Readyroom_WhacamolePlayTimes();
    ShowAtRest();
    if (CurScore >= SCORE_THRESHOULD)
        Dispatch(ZQGameEvent::WhAC_A_MOLE_GAME_FINISHED);
}

void WhacAMole_CB::ShowAtRest()
{
    for (Animator* part : {amtBtn.Get(), amtHandle.Get(), amtHeart.Get()})
        part->SetTrigger(IDLE_ANIM_NAME);
    trsLights->SetActive(true);
    for (const auto& rat : AllRat)
        rat->Hide();
}

void WhacAMole_CB::SetScore(int score)
{
    CurScore = score;
    txtNum->text = std::to_string(score);
}

void WhacAMole_CB::PickUpHammer(const TamuGesture& gesture)
{
    // The first finger keeps the hammer until it lets go, and a drag that starts elsewhere on the
    // machine does not take it.
    if (grip || !gesture.Holds(trsHandle->Get<Collider2D>()))
        return;
    grip = Grip{gesture.FingerIndex, gesture.WorldPos};
    LayHammer();
}

void WhacAMole_CB::SwingHammer(const TamuGesture& gesture)
{
    if (!grip || grip->finger != gesture.FingerIndex)
        return;
    // The handle moves by the finger's travel, not to the finger, so it does not jump to be
    // centred on it. A grip at (2, 1) dragged to (5, 3) puts it at home plus (3, 2), plus the
    // common drag offset.
    trsHandle->SetLocalPosition(handleHome + Vec3(gesture.WorldPos - grip->start, 0) +
                                GameConfig::COMMON_ITEM_DRAG_OFFSET);
    // A drag on frame 120 can strike, while one on frame 125 just moves the hammer.
    if (Time::Frame() % CHECK_RATE == 0 && round.IsRunning())
        Strike();
}

void WhacAMole_CB::PutHammerBack(const TamuGesture& gesture)
{
    if (!grip || grip->finger != gesture.FingerIndex)
        return;
    grip.reset();
    trsHandle->SetLocalPosition(handleHome);
    LayHammer();
}

void WhacAMole_CB::LayHammer()
{
    spHandle->SetSortingOrder(grip ? RenderOrder().OrderMax : handleOriginOrder);
}

void WhacAMole_CB::Strike()
{
    const Vec2 hammer = trsHandle->Position();
    for (const auto& rat : AllRat) {
        // The first rat in list order that is up and in range takes the hit, even if another is
        // nearer. A distance of exactly 1.3 is a miss.
        if (!rat->IsUp() || glm::distance(rat->Position(), hammer) >= RAT_VALID_RANGE)
            continue;
        rat->Kick();
        PlaySound(HammerSound);
        amtHandle->SetTrigger(rat->Position().x > hammer.x ? HANDLE_R_KICK_ANIM_NAME : HANDLE_L_KICK_ANIM_NAME);
        return SetScore(CurScore + 1);
    }
}

/// Each light goes through the colours of the first four.
Routine WhacAMole_CB::RunLights()
{
    std::vector<SpritePtr> palette;
    for (const SpriteRenderer* light : trsLights->GetAllInChildren<SpriteRenderer>())
        if (palette.size() < LightColours)
            palette.push_back(light->sprite);

    while (true) {
        co_await Seconds(LIGHT_CHANGE_DELTA);
        co_await Until([this] { return trsLights->ActiveSelf(); });
        for (SpriteRenderer* light : trsLights->GetAllInChildren<SpriteRenderer>()) {
            // With four colours, a light at index 3 gets 4, which is past the end and wraps to 0.
            // A sprite that is not in the palette gets 5 and also goes to the first colour.
            const auto next = static_cast<std::size_t>(std::ranges::find(palette, light->sprite) - palette.begin()) + 1;
            light->sprite = palette[next < palette.size() ? next : 0];
        }
    }
}

}
