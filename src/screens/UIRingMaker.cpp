/*
 * Lets parts be dragged from two rows onto a ring, and passes the result on as an event. Each
 * RingItem handles its own drag and, when dropped on the ring, sends CHANGE_RING_ADDON with its
 * node's name and the picture to replace. The panel listens to that event, looks the name up in
 * TargetDict and changes the picture. OnShow sends the same event to put a random pair on the
 * ring. Each change also records the scene offset, so that confirming can send both sprites with
 * their offsets.
 */
#include "screens/UIRingMaker.h"

#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTweens.h"
#include "framework/GameConfig.h"
#include "framework/audio/AudioModule.h"
#include "framework/events/GameEvents.h"
#include "framework/ui/PointerListeners.h"
#include "screens/Pictures.h"
#include "services/AnalyticsModule.h"

#include <algorithm>

namespace confetti {
namespace {

constexpr const char* SpriteFolder = "images/atlases/ui/uiringmaker/uiringmaker/";
constexpr int PartsInRow = 6;
constexpr float TWEEN_ANIM_DURATION = 0.3f;
constexpr float REGENERATE_ANIM_DURATION = 0.6f;
constexpr float SparkleTime = 4;
constexpr float SmokeTime = 1;

struct RingPart {
    std::string_view key;
    const char* sprite;
    /// Of its sprite's pivot: on the panel's ring in pixels, and on the scene's in world units.
    Vec2 uiPosition, sceneOffset;
};

// The keys are also the names of the part nodes in the layout, so a renamed node needs its key
// changed too.
constexpr RingPart TargetDict[] = {
    {"a1", "Peishi_shoushi_24", {-49.1f, 156.5f}, {-0.049f, 0.268f}},
    {"a2", "Peishi_shoushi_25", {-59.7f, 121}, {-0.075f, 0.222f}},
    {"a3", "Peishi_shoushi_23", {-56.7f, 136.9f}, {-0.075f, 0.222f}},
    {"a4", "Peishi_shoushi_22", {-66.7f, 160.2f}, {-0.078f, 0.26f}},
    {"a5", "Peishi_shoushi_26", {-58.4f, 141.9f}, {-0.078f, 0.26f}},
    {"a6", "Peishi_shoushi_27", {-73.4f, 146.9f}, {-0.097f, 0.255f}},
    {"b1", "Peishi_shoushi_16", {-21.3f, 14.2f}, {-0.003f, 0.04f}},
    {"b2", "Peishi_shoushi_17", {-25.3f, 30.8f}, {-0.023f, 0.071f}},
    {"b3", "Peishi_shoushi_18", {1.9f, -5.5f}, {0.01f, -0.005f}},
    {"b4", "Peishi_shoushi_19", {-20.7f, 23.4f}, {-0.012f, 0.044f}},
    {"b5", "Peishi_shoushi_20", {-17, 23.4f}, {-0.012f, 0.044f}},
    {"b6", "Peishi_shoushi_21", {-8.8f, 6.9f}, {-0.004f, 0.036f}},
};

/// A part in its row, whose node is named by its key. The first finger on it owns it.
class RingItem final : public WithRect<> {
public:
    /// `place` is the picture on the ring that it replaces.
    void Init(Node* panel, Node* place)
    {
        UIRoot = panel;
        TriggerValidate = place;
        Parent = GetNode()->Parent();
        dragStartUIPos = GetRect().AnchoredPosition();

        UUIEventMultListener* listener = UUIEventMultListener::Get(GetNode());
        listener->OnBeginDragWithData.Set(this, &RingItem::OnBeginDrag);
        listener->OnDragWithData.Set(this, &RingItem::OnDragRing);
        listener->OnDragEndWithData.Set(this, &RingItem::OnEndDragRing);
    }

private:
    void OnBeginDrag(Node*, const PointerEvent& event)
    {
        // A finger that was already resting on it may start to move while it is on its way home.
        if (finger || homing.IsRunning())
            return;
        finger = event.pointerId;
        // While dragged, the part hangs from the panel itself, so that its local position can be
        // taken straight from the finger's place on the panel.
        GetNode()->SetParent(UIRoot);
    }

    void OnDragRing(Node*, const PointerEvent& event)
    {
        // A second finger on the same part has another id, and neither moves nor drops it.
        if (finger == event.pointerId)
            GetNode()->SetLocalXY(UIRoot->Get<RectTransform>()->ScreenToLocal(event.position));
    }

