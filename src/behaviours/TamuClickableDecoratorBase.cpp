/*
 * Binds a behaviour to its type and config row and subscribes it to the shared click event, so an
 * override must check which unit was clicked.
 */
#include "behaviours/TamuClickableDecoratorBase.h"

#include "config/DataManager.h"

namespace confetti {

TamuClickableDecoratorBase::TamuClickableDecoratorBase(BehaviourArgs& args)
    : TamuBehaviourDecoratorBase(args), ClickableType(TypeOf<EClickableType>(BehaviourId)),
      ClickableBehaveCfg(RowOrEmpty(DataManager::Instance().GetTamuClickableBehaviourItemByID(BehaviourId)))
{
    Interact().ClickEvent.Add(this, &TamuClickableDecoratorBase::OnClickInvoke);
}

}
