/*
 * Lists the lawn's behaviours, where one feature often needs several kinds. The juice bar, for
 * instance, is a holder for the mixer and draggers for the ingredients and the cup.
 */
#include "app/classes/Classes.h"
#include "behaviours/TamuDraggerEffect.h"
#include "holders/LawnHolders.h"
#include "props/lawn/JuiceBar.h"
#include "props/lawn/LawnToys.h"
#include "props/lawn/PhotoBooth.h"
#include "puzzles/lawn/LawnPuzzles.h"

namespace confetti {

ClassList LawnClasses()
{
    // MixerCup here and MixerJuiceCup in DraggerClasses are different members with different
    // classes, TamuDraggerMixerCup and TamuDraggerJuiceCup, so a table must name the right one.
    // TamuDraggerEffect is registered here, although its header is among the shared behaviours.
    return {
        // The way to the spirit's diamond
        BEHAVIOUR(LawnPhotographFrame_CB, ECustomType::LawnPhotographFrame),
        BEHAVIOUR(LawnBox_CB, ECustomType::LawnBox),
        BEHAVIOUR(TamuDraggerTreeSprite, EDraggerType::TreeSprite),
        BEHAVIOUR(SpiritPuzzleTip_CB, ECustomType::LawnLockedSpirit),

        // The juice bar
        BEHAVIOUR(TamuDraggerFruitMixerIngredient, EDraggerType::MixerIngredient),
        BEHAVIOUR(TamuHolderFruitMixer, EHolderType::FruitMixer),
        BEHAVIOUR(TamuDraggerMixerCup, EDraggerType::MixerCup),

        // The pergola
        BEHAVIOUR(TamuHolderLawnPhotographArea, EHolderType::LawnPhotographArea),
        BEHAVIOUR(TamuHolderPhotograph, EHolderType::Photograph),
        BEHAVIOUR(PhotographCover_CB, ECustomType::PhotographCover),
        BEHAVIOUR(Photo_CB, ECustomType::PhotoPic),
        BEHAVIOUR(TamuHolderPhotoShelf, EHolderType::LawnPhotoShelf),

        // Toys
        BEHAVIOUR(LawnCartCake_CB, ECustomType::LawnCartCake),
        BEHAVIOUR(LawnColorfulLight_CB, ECustomType::LawnColorLight),
        BEHAVIOUR(TamuHolderRockingChair, EHolderType::LawnRockingChair),
        BEHAVIOUR(TamuDraggerEffect, EDraggerType::EffectDragger),
    };
}

}