    void OnEndDragRing(Node*, const PointerEvent& event)
    {
        if (finger != event.pointerId)
            return;
        finger.reset();
        // The part returns to its row before it is placed, because dragStartUIPos was measured
        // there.
        GetNode()->SetParent(Parent);

        // The dragged part lies under the finger as well, so all hits are needed and not just the
        // topmost. The node looked for is the parent of both ring pictures, so a gem need not land
        // exactly on the old gem.
        const std::vector<Node*> hits = EventSystem::RaycastAll(event.position);
        if (std::ranges::count(hits, TriggerValidate->Parent()) > 0) {
            Dispatch(ZQGameEvent::CHANGE_RING_ADDON, {GetNode()->name, TriggerValidate});
            GetRect().SetAnchoredPosition(dragStartUIPos);
            // After a hit the part grows back in its row from nothing, as if a new one had been
            // made. After a miss it slides home.
            GetNode()->SetLocalScale(Vec3(0));
            homing = ScaleTo(this, GetNode(), Vec3(1), REGENERATE_ANIM_DURATION);
        } else {
            homing = AnchoredMoveTo(this, &GetRect(), dragStartUIPos, TWEEN_ANIM_DURATION);
        }
        // The part takes no touches until its tween completes, so a new drag cannot pull it away
        // halfway.
        SetTouchable(false);
        homing.OnComplete([this] { SetTouchable(true); });
    }

    void SetTouchable(bool touchable) { GetNode()->Get<Graphic>()->raycastTarget = touchable; }

    Ref<Node> UIRoot, Parent, TriggerValidate;
    Vec2 dragStartUIPos{0};
    std::optional<int> finger;
    Tween homing;
};

std::string RandomKey(const char* row)
{
    // The bound passed is 7, so that the sixth part can come up too.
    return row + std::to_string(Random::Range(1, PartsInRow + 1));
}

}

void UIRingMaker::OnInit()
{
    goFlow = GetNode()->Need("flow");
    goEff = GetNode()->Need("smoke_eff");
    InitAddon(gem, "addon1");
    InitAddon(setting, "addon2");
    OnClick(GetNode()->Need("btn_confirm"), this, [this] { OnConfirmBtnHandle(); });
    OnClick(GetNode()->Need("btn_close"), this, [this] { Close(); });
    Listen(ZQGameEvent::CHANGE_RING_ADDON, this, &UIRingMaker::UpdateRingAddonHandle);
}

void UIRingMaker::InitAddon(Addon& addon, const std::string& name)
{
    addon.image = GetNode()->Need<Image>("target/" + name);
    for (Node* part : GetNode()->Need(name)->Children())
        part->Add<RingItem>()->Init(GetNode(), addon.image->GetNode());
}

void UIRingMaker::OnShow(const std::any& data)
{
    UIBase::OnShow(data);
    AnalyticsModule::EnterRingMaker();
    // The opening pair goes through the same handler as a drop, and this flag keeps it from making
    // sounds and sparkles. It works because the events are handled before the flag is set again.
    ifEffect = false;
    Dispatch(ZQGameEvent::CHANGE_RING_ADDON, {RandomKey("a"), gem.image->GetNode()});
    Dispatch(ZQGameEvent::CHANGE_RING_ADDON, {RandomKey("b"), setting.image->GetNode()});
    ifEffect = true;
}

void UIRingMaker::UpdateRingAddonHandle(const std::string& key, Node* place)
{
    const RingPart* part = std::ranges::find(TargetDict, key, &RingPart::key);
    if (part == std::end(TargetDict))
        return;
    // The picture being replaced decides between gem and setting, not the letter in the key.
    const bool isGem = place == gem.image->GetNode();
    Addon& addon = isGem ? gem : setting;
    addon.sceneOffset = part->sceneOffset;

    ShowPicture(place, SpriteFolder + std::string(part->sprite));
    RectTransform& rect = addon.image->GetRect();
    // A sprite's pivot is in pixels and the rectangle's is a fraction, so (20, 30) on a 40 by 60
    // sprite becomes (0.5, 0.5). The table's positions are those of the pivot, so both must change
    // together when the sprite does.
    if (const SpritePtr& sprite = addon.image->GetSprite())
        rect.SetPivot(sprite->pivot / sprite->size);
    rect.SetAnchoredPosition(part->uiPosition);

    if (!ifEffect)
        return;
    if (isGem) {
        PlaySound(GameConfig::COMMON_UI_CLICK_AUDIO_ID);
        PlayEffect(*goFlow, place->Position(), SparkleTime);
    } else {
        PlayEffect(*goEff, place->Position(), SmokeTime);
    }
}

void UIRingMaker::PlayEffect(const Node& effect, Vec2 position, float seconds)
{
    // The node from the layout is only a template. Each change gets its own copy, so effects of
    // quick drops can overlap, and each copy removes itself when its time is up.
    Node* copy = effect.Clone(GetNode());
    copy->SetXY(position);
    copy->SetActive(true);
    After(copy, seconds, [copy] { copy->Destroy(); });
}

void UIRingMaker::OnConfirmBtnHandle()
{
    Dispatch(ZQGameEvent::GENERATE_CUSTOM_RING,
             {gem.image->GetSprite(), gem.sceneOffset, setting.image->GetSprite(), setting.sceneOffset});
    Close();
}

}
