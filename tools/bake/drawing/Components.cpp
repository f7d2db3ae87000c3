/*
 * Reads the `nodes` section of a drawing's YAML file and writes the components it lists, as JSON,
 * into the matching nodes of the drawing tree. ReadNodes finds each node and hands its components
 * to ReadComponent, which passes plain members on but sends particle settings and animation clips
 * through readers that check them. ReadClip goes down through tracks to single keys. Mistakes are
 * reported to the diagnostics and reading goes on, so one run can show many of them.
 */
#include "bake/drawing/Components.h"

#include "bake/drawing/SvgSyntax.h"
#include "engine/animation/Ease.h"

#include <algorithm>

namespace confetti::bake {

namespace {

bool IsPair(const Json& value)
{
    return value.is_array() && value.size() == 2 && value[0].is_number() && value[1].is_number();
}

// Something that a clip can animate. `expected` completes the message "'move' takes [x, y]", and
// `accepts` tests a key's value after ReadKey has taken off the easing.
struct Track {
    std::string_view name;
    std::string_view expected;
    bool (*accepts)(const Json& value);
};

constexpr Track Tracks[] = {
    {"move", "[x, y]", IsPair},
    {"rotate", "degrees", [](const Json& value) { return value.is_number(); }},
    {"scale", "a factor or [x, y]", [](const Json& value) { return value.is_number() || IsPair(value); }},
    {"alpha", "a number", [](const Json& value) { return value.is_number(); }},
    {"tint", "\"#rrggbb\" in quotes",
     [](const Json& value) {
         // Without quotes, `#ff0000` is a YAML comment and the value arrives as null, which is
         // turned down here. The type test has to come first, because get throws on anything but a
         // string.
         return value.is_string() && value.get<std::string>().starts_with('#') && ParseColor(value.get<std::string>());
     }},
    {"sprite", "a sprite", [](const Json& value) { return value.is_string() || value.is_number_integer(); }},
    {"active", "true or false", [](const Json& value) { return value.is_boolean(); }},
    {"collider", "true or false", [](const Json& value) { return value.is_boolean(); }},
};

// Settings that ReadParticles passes on unchecked. `sprites`, `emitters` and `from` are handled by
// name there; any other setting has to be listed here or it is reported as unknown.
constexpr std::string_view ParticleKeys[] = {
    "colors", "burst",  "every",     "rate",     "delay",  "duration", "play",         "offset",
    "area",   "radius", "direction", "spread",   "speed",  "gravity",  "drag",         "life",
    "size",   "rotate", "spin",      "align",    "sway",   "flutter",  "scale",        "alpha",
    "tint",   "space",  "color",     "additive", "masked", "order",    "sortingLayer", "enabled"};

// Keeps references only, so whatever is passed in has to outlive it.
class ComponentReader {
public:
    ComponentReader(DrawingNode& root, const YamlFile& file, const Gallery& gallery, Diagnostics& diagnostics)
        : root(root), file(file), gallery(gallery), diagnostics(diagnostics)
    {
    }

    void ReadNodes(const YAML::Node& nodes)
    {
        if (!IsMap(nodes, nodes, "node paths"))
            return;
        for (const auto& entry : nodes) {
            DrawingNode* node = root.Find(entry.first.Scalar());
            if (!node)
                Error(entry.first, "the drawing has no node '{}'", entry.first.Scalar());
            else if (IsMap(entry.second, entry.first, "components"))
                for (const auto& component : entry.second)
                    ReadComponent(*node, component.first, component.second);
        }
    }

private:
    template <class... Args>
    void Error(const YAML::Node& where, fmt::format_string<Args...> format, Args&&... args) const
    {
        diagnostics.Error(file.At(where), format, std::forward<Args>(args)...);
    }

    /// Nothing at all counts as an empty map.
    bool IsMap(const YAML::Node& value, const YAML::Node& key, std::string_view ofWhat) const
    {
        // Reports at the key and lets a null through. Iterating a null yields nothing, so callers
        // need no case of their own for it.
        if (!value.IsMap() && !value.IsNull())
            Error(key, "expected a map of {}", ofWhat);
        return value.IsMap() || value.IsNull();
    }

    void ReadComponent(DrawingNode& node, const YAML::Node& type, const YAML::Node& members)
    {
        const bool animates = type.Scalar() == "Animator" || type.Scalar() == "Armature";
        if (!IsMap(members, type, animates ? "clips" : "members"))
            return;
        // Comes before the members are looked at, so a component with nothing after its name still
        // gets here.
        Json& component = node.EnsureComponent(type.Scalar());
        if (type.Scalar() == "ParticleSystem")
            return ReadParticles(node, members, "", component);
        // For an Animator or Armature each member is a clip, and the whole map goes along because
        // `next`, `hold` and `reverse` name other clips in it.
        for (const auto& member : members) {
            const std::string& name = member.first.Scalar();
            if (animates)
                component["clips"][name] = ReadClip(node, members, member.first, member.second);
            else if (name == "type")
                Error(member.first, "a component's name is its type");
            else if (name == "sprite" && member.second.IsScalar())
                component[name] = SpritePath(node, member.second.Scalar(), member.first);
            else
                component[name] = ToJson(member.second);
        }
    }

