/*
 * Hands out the one GameWiring, which the engine holds as a system.
 */
#include "framework/GameWiring.h"

#include "engine/core/Engine.h"

namespace confetti {

GameWiring& GameWiring::Instance()
{
    return Engine::System<GameWiring>();
}

}
