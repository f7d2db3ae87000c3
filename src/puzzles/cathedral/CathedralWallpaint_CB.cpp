/*
 * Slides a painting up once, and frees a flute to collect and a roll that opens the scroll's
 * panel.
 */
#include "puzzles/cathedral/CathedralWallpaint_CB.h"

#include "engine/animation/Tween.h"
#include "framework/panels/GUIModule.h"
#include "puzzles/cathedral/CathedralSounds.h"
#include "screens/UICathedralTips.h"

namespace confetti {
namespace {

constexpr float WALLPAINT_TARGET_Y_POS = 3.03f;
constexpr float PAINT_ANIM_DURATION = 4;

void ShowScroll()
{
    Gui().ShowPanel(UIPanelID::CathedralTips, UICathedralTips::DTips{UICathedralTips::CathedralScroll});
}

}

void CathedralWallpaint_CB::AddEvent()
{
    OnFirstEntry(&CathedralWallpaint_CB::InitFluteState);
    OnOwnTap(&CathedralWallpaint_CB::SlideOpen);
    OnOwnTap(colFlute, [this] { CollectPiece(Piece::Flute, colFlute->GetNode()); });
    OnOwnTap(colRoll, ShowScroll);
}

void CathedralWallpaint_CB::InitFluteState()
{
    // The flute's whole node is hidden, while the roll only stops taking touches.
    colFlute->GetNode()->SetActive(false);
    colRoll->SetEnabled(false);
}

void CathedralWallpaint_CB::SlideOpen()
{
    // The exchange returns the old value: false on the first tap, which goes on, and true on later
    // ones, which return.
    if (std::exchange(hasSlid, true))
        return;
    colMain->SetEnabled(false);
    colRoll->SetEnabled(true);
    RevealUnlessCollected(Piece::Flute, colFlute->GetNode());
    // The height is an absolute local y, not a distance. Nothing waits for the slide, so the flute
    // and the roll answer while it runs.
    LocalMoveYTo(this, colMain->GetNode(), WALLPAINT_TARGET_Y_POS, PAINT_ANIM_DURATION).SetEase(Ease::OutCubic);
    PlaySound(Sound::PaintingSlides);
}

}
