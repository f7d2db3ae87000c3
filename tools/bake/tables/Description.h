#pragma once

#include "bake/tables/Catalogue.h"

namespace confetti::bake {

/// A class as one unit uses it.
struct Layer {
    /// A parameter, or the class's default for it; it tests false if there is neither.
    const Value& operator[](std::string_view parameter) const;

    const UnitClass* unitClass = nullptr;
    Settings parameters;
};

/// What a unit or a preset says of itself, over what it starts from.
class Description {
public:
    /// Takes over everything that `base` says.
    void Inherit(const Description& base);
    /// Lays an entry of `units` or `presets` over it, all but the entry's `is`.
    void Apply(const Value& entry, const Catalogue& catalogue);

    /// A setting, which tests false if it was not given.
    const Value& operator[](std::string_view setting) const;
    /// Its first layer of that kind, or null.
    const Layer* Find(Kind kind) const;

    Settings settings;
    /// Its view, then its behaviours from the inside out.
    std::vector<Layer> layers;

private:
    Layer& Use(const UnitClass& unitClass);
    void AddBehaviours(const Value& list, const Catalogue& catalogue);
    void SetLooseParameter(const Value& parameter);
};

}
