/*
 * Reads named clips into tracks that refer by index to channels and sprites shared by the whole
 * set. Read makes each clip, first calling itself for a clip that this one holds or reverses, and
 * ReadTracks then appends the clip's own tracks, which thus override those taken over. Links to
 * next clips are set last, since they point into the vector of clips, which may move its items
 * while it grows.
 */
#include "engine/animation/ClipSet.h"

#include "engine/core/Data.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace confetti {
namespace {

/// In the order of Channel::Property.
constexpr std::string_view trackNames[] = {"move", "rotate", "scale", "alpha", "tint", "sprite", "active", "collider"};

// Items are only ever appended, so an index that was given out stays right.
template <class T>
std::size_t IndexOrAdd(std::vector<T>& list, T item)
{
    const auto index = static_cast<std::size_t>(std::find(list.begin(), list.end(), item) - list.begin());
    if (index == list.size())
        list.push_back(std::move(item));
    return index;
}

// A pace of 0 freezes each track at the source's end. For a 2 s source, offset 0 and pace 1 become
// offset 2 and pace 0. The result has length 0 and takes over no events, loop or fade.
Clip LastMomentOf(const Clip& source)
{
    Clip clip;
    for (const Clip::Track& track : source.tracks)
        clip.tracks.push_back({track.channel, track.curve, track.offset + track.pace * source.length, 0});
    return clip;
}

// Starts from the last moment and runs the other way: over 2 s, the curve's time is 2 - t.
// Reversing that again gives offset 2 - 2 = 0 and pace 1, the original.
Clip Reversed(const Clip& source)
{
    Clip clip = LastMomentOf(source);
    clip.length = source.length;
    for (std::size_t i = 0; i < clip.tracks.size(); ++i)
        clip.tracks[i].pace = -source.tracks[i].pace;
    return clip;
}

}

ClipSet::ClipSet(const Data& data)
{
    for (const auto& member : data.Members())
        clips.push_back(Read(data, member.first, 0));
    for (Clip& clip : clips)
        if (const Data next = data[clip.name]["next"]; next.IsString() && !(clip.next = Find(next.String())))
            Log::Error("the clip \"{}\" goes on to \"{}\", which is not there", clip.name, next.String());
}

const Clip* ClipSet::Find(std::string_view name) const
{
    const auto found = std::find_if(clips.begin(), clips.end(), [name](const Clip& clip) { return clip.name == name; });
    return found == clips.end() ? nullptr : &*found;
}

Clip ClipSet::Read(const Data& all, const std::string& name, std::size_t depth)
{
    const Data data = all[name];
    // A chain without repeats is never deeper than the number of clips, so a greater depth means a
    // circle. Two clips that hold each other stop at depth 3.
    if (depth > 0 && (!data || depth > all.Members().size())) {
        Log::Error("the clip \"{}\" is missing, or is made of itself", name);
        return {};
    }

    Clip clip;
    if (data["hold"].IsString())
        clip = LastMomentOf(Read(all, data["hold"].String(), depth + 1));
    else if (data["reverse"].IsString())
        clip = Reversed(Read(all, data["reverse"].String(), depth + 1));
    clip.name = name;
    clip.loop = data["loop"].Bool();
    if (data["fade"].IsNumber())
        clip.fade = data["fade"].Float();

    // Members that are not maps, such as "loop" or "hold", are settings, and each other map but
    // "events" is the path of a node.
    for (const auto& [path, tracks] : data.Members())
        if (tracks.IsMap() && path != "events")
            ReadTracks(clip, path, tracks);
    for (const auto& [time, event] : data["events"].Members()) {
        clip.events.push_back({TimeNamed(time), event.String()});
        clip.length = std::max(clip.length, clip.events.back().time);
    }
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const Clip::Event& a, const Clip::Event& b) { return a.time < b.time; });
    // A given length wins over the last key or event, and may also cut the clip short of them.
    clip.length = data["length"].Float(clip.length);
    return clip;
}

void ClipSet::ReadTracks(Clip& clip, const std::string& path, const Data& tracks)
{
    const auto spriteIndex = [this](const Data& name) {
        return Vec3(static_cast<float>(IndexOrAdd(sprites, Sprite::Named(name))));
    };
    for (const auto& [name, keys] : tracks.Members()) {
        const auto known = std::find(std::begin(trackNames), std::end(trackNames), name);
        if (known == std::end(trackNames)) {
            Log::Error("the clip \"{}\" has an unknown track \"{}\"", clip.name, name);
            continue;
        }
        const Channel channel{path, static_cast<Channel::Property>(known - trackNames)};
        Curve curve = channel.property == Channel::Property::Sprite ? Curve(keys, spriteIndex) : Curve(keys);
        if (curve.Empty())
            continue;
        // Blending would pass through values that mean something else: halfway between sprites 2
        // and 6 lies sprite 4.
        if (channel.IsSwitch())
            curve.MakeStepped();
        clip.length = std::max(clip.length, curve.End());
        clip.tracks.push_back({IndexOrAdd(channels, channel), std::move(curve)});
    }
}

}
