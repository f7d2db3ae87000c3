#include "holders/LawnHolders.h"

#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "interact/AbsTamuScene.h"
#include "interact/UnitMotion.h"
#include "services/AnalyticsModule.h"

#include <algorithm>

namespace confetti {
namespace {

constexpr int PHOTO_UNIT_ID = 12174;
constexpr int ShutterSound = 21002;
/// With so many hanging from it, the camera takes no more.
constexpr int MostPhotos = 20;
/// In pixels.
constexpr Vec2 CaptureSize{560, 560};
/// How far a new photo slides, and for how many seconds.
constexpr Vec2 ANIM_MOVE_OFFSET{0, -0.85f};
constexpr float ANIM_DURATION = 1;

/// In degrees, either way.
constexpr float MostSlant = 20;

constexpr const char* IDLE_ANIM = "idle";
constexpr const char* SHAKE_ANIM = "shake";

}

// The camera

void TamuHolderPhotograph::AddEvent()
{
    OnEveryEntry([] { Dispatch(ZQGameEvent::INIT_PHOTOGRAPH_STATE); });
    OnOwnTap(colCam, &TamuHolderPhotograph::OnClickHandle);
}

/// A pixel of the photo is a pixel of the screen.
void TamuHolderPhotograph::Init()
{
    camPhoto->orthographicSize = CaptureSize.y / Screen::Size().y * Interact().TamuCam().orthographicSize;
}

void TamuHolderPhotograph::StateReset()
{
    TamuHolderDecorator::StateReset();
    shooting.Stop();
}

void TamuHolderPhotograph::OnClickHandle()
{
    AnalyticsModule::Grass_PhotographTimes();
    if (!shooting.IsRunning() && ContainedUnits().Count() < MostPhotos)
        shooting = Run(TakePhoto());
}

Routine TamuHolderPhotograph::TakePhoto()
{
    co_await EndOfFrame();
    PlaySound(ShutterSound);
    const SpritePtr picture = camPhoto->Capture({(camPhoto->Target()->size - CaptureSize) / 2.f, CaptureSize});
    Dispatch(ZQGameEvent::TRIGGER_PHOTOGRAPH);

    const ITamuUnit* photo = SpawnUnit(PHOTO_UNIT_ID, HoldNode(HoldType::Polygon)->Position());
    if (!photo)
        co_return;
    Dispatch(ZQGameEvent::CREATE_NEW_PHOTO, {photo->UnitIndex(), picture, picture->texture});
    SetPlacerOnHolder({}, *photo->As<TamuPlacerDecoratorBase>(), HoldType::Polygon);
    UnitInScene()->ReorderAll(*this);
    photo->Motion().Slide(ANIM_MOVE_OFFSET, ANIM_DURATION, Ease::Linear);
}

// The board

Node* TamuHolderPhotoShelf::SetPlacerOnHolder(const RaycastHit2D& hit, TamuPlacerDecoratorBase& placer, int holdType)
{
    Node* node = TamuHolderDecorator::SetPlacerOnHolder(hit, placer, holdType);
    if (node) {
        Node* root = placer.TrsTamu();
        root->SetXY(NearestPlaceTo(root->Position()));
        root->SetLocalAngles({0, 0, Random::Range(-MostSlant, MostSlant)});
    }
    return node;
}

Vec2 TamuHolderPhotoShelf::NearestPlaceTo(Vec2 point) const
{
    Node* area = std::ranges::min(areas->Children(), {},
                                  [point](const Node* root) { return glm::distance(point, Vec2(root->Position())); });
    return glm::clamp(point, Vec2(area->Need("min")->Position()), Vec2(area->Need("max")->Position()));
}

// The place to pose

void TamuHolderLawnPhotographArea::SetPointTypeHolderPlacerPos(TamuPlacerDecoratorBase& placer, Node* node)
{
    // It is measured at the size at which it will stand.
    placer.Motion().Finish();
    placer.TrsTamu()->SetXY(Vec2(node->Position()) - placer.DropNodeOffset());
}

// The rocking chair

void TamuHolderRockingChair::Init()
{
    amtRoot->SetTrigger(IDLE_ANIM);
}

Node* TamuHolderRockingChair::SetPlacerOnHolder(const RaycastHit2D& hit, TamuPlacerDecoratorBase& placer, int holdType)
{
    Node* node = TamuHolderReplacedOnce::SetPlacerOnHolder(hit, placer, holdType);
    if (node)
        amtRoot->SetTrigger(SHAKE_ANIM);
    return node;
}

/// Whoever gets in while it is tilted leans with it.
void TamuHolderRockingChair::SetPointTypeHolderPlacerPos(TamuPlacerDecoratorBase& placer, Node* node)
{
    placer.TrsTamu()->SetLocalAngles(Vec3(0));
    TamuHolderReplacedOnce::SetPointTypeHolderPlacerPos(placer, node);
}

void TamuHolderRockingChair::RemovePlacer(TamuPlacerDecoratorBase& placer)
{
    TamuHolderReplacedOnce::RemovePlacer(placer);
    placer.TrsTamu()->SetAngles(Vec3(0));
    amtRoot->SetTrigger(IDLE_ANIM);
}

}
