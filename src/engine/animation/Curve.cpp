/*
 * Reads keys from content and gives the value at a time between them. The constructor takes a lone
 * value as a key at 0, or a map with times as names, and sorts the keys, as the binary search in
 * At needs them in order. Each key carries the easing of the span that leads up to it.
 */
#include "engine/animation/Curve.h"

#include "engine/core/Data.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <charconv>

namespace confetti {

Curve::Curve(const Data& data, const ReadText& readText)
{
    if (data && !data.IsMap())
        keys.push_back(ReadKey(0, data, readText));
    for (const auto& [time, value] : data.Members())
        keys.push_back(ReadKey(TimeNamed(time), value, readText));
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

Curve::Key Curve::ReadKey(float time, const Data& data, const ReadText& readText)
{
    Key key{time, Vec3(0), Ease::InOutSine};
    std::vector<Data> items = data.IsList() ? data.Items() : std::vector{data};
    // A text is an easing only after a value; alone, it is the value itself, such as a colour.
    if (items.size() > 1 && items.back().IsString()) {
        if (const auto ease = EaseNamed(items.back().String()))
            key.ease = *ease;
        else
            Log::Error("there is no easing \"{}\"", items.back().String());
        items.pop_back();
    }
    // Unwraps a list that stood beside an easing, so [[1, 2], "linear"] reads like [1, 2].
    if (items.size() == 1 && items[0].IsList())
        items = items[0].Items();

    if (items.size() > 1)
        key.value = {items[0].Float(), items[1].Float(), 0};
    else if (items.empty())
        Log::Error("the key at {} has no value", time);
    else if (items[0].IsString())
        key.value = readText ? readText(items[0]) : Vec3(items[0].AsColor());
    else
        key.value = Vec3(items[0].Float(items[0].Bool()));
    return key;
}

Vec3 Curve::At(float time) const
{
    if (keys.empty())
        return Vec3(1);
    // Finds the first key later than the time. The divisor below is therefore above 0 even when
    // keys share a time. With keys at 1 and 3, time 1.5 gives the fraction 0.25.
    const auto next = std::partition_point(keys.begin(), keys.end(), [=](const Key& key) { return key.time <= time; });
    if (next == keys.begin())
        return next->value;
    const Key& last = next[-1];
    if (next == keys.end())
        return last.value;
    return Lerp(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
}

void Curve::MakeStepped()
{
    for (Key& key : keys)
        key.ease = Ease::Step;
}

float TimeNamed(std::string_view name)
{
    float time = 0;
    const char* end = name.data() + name.size();
    if (std::from_chars(name.data(), end, time).ptr != end)
        Log::Error("\"{}\" is not a time", name);
    return time;
}

}
