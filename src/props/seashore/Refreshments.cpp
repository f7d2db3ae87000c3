/*
 * Hands out food by the name of the grabbed collider, and fills cups at the drinks machine. On
 * first entry the machine announces each spout's collider with its drink number, and listening
 * cups keep them in a list. A cup that is dragged over a listed spout dispatches a fill request,
 * which FullfillHandle carries out.
 */
#include "props/seashore/Refreshments.h"

#include "framework/AssetbundleModule.h"
#include "framework/Extensions.h"

namespace confetti {
namespace {

constexpr int IceLolly = 16011, Whippy = 16009, Sundae = 16010;
constexpr int Corn = 16028, Kebab = 16030, Sausage = 16029;

constexpr const char* IMG_BASE_PATH = "images/tamuscene/seashore/";
/// The pictures of the drinks 1 to 5.
constexpr const char* DrinkDict[] = {"Hai_wu_84", "Hai_wu_85", "Hai_wu_86", "Hai_wu_87", "Hai_wu_91"};

}

SeashoreLeftDesk_CB::Menu SeashoreLeftDesk_CB::AreaUnitDict() const
{
    return {IceLolly, Whippy, Sundae};
}

SeashoreLeftDesk_CB::Menu SeashoreRihgtDeskFoodArea_CB::AreaUnitDict() const
{
    return {Corn, Kebab, Sausage};
}

int SeashoreLeftDesk_CB::UnitIdAt(const Node& grip) const
{
    const Menu menu = AreaUnitDict();
    // Names count from 1 and the menu from 0: on the ice cart "2" gives menu[1], which is Whippy.
    // Any other name gives Nothing.
    for (std::size_t i = 0; i < menu.size(); ++i)
        if (grip.name == std::to_string(i + 1))
            return menu[i];
    return Nothing;
}

void SeashoreCoffeeTrigger_CB::AddEvent()
{
    OnFirstEntry(&SeashoreCoffeeTrigger_CB::RegisterSpouts);
    OnOwnTap([this](const TamuGesture& gesture) {
        if (gesture.Holds(colTrigger4) || gesture.Holds(colTrigger5))
            ChangeFireState(!goFire->ActiveSelf());
    });
}

void SeashoreCoffeeTrigger_CB::RegisterSpouts() const
{
    for (const Node* spout : Need("trigger")->Children())
        Dispatch(ZQGameEvent::REGIST_COFFEE_CUP_COLLIDER, {spout->Need<Collider2D>(), ParseInt(spout->name)});
}

void SeashoreCoffeeTrigger_CB::ChangeFireState(bool lit)
{
    goFire->SetActive(lit);
    // Just one of the two is active at a time, so their shared place pours drink 4 while the fire
    // is lit and drink 5 while it is out.
    colTrigger4->GetNode()->SetActive(lit);
    colTrigger5->GetNode()->SetActive(!lit);
}

void TamuDraggerSeashoreCoffeeCup::AddEvent()
{
    TamuDraggerDrinkableWCShowhide::AddEvent();
    Listen(ZQGameEvent::REGIST_COFFEE_CUP_COLLIDER, this, [this](Collider2D* collider, int drinkId) {
        spouts.push_back({collider, drinkId});
    });
}

void TamuDraggerSeashoreCoffeeCup::OnDragMoved(const TamuGesture& gesture)
{
    TamuDraggerDrinkableWCShowhide::OnDragMoved(gesture);
    // Looks under the cup itself, not the finger. Each move over a spout sends the request again,
    // and FullfillHandle ignores it once the cup is full.
    const Hits hits = Probe(TrsTamu()->Position());
    for (const auto& [collider, drinkId] : spouts)
        if (IsAmong(collider, hits))
            Dispatch(ZQGameEvent::TRY_TO_FULLFILL_WATER_CONTAINER, {std::vector{UnitId()}, collider.Get(), drinkId});
}

/// A cup that is full keeps the drink that it has.
void TamuDraggerSeashoreCoffeeCup::FullfillHandle(const Collider2D*, int drinkId)
{
    if (WaterState() == EWaterState::Full)
        return;
    // Drink 5 takes the last picture, at index 4. A number outside the table still fills the cup,
    // with the sprite that spFull already has.
    if (drinkId >= 1 && drinkId <= std::ssize(DrinkDict))
        spFull->sprite = AssetbundleModule::LoadAsset<Sprite>(std::string(IMG_BASE_PATH) + DrinkDict[drinkId - 1]);
    SetWaterState(EWaterState::Full);
}

}
