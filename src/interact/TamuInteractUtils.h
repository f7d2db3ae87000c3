#pragma once

#include "interact/BehaviourTypes.h"
#include "interact/ITamuUnit.h"

#include <memory>
#include <span>
#include <string_view>

namespace confetti {

/// What a behaviour's constructor is given. It only hands it on to its base class.
struct BehaviourArgs {
    std::unique_ptr<ITamuUnit> inner;
    int behaviourId = 0;
    int behaviourResId = 0;
    std::string_view className;
};

class TamuBehaviourDecoratorBase;

/// A class that the tables can name by its kind and type. They are listed in app/classes/.
struct BehaviourClass {
    std::string_view name;
    EBehaviourKind kind;
    int type;
    std::unique_ptr<TamuBehaviourDecoratorBase> (*make)(BehaviourArgs& args);

    template <class T, class Type>
    static BehaviourClass Of(std::string_view name, Type type)
    {
        return {name, KindOf(type), static_cast<int>(type),
                [](BehaviourArgs& args) -> std::unique_ptr<TamuBehaviourDecoratorBase> {
                    return std::make_unique<T>(args);
                }};
    }
};

/// The unit factory.
namespace TamuInteractUtils {

void AddClasses(std::span<const BehaviourClass> classes);

/// A new unit of that row, with its view below the scene's root. The scene is not told, and may be null. Gives the
/// outermost layer; or null, and a logged error, if the tables do not describe it.
ITamuUnit* GenerateNewUnit(int unitId, AbsTamuScene* scene);
/// The same, ready to play with: it has its row's scale and rotation, and the scene lists it.
ITamuUnit* MakeUnit(int unitId, AbsTamuScene* scene);

Vec3 ScreenPosToScenePos(Vec2 screenPoint);

}
}
