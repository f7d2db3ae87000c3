/*
 * Looks up the type and the config row by behaviour id once, at construction, for subclasses to
 * read.
 */
#include "behaviours/TamuCustomDecoratorBase.h"

#include "config/DataManager.h"

namespace confetti {

TamuCustomDecoratorBase::TamuCustomDecoratorBase(BehaviourArgs& args)
    : TamuBehaviourDecoratorBase(args), CustomType(TypeOf<ECustomType>(BehaviourId)),
      CustomBehaviourCfg(RowOrEmpty(DataManager::Instance().GetTamuCustomBehaviourItemByID(BehaviourId)))
{
}

}
