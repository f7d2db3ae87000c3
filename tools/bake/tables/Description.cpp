/*
 * Builds up what a unit or a preset says, as a map of settings and a list of layers, one for each
 * class in use. Inherit merges a base in and Apply lays an entry over the result; both go through
 * Use, which finds or makes the layer for a class and keeps the list sorted by kind. What comes
 * later wins, so a base has to be inherited before the entry is applied.
 */
#include "bake/tables/Description.h"

#include <algorithm>
#include <set>

namespace confetti::bake {

namespace {

const std::set<std::string> SettingNames = {"id",    "ids",    "drawing",        "at", "on", "copies", "order",
                                            "scale", "rotate", "follows-camera", "row"};
const std::set<std::string> StructureNames = {"is", "view", "behaviours", "without"};

const Value& Lookup(const Settings& settings, std::string_view name)
{
    static const Value absent;
    const auto found = settings.find(name);
    return found == settings.end() ? absent : found->second;
}

Kind KindOf(const Layer& layer)
{
    return layer.unitClass->kind;
}

}

const Value& Layer::operator[](std::string_view parameter) const
{
    // `parameter` is the resolved one, such as `int`, not a name that stands for it, such as
    // `sound`, since both maps are filled through UnitClass::Parameter.
    const Value& given = Lookup(parameters, parameter);
    return given ? given : Lookup(unitClass->defaults, parameter);
}

const Value& Description::operator[](std::string_view setting) const
{
    return Lookup(settings, setting);
}

const Layer* Description::Find(Kind kind) const
{
    const auto found = std::ranges::find(layers, kind, KindOf);
    return found == layers.end() ? nullptr : &*found;
}

void Description::Inherit(const Description& base)
{
    for (const auto& [name, value] : base.settings)
        settings[name] = value;
    for (const Layer& layer : base.layers) {
        Layer& own = Use(*layer.unitClass);
        for (const auto& [name, value] : layer.parameters)
            own.parameters[name] = value;
    }
}

void Description::Apply(const Value& entry, const Catalogue& catalogue)
{
    // Runs first, so that an entry can drop an inherited behaviour and list it again without its
    // old parameters. A class or a kind can be named: 'custom' drops all custom layers at once.
    for (const Value& name : entry["without"].Items()) {
        const auto named = [&](const Layer& layer) {
            return layer.unitClass->name == name.Text() || InfoOf(KindOf(layer)).name == name.Text();
        };
        if (std::erase_if(layers, named) == 0)
            name.Refuse("'{}' has no '{}' to leave out", entry.key, name.Text());
    }
    if (const Value& view = entry["view"])
        Use(catalogue.Get(view.Text(), view));
    AddBehaviours(entry["behaviours"], catalogue);

    // Comes last, since a loose parameter looks for its taker among the finished layers.
    for (const Value& setting : entry.Entries()) {
        if (SettingNames.contains(setting.key))
            settings[setting.key] = setting;
        else if (!StructureNames.contains(setting.key))
            SetLooseParameter(setting);
    }
}

Layer& Description::Use(const UnitClass& unitClass)
{
    for (Layer& layer : layers) {
        // Only custom behaviours can share a kind. Any other class takes over the layer of its
        // kind together with the parameters already set there, so a base's values carry over to
        // it.
        if (layer.unitClass == &unitClass || (KindOf(layer) == unitClass.kind && unitClass.kind != Kind::Custom)) {
            layer.unitClass = &unitClass;
            return layer;
        }
    }
    // Goes behind the layers of its own kind, so custom behaviours stay in the order they were
    // added. The insertion can move other layers, so a Layer reference holds only until the next
    // Use.
    return *layers.insert(std::ranges::upper_bound(layers, unitClass.kind, {}, KindOf), {&unitClass});
}

void Description::AddBehaviours(const Value& list, const Catalogue& catalogue)
{
    for (const Value& item : list.Items()) {
        if (!item.IsMap()) {
            Use(catalogue.Get(item.Text(), item));
            continue;
        }
        for (const Value& behaviour : item.Entries()) {
            Layer& layer = Use(catalogue.Get(behaviour.key, behaviour));
            for (const Value& value : behaviour.Entries()) {
                const std::string* parameter = layer.unitClass->Parameter(value.key);
                if (!parameter)
                    value.Refuse("{} has no parameter '{}'", behaviour.key, value.key);
                layer.parameters[*parameter] = value;
            }
        }
    }
}

void Description::SetLooseParameter(const Value& value)
{
    Layer* taker = nullptr;
    for (Layer& layer : layers) {
        if (!layer.unitClass->Parameter(value.key))
            continue;
        // The first taker is not simply preferred: `int` on a unit with both a placer and a
        // dragger is refused here. `row`, which every class takes, never gets this far, as Apply
        // counts it as a setting.
        if (taker)
            value.Refuse("both {} and {} take '{}'; give it under 'behaviours'", taker->unitClass->name,
                         layer.unitClass->name, value.key);
        taker = &layer;
    }
    if (!taker)
        value.Refuse("'{}' is no key of a unit, and none of its behaviours takes it", value.key);
    taker->parameters[*taker->unitClass->Parameter(value.key)] = value;
}

}