    /// Sprites come out as a list of full paths, so `from` is used up here.
    void ReadParticles(const DrawingNode& node, const YAML::Node& members, std::string from, Json& json) const
    {
        // Looked up before the loop, so it does not matter where `from` stands among the settings.
        // Emitters inherit it by value, and one with its own `from` replaces it without affecting
        // its siblings. With `from: sparks`, the sprite `a` is looked up as "sparks/a".
        if (members["from"])
            from = members["from"].Scalar() + "/";
        for (const auto& member : members) {
            const std::string& name = member.first.Scalar();
            if (name == "sprites") {
                // A single name is added here and skips the loop below, as a scalar has size 0.
                if (member.second.IsScalar())
                    json[name].push_back(SpritePath(node, from + member.second.Scalar(), member.first));
                for (size_t i = 0; i < member.second.size(); ++i)
                    json[name].push_back(SpritePath(node, from + member.second[i].Scalar(), member.first));
            } else if (name == "emitters" && member.second.IsSequence()) {
                // Each emitter is an object of the same settings, filled in place through the
                // reference that emplace_back returns. `emitters` that is not a list ends up in
                // the report of unknown settings.
                for (const auto& emitter : member.second)
                    if (IsMap(emitter, emitter, "an emitter's settings"))
                        ReadParticles(node, emitter, from, json[name].emplace_back(Json::object()));
            } else if (std::count(std::begin(ParticleKeys), std::end(ParticleKeys), name)) {
                json[name] = ToJson(member.second);
            } else if (name != "from") {
                Error(member.first, "particles have no setting '{}'", name);
            }
        }
    }

    Json ReadClip(const DrawingNode& animator, const YAML::Node& clips, const YAML::Node& name,
                  const YAML::Node& clip) const
    {
        Json json = Json::object();
        if (!IsMap(clip, name, "nodes and their tracks"))
            return json;
        for (const auto& entry : clip) {
            const std::string& key = entry.first.Scalar();
            // `value` refers to the entry inside `json`, so the branches below either check the
            // converted value or replace it. Fixed keys are tested before node names: a node
            // called `loop` cannot be reached by that name. Other keys are paths looked up from
            // the animator's node.
            Json& value = json[key] = ToJson(entry.second);
            if (key == "length" || key == "fade") {
                if (!value.is_number() || value < 0)
                    Error(entry.first, "{} is a number of seconds", key);
            } else if (key == "loop") {
                if (!value.is_boolean())
                    Error(entry.first, "loop is true or false");
            } else if (key == "next" || key == "hold" || key == "reverse") {
                // Taken from the raw text, as ToJson would turn a clip called 2 into a number.
                value = entry.second.Scalar();
                // `next` may lead round in a circle, but a clip made by `hold` or `reverse` may
                // not depend on itself.
                if (!clips[entry.second.Scalar()])
                    Error(entry.first, "there is no clip '{}'", entry.second.Scalar());
                else if (key != "next" && IsMadeFromItself(clips, name.Scalar()))
                    Error(entry.first, "'{}' is made from itself", name.Scalar());
            } else if (key == "events") {
                value = ReadEvents(entry.first, entry.second);
            } else if (const DrawingNode* target = animator.Find(key)) {
                value = ReadTracks(animator, *target, entry.first, entry.second);
            } else {
                Error(entry.first, "'{}' has no node '{}'", animator.name, key);
            }
        }
        return json;
    }

    // Follows `hold` or `reverse` from clip to clip until it is back at `start`. If `walk`
    // reverses `back` and `back` holds `walk`, the first step reaches `back` and the second
    // `walk`, so the answer is true. A circle through `start` takes at most as many steps as there
    // are clips; the limit also ends a walk caught in a circle that leaves `start` out.
    static bool IsMadeFromItself(const YAML::Node& clips, const std::string& start)
    {
        std::string name = start;
        for (size_t step = 0; step < clips.size(); ++step) {
            const YAML::Node clip = clips[name];
            if (!clip || !clip.IsMap() || (!clip["hold"] && !clip["reverse"]))
                return false;
            name = clip[clip["hold"] ? "hold" : "reverse"].Scalar();
            if (name == start)
                return true;
        }
        return false;
    }

    Json ReadEvents(const YAML::Node& key, const YAML::Node& events) const
    {
        Json json = Json::object();
        if (IsMap(events, key, "seconds to names")) {
            for (const auto& event : events) {
                CheckTime(event.first);
                if (!event.second.IsScalar())
                    Error(event.first, "an event is a name");
                // Times stay text, as JSON keys are strings: `{0.5: step}` comes out as {"0.5":
                // "step"}.
                json[event.first.Scalar()] = event.second.Scalar();
            }
        }
        return json;
    }

