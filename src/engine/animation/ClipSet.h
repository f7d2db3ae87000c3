#pragma once

#include "engine/animation/Curve.h"
#include "engine/render/Sprite.h"

#include <string>

namespace confetti {

/// One thing that clips change about one node.
struct Channel {
    enum class Property { Move, Rotate, Scale, Alpha, Tint, Sprite, Active, Collider };

    /// It jumps from value to value.
    bool IsSwitch() const { return property >= Property::Sprite; }
    bool operator==(const Channel&) const = default;

    std::string path;
    Property property;
};

struct Clip {
    struct Track {
        std::size_t channel;
        Curve curve;
        /// The curve's time is offset + pace * the clip's, so that a clip can hold or reverse the tracks of another.
        float offset = 0, pace = 1;
    };
    struct Event {
        float time;
        std::string name;
    };

    std::string name;
    float length = 0;
    bool loop = false;
    /// The seconds that it takes to blend in.
    std::optional<float> fade;
    const Clip* next = nullptr;
    /// A later track of a channel overrides an earlier one.
    std::vector<Track> tracks;
    /// In order of time.
    std::vector<Event> events;
};

/// The clips of one animator or armature, in the format of content/README.md.
class ClipSet {
public:
    explicit ClipSet(const Data& data);
    ClipSet(const ClipSet&) = delete;

    const Clip* Find(std::string_view name) const;

    std::vector<Clip> clips;
    /// All that any of the clips changes.
    std::vector<Channel> channels;
    /// The value of a sprite track is an index into this.
    std::vector<SpritePtr> sprites;

private:
    Clip Read(const Data& all, const std::string& name, std::size_t depth);
    void ReadTracks(Clip& clip, const std::string& path, const Data& tracks);
};

}
