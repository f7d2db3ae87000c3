/*
 * Connects a doll or mannequin view to the body that draws it. SetClothes hands an outfit's
 * pictures to ShowClothes, which each kind of view carries out its own way, and then stores the
 * outfit's view under the body. A doll can also be hung up by events, which pose it before it is
 * moved.
 */
#include "interact/views/TamuRoleView.h"

#include "engine/core/Resources.h"
#include "framework/Extensions.h"
#include "framework/events/GameEvents.h"
#include "interact/views/PlainViews.h"

namespace confetti {

// A mannequin is built through the other constructor and gets none of these listeners, so
// DollBody() is not null inside them.
TamuRoleView::TamuRoleView(Node* sceneRoot, const tamuAssetItem& assetCfg)
    : AbsTamuView(sceneRoot, assetCfg), body(std::make_unique<RoleBody>(TrsTamu()))
{
    Listen(EGameEvent::CHANGE_ROLEVIEW_TO_HANGUP, this, [this](const TamuRoleView* view, bool ifLeft, float x) {
        if (view == this)
            HangUp(ifLeft, x, std::nullopt);
    });
    Listen(EGameEvent::CHANGE_ROLEVIEW_TO_HANGUP_AT_POS, this, [this](const TamuRoleView* view, bool ifLeft, Vec2 at) {
        if (view == this)
            HangUp(ifLeft, at.x, at.y);
    });
    Listen(EGameEvent::CHANGE_ROLEVIEW_TO_EXIT_HANGUP_STATE, this, [this](const TamuRoleView* view) {
        if (view == this)
            DollBody()->SetAsIdleState();
    });
}

void TamuRoleView::ReOrder(int baseOrder, bool ifSaveOrder)
{
    SaveOrder(ifSaveOrder, baseOrder, body->ReOrder(baseOrder + 1));
}

void TamuRoleView::SetClothes(AbsTamuView& clothes)
{
    // A view of another kind changes no picture, but is still stored below.
    if (const auto* outfit = dynamic_cast<const TamuClothesView*>(&clothes))
        ShowClothes(*outfit);
    clothes.TrsTamu()->SetParent(body->StoredRoot, false);
    clothes.TrsTamu()->SetLocalPosition(Vec3(0));
}

void TamuRoleView::ShowClothes(const TamuClothesView& outfit)
{
    DollBody()->Wear(outfit);
}

void TamuRoleView::TakeOffClothes()
{
    DollBody()->Undress();
}

void TamuRoleView::Dispose()
{
    body->Expire();
    AbsTamuView::Dispose();
}

void TamuRoleView::HangUp(bool ifLeft, float x, std::optional<float> y)
{
    // The pose moves the hand, so it has to be set before the hand is measured. The whole doll is
    // then shifted by the hand's distance from its goal: with the root at (2, 1), the hand at (3,
    // 4), x = 5 and no y, the root goes to (4, 1).
    DollBody()->SetAsHangingState(ifLeft);
    const Vec2 hand = DollBody()->HandRoot(!ifLeft)->Position();
    TrsTamu()->SetXY(Vec2(TrsTamu()->Position()) + Vec2(x, y.value_or(hand.y)) - hand);
}

TamuFakeRoleView::TamuFakeRoleView(Node* sceneRoot, const tamuAssetItem& assetCfg, Parts parts)
    : TamuRoleView(sceneRoot, assetCfg, WithoutBody{})
{
    auto mannequin = std::make_unique<FakeRoleBody>(TrsTamu(), parts.head, parts.body);
    // Without a body part, picture stays null and the clothes methods do nothing.
    if (mannequin->Body)
        picture = mannequin->Body->clothes;
    body = std::move(mannequin);
}

void TamuFakeRoleView::ShowClothes(const TamuClothesView& outfit)
{
    if (!picture)
        return;
    const tamuClothesItem& row = outfit.ClothesCfg;
    // The outfit's own sprite takes precedence over one loaded by name.
    const SpritePtr own = outfit.SpriteNamed(row.roleModelPic);
    picture->sprite = own ? own : Resources::Load<Sprite>(row.roleModelPic);
    if (!row.roleModelClothesOffset.empty())
        picture->GetNode()->SetLocalXY(String2Vec2(row.roleModelClothesOffset));
}

void TamuFakeRoleView::TakeOffClothes()
{
    if (picture)
        picture->sprite = nullptr;
}

}