    Json ReadTracks(const DrawingNode& animator, const DrawingNode& target, const YAML::Node& path,
                    const YAML::Node& tracks) const
    {
        Json json = Json::object();
        if (!IsMap(tracks, path, "tracks"))
            return json;
        for (const auto& entry : tracks) {
            const std::string& name = entry.first.Scalar();
            const Track* track = std::find_if(std::begin(Tracks), std::end(Tracks),
                                              [&](const Track& known) { return known.name == name; });
            if (track == std::end(Tracks)) {
                Error(entry.first, "unknown track '{}'", name);
                // ReadKey needs a known track to check against. The two checks below do not skip,
                // so mistakes in the values are still found.
                continue;
            }
            if (name == "collider" && !target.collider)
                Error(entry.first, "'{}' has no collider", path.Scalar());
            if (name == "sprite" && !target.Component("SpriteRenderer") && !target.Component("Image"))
                Error(entry.first, "'{}' has no picture to swap; give it sprite=\"\"", path.Scalar());

            // A track is either one value without a time, as in `alpha: 0`, or a map from seconds
            // to values, as in `alpha: {0: 0, 1.5: 1}`. The first form is stored directly under
            // the track's name.
            if (!entry.second.IsMap()) {
                json[name] = ReadKey(animator, *track, entry.first, entry.second);
                continue;
            }
            for (const auto& key : entry.second) {
                CheckTime(key.first);
                json[name][key.first.Scalar()] = ReadKey(animator, *track, key.first, key.second);
            }
        }
        return json;
    }

    /// A value, which may be in a list with an easing at its end. It comes out as "value" or "[value..., easing]".
    Json ReadKey(const DrawingNode& animator, const Track& track, const YAML::Node& where, const YAML::Node& key) const
    {
        Json value = ToJson(key);
        std::string easing;
        // A text at the end of a longer list is the easing. For one called `out`, `[0.5, out]`
        // leaves [0.5], which is unwrapped to 0.5, while `[10, 20, out]` leaves the pair [10, 20].
        // Without the unwrapping, a track that takes a single number would turn down the list.
        if (value.is_array() && value.size() > 1 && value.back().is_string()) {
            easing = value.back();
            if (!EaseNamed(easing))
                Error(where, "unknown easing '{}'", easing);
            value.erase(value.size() - 1);
            if (value.size() == 1)
                value = Json(value[0]);
        }
        // The value has to be tested without its easing. A sprite called 12 arrives as a number,
        // and dump turns it back into "12" for the lookup.
        if (!track.accepts(value))
            Error(where, "'{}' takes {}", track.name, track.expected);
        else if (track.name == "sprite")
            value = SpritePath(animator, value.is_string() ? value.get<std::string>() : value.dump(), where);

        if (easing.empty())
            return value;
        // A pair is extended rather than nested, giving [10, 20, "out"]; a single value needs an
        // array around it first.
        Json eased = value.is_array() ? value : Json::array({value});
        eased.push_back(easing);
        return eased;
    }

    void CheckTime(const YAML::Node& time) const
    {
        // Zero is allowed. A time in quotes is refused, because ToJson keeps it as a string.
        if (const Json seconds = ToJson(time); !seconds.is_number() || seconds < 0)
            Error(time, "'{}' is no time in seconds", time.Scalar());
    }

    /// The full path of a sprite that is named by a node of this drawing, or by a path.
    std::string SpritePath(const DrawingNode& user, const std::string& name, const YAML::Node& where) const
    {
        // An empty name means no picture, so it is returned without a report.
        if (name.empty())
            return name;
        // A path from the drawing's root wins over the same path below `user`. A node without a
        // sprite of its own is passed over, and the gallery is asked next. as_const makes both
        // lookups give the same pointer type, which the braced list needs.
        for (const DrawingNode* node : {std::as_const(root).Find(name), user.Find(name)}) {
            if (node && !node->sprite.empty())
                return node->sprite;
        }
        const std::string path = gallery.SpritePath(name, file.source.path);
        if (path.empty())
            Error(where, "there is no sprite '{}'", name);
        return path;
    }

    DrawingNode& root;
    const YamlFile& file;
    const Gallery& gallery;
    Diagnostics& diagnostics;
};

}

void AddComponents(DrawingNode& root, YamlFile& file, const Gallery& gallery, Diagnostics& diagnostics)
{
    // Asking for the section also marks it as read, which keeps CheckAllRead from reporting it.
    if (const YAML::Node nodes = file.Section("nodes"))
        ComponentReader(root, file, gallery, diagnostics).ReadNodes(nodes);
}

}
