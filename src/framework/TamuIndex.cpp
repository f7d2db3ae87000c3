/*
 * Numbers units from one engine-held counter, raised before use so that 0 stays free.
 */
#include "framework/TamuIndex.h"

#include "engine/core/Engine.h"

namespace confetti {
namespace {

struct IdentityCounter {
    int last = 0;
};

}

TamuIndex TamuIndex::CreateNew()
{
    return {++Engine::System<IdentityCounter>().last};
}

}
