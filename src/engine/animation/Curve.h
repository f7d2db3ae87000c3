#pragma once

#include "engine/animation/Ease.h"
#include "engine/core/Math.h"

#include <functional>
#include <vector>

namespace confetti {

class Data;

/// A value over time, as keys with easings between them. A single number is in every component.
class Curve {
public:
    /// Turns a text that is not an easing into a value.
    using ReadText = std::function<Vec3(const Data&)>;

    Curve() = default;
    explicit Curve(Vec3 constant) : keys{{0, constant, Ease::Step}} {}
    /// From one value or {time: value}, where a value may end with its easing. Without `readText`, texts are colours.
    explicit Curve(const Data& data, const ReadText& readText = {});

    bool Empty() const { return keys.empty(); }
    float Start() const { return keys.empty() ? 0 : keys.front().time; }
    float End() const { return keys.empty() ? 0 : keys.back().time; }

    /// It keeps its first value before its keys, and its last after them. An empty one gives 1.
    Vec3 At(float time) const;
    /// Makes it jump from key to key.
    void MakeStepped();

private:
    struct Key {
        float time;
        Vec3 value;
        /// What leads to this key.
        Ease ease;
    };

    static Key ReadKey(float time, const Data& data, const ReadText& readText);

    std::vector<Key> keys;
};

/// The number in a member's name, as in {0.5: value}. Anything else is a logged error, and gives 0.
float TimeNamed(std::string_view name);

}
