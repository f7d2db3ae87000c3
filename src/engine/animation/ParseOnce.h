#pragma once

#include "engine/core/Data.h"
#include "engine/core/Engine.h"

#include <map>

namespace confetti {

/// The T made from that part of a prefab, which all instances of the prefab share.
template <class T>
std::shared_ptr<const T> ParseOnce(const Data& data)
{
    /// Holding the data keeps its identity from passing to another.
    struct Parsed : std::map<const void*, std::pair<Data, std::shared_ptr<const T>>> {};

    auto& entry = Engine::System<Parsed>()[data.Identity()];
    if (!entry.second)
        entry = {data, std::make_shared<const T>(data)};
    return entry.second;
}

}
