/*
 * Lets the player draw four tubes from end to end and records the win when the panel closes. Each
 * TubeItem handles its own dragging and, once joined, dispatches LINE_FINISH with the position it
 * reached. The panel only counts those events. The fourth one shows the success picture and starts
 * a timer that calls Close. The puzzle is marked done in OnClose, so the timer and the back button
 * lead to the same result.
 */
#include "screens/UITube.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "framework/AssetbundleModule.h"
#include "framework/GameConfig.h"
#include "framework/audio/AudioModule.h"
#include "framework/events/GameEvents.h"
#include "framework/panels/GUIModule.h"
#include "framework/saves/PuzzleManager.h"
#include "framework/ui/PointerListeners.h"

namespace confetti {
namespace {

constexpr int TubeCount = 4;
constexpr const char* TexturePrefix = "images/ui/uitube/Ceshi_lianxian_";
constexpr int FirstTexture = 9;
constexpr int JoinedSound = 22009;
constexpr float StarTime = 4;
constexpr float SuccessTime = 6;

/// The points in each half of a tube's curve.
constexpr int VTS = 30;
/// How near a finger must come to the other end, and how thick a tube is, in world units.
constexpr float DIS = 0.3f;
constexpr float LINEWITH = 0.2f;
/// Just above the pop-ups' canvas.
constexpr int LineOrder = 1501;

/// An S that leaves and arrives level.
std::vector<Vec2> Curve(Vec2 start, Vec2 end)
{
    std::vector<Vec2> points;
    const auto addHalf = [&points](Vec2 from, Vec2 corner, Vec2 to) {
        // t stops at 29/30, so a half leaves out its own last point. The second half supplies the
        // middle and the end is pushed separately: 30 + 30 + 1 = 61 points, with the joint written
        // once.
        for (int i = 0; i < VTS; ++i) {
            const float t = static_cast<float>(i) / VTS;
            points.push_back((1 - t) * (1 - t) * from + 2 * t * (1 - t) * corner + t * t * to);
        }
    };
    const Vec2 middle = (start + end) / 2.f;
    // Each corner has the height of its outer end and the x of the middle. From (0, 0) to (4, 2)
    // the corners are (2, 0) and (2, 2), and the halves meet at (2, 1).
    addHalf(start, {middle.x, start.y}, middle);
    addHalf(middle, {middle.x, end.y}, end);
    points.push_back(end);
    return points;
}

/// One tube, which can be pulled out of either end. The first finger on it owns it.
class TubeItem final : public Component {
public:
    void Init(SpritePtr texture)
    {
        Node* node = Node::Create("lineRender", GetNode()->Parent());
        node->layer = Layer::UI;
        line = node->Add<LineRenderer>();
        line->sprite = std::move(texture);
        line->width = LINEWITH;
        line->SetSortingLayer(SortingLayers::PopUp);
        line->SetSortingOrder(LineOrder);
        AddHandle("line", "line/point", "head/point");
        AddHandle("headline", "head/point", "line/point");
    }

private:
    // `from` stays fixed and `to` is the point to reach. Which is which depends on the handle that
    // was grabbed.
    struct Pull {
        int finger;
        Ref<Node> from, to;
    };

    void AddHandle(const char* handle, const char* from, const char* to)
    {
        UUIEventMultListener* listener = UUIEventMultListener::Get(GetNode()->Need(handle));
        listener->OnBeginDragWithData.Set(this, [this, from, to](Node*, const PointerEvent& event) {
            // A joined tube cannot be pulled again, so it sends LINE_FINISH once. The panel's
            // count relies on that.
            if (!pull && !connected)
                pull = Pull{event.pointerId, GetNode()->Need(from), GetNode()->Need(to)};
        });
        listener->OnDragWithData.Set(this, &TubeItem::DragMove);
        listener->OnDragEndWithData.Set(this, &TubeItem::DragEnd);
    }

    bool IsPulledBy(const PointerEvent& event) const { return pull && pull->finger == event.pointerId; }

    void DragMove(Node*, const PointerEvent& event)
    {
        if (!IsPulledBy(event))
            return;
        const Vec2 finger = Gui().UICamera()->ScreenToWorld(event.position);
        const Vec2 end = pull->to->Position();
        // Within reach the curve is drawn to the end itself, not to the finger, so a joined tube
        // shows no gap.
        connected = glm::distance(finger, end) < DIS;
        line->points = Curve(pull->from->Position(), connected ? end : finger);
        if (connected) {
            // From here on the finger fails IsPulledBy. Otherwise its DragEnd would still come
            // through and erase the joined line.
            pull.reset();
            Dispatch(ZQGameEvent::LINE_FINISH, end);
        }
    }

    void DragEnd(Node*, const PointerEvent& event)
    {
        if (!IsPulledBy(event))
            return;
        pull.reset();
        // Only a pull that did not join gets this far, so the unfinished tube vanishes and can be
        // started anew.
        line->points.clear();
    }

    Ref<LineRenderer> line;
    std::optional<Pull> pull;
    bool connected = false;
};

}

void UITube::OnInit()
{
    for (int i = 0; i < TubeCount; ++i) {
        auto* tube = GetNode()->Need("Tube" + std::to_string(i + 1))->Add<TubeItem>();
        // Tube1 to Tube4 take the textures 9 to 12.
        tube->Init(AssetbundleModule::LoadAsset<Sprite>(TexturePrefix + std::to_string(FirstTexture + i)));
    }
    goStar = GetNode()->Need("star_eff");
    goStar->SetActive(false);
    goSuccess = GetNode()->Need("chenggong");
    goSuccess->SetActive(false);
    OnClick(GetNode()->Need("btn_back"), this, [this] { Close(); });
    Listen(ZQGameEvent::LINE_FINISH, this, [this](const std::optional<Vec2>& end) {
        if (end)
            ConnectOver(*end);
    });
}

void UITube::OnShow(const std::any& data)
{
    UIBase::OnShow(data);
    // Keeps the role strip from shutting by itself while this panel is open. OnClose sends the
    // matching true.
    Dispatch(EGameEvent::ROLE_PANEL_AUTO_HIDE_STATE, false);
}

/// A win counts however the panel is closed, also by a child who does not wait for the success picture to end.
void UITube::OnClose()
{
    UIBase::OnClose();
    // After a win the back button can come before the timer, which would then call Close a second
    // time.
    finishing.Stop();
    if (connectCount >= TubeCount) {
        Puzzles().SetDone(EPuzzleEvent::READYROOM_CAR_UNLOCKED);
        Dispatch(ZQGameEvent::TRIGGER_UNLOCK_READYROOM_CAR);
    }
    Dispatch(EGameEvent::ROLE_PANEL_AUTO_HIDE_STATE, true);
}

void UITube::ConnectOver(Vec2 end)
{
    PlayFlowEffAtPos(end);
    PlaySound(JoinedSound);
    if (++connectCount == TubeCount) {
        goSuccess->SetActive(true);
        finishing = After(this, SuccessTime, [this] { Close(); });
    }
}

void UITube::PlayFlowEffAtPos(Vec2 position)
{
    PlaySound(GameConfig::COMMON_UI_CLICK_AUDIO_ID);
    // The star in the layout stays hidden as a template. Each join gets its own copy, so two quick
    // joins do not cut each other short.
    Node* star = goStar->Clone(GetNode());
    star->SetXY(position);
    star->SetActive(true);
    After(star, StarTime, [star] { star->Destroy(); });
}

}
