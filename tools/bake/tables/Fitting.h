#pragma once

#include "bake/tables/Cast.h"

namespace confetti::bake {

enum class HoldType { Point = 0, Polygon = 2 };

/// The `hold` of a holder or placer, in its order of preference.
std::vector<HoldType> HoldTypes(const Layer& layer);
/// The path of the node that a holder keeps such contents under.
std::string HoldNodePath(const Layer& holder, HoldType type);

/// Fits a unit's drawing to one of its classes: refuses what only an artist can add, and adds the rest.
class Fitting {
public:
    Fitting(const Unit& unit, const Layer& layer) : unit(unit), layer(layer), root(unit.drawing->root) {}

    /// What the catalogue lists for the class, and the nodes that every class of its kind uses.
    void Fit(const Cast& cast, const Gallery& gallery);

    /// The nodes whose colliders things are dropped on, and the one that it is dragged by.
    std::vector<std::string> Triggers();
    std::string DragCollider();
    /// The path, after refusing it if that node is missing or has no collider.
    std::string NeedCollider(const std::string& path);

private:
    void Check(const std::string& path, const Value& need);
    void FitHolder();
    void FitDropLine(const std::string& parent);
    DrawingNode& Need(const std::string& path);
    DrawingNode& Ensure(const std::string& path);
    void AddBox(const std::string& path, Box box);
    [[noreturn]] void Lacks(const std::string& what) const;

    const Unit& unit;
    const Layer& layer;
    DrawingNode& root;
};

}
