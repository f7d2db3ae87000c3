#pragma once

#include "bake/tables/Layout.h"
#include "bake/tables/Tables.h"

namespace confetti::bake {

/// Derives one unit's rows: its own, and those of its view, its behaviours and its role.
class UnitRows {
public:
    UnitRows(const Unit& unit, const Cast& cast, const Layout& layout, Tables& tables)
        : unit(unit), cast(cast), layout(layout), tables(tables)
    {
    }

    void Add();

private:
    int AddAsset();
    int AddClothes(const Layer& view);
    void AddRole(const Layer& holder);
    int AddBehaviour(const Layer& layer);
    Json BehaviourRow(const Layer& layer);
    Json HolderRow(const Layer& layer);

    const Unit& unit;
    const Cast& cast;
    const Layout& layout;
    Tables& tables;
};

/// Sets fields of a row from `{field: value}`, refusing fields that it does not have and values that do not suit them.
void SetFields(Json& row, const Value& fields, const Cast& cast);

}
