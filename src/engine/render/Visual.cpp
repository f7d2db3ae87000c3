/*
 * Reads tints and sorting places from data. An order or layer that is not given stays unset, which
 * is not the same as 0.
 */
#include "engine/render/Visual.h"

#include "engine/core/Data.h"

namespace confetti {

void Tint::Load(const Data& data)
{
    color = data["color"].AsColor(color);
}

void Sorted::Load(const Data& data)
{
    if (const Data given = data["order"])
        order = given.Int();
    if (const Data given = data["sortingLayer"])
        layer = given.Int();
}

}
