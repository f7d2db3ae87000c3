#pragma once

#include "engine/animation/Ease.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <vector>

namespace confetti {

class Node;
class Renderer;

/// A handle to a change over time, cheap to copy and safe to keep: an empty or ended one does nothing.
///
///     fall = MoveTo(this, node, target, 0.5f).SetEase(Ease::InQuad).OnComplete([this] { Land(); });
///     co_await ScaleTo(this, node, Vec3(1), 0.2f);
///
/// A tween first moves in the next tween pass, and takes its starting value then (or after its delay, or when its turn
/// in a sequence comes). It runs whether or not its node is active, and ends without completing when its owner or its
/// target is gone. Dropping the handle does not stop it.
class Tween {
public:
    static constexpr int Endless = -1;

    /// Shows the eased progress, which goes from 0 to 1.
    using Apply = std::function<void(float)>;

    Tween() = default;
    /// What all others are made of. `begin` is called once, when it first moves. `target` may be null.
    static Tween Start(const Object* owner, const Object* target, float seconds, std::function<Apply()> begin);

    /// The default is Ease::OutQuad. A sequence has none of its own.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// How often it plays in all, each time from its starting value; or Endless.
    Tween SetLoops(int count) const;
    /// After each move, the last one too.
    Tween OnUpdate(std::function<void()> action) const;
    /// By then it no longer counts as running.
    Tween OnComplete(std::function<void()> action) const;

    bool IsRunning() const;
    /// Stops it where it is.
    void Kill() const;
    /// Jumps to its end and calls OnComplete, now.
    void Complete() const;

    /// Waits until it is no longer running, for whatever reason.
    Routine operator co_await() const;

protected:
    friend class Sequence;
    explicit Tween(std::uint64_t id) : id(id) {}

    std::uint64_t id = 0;
};

/// Tweens one after another or side by side. Give a tween its settings before adding it: from then on it belongs to
/// the sequence, and its own handle is empty.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(const Object* owner);

    /// After all that it holds so far.
    Sequence Append(Tween tween) const;
    /// Together with the last one appended.
    Sequence Join(Tween tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> action) const;
};

/// Stops all of that owner's tweens where they are.
void KillTweensOf(const Object* owner);

/// Hands `set` the values from one to the other: floats, vectors or colours.
template <class T, class Set>
Tween ValueTo(const Object* owner, T from, T to, float seconds, Set set)
{
    return Tween::Start(owner, nullptr, seconds, [=] { return [=](float t) { set(Lerp(from, to, t)); }; });
}

/// Tweens what a getter and a setter of the target reach. Both are member functions, or callables that take the target
/// first: `PropertyTo(this, rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, to, 0.2f)`.
template <class Target, class Get, class Set, class T = std::decay_t<std::invoke_result_t<Get, Target&>>>
Tween PropertyTo(const Object* owner, Target* target, Get get, Set set, std::type_identity_t<T> to, float seconds)
{
    if (!target)
        return {};
    return Tween::Start(owner, target, seconds, [=] {
        return [=, from = T(std::invoke(get, *target))](float t) { std::invoke(set, *target, Lerp(from, to, t)); };
    });
}

// With a null node or renderer, these give an empty handle.
Tween MoveTo(const Object* owner, Node* node, Vec3 position, float seconds);
Tween MoveXTo(const Object* owner, Node* node, float x, float seconds);
Tween MoveYTo(const Object* owner, Node* node, float y, float seconds);
Tween LocalMoveTo(const Object* owner, Node* node, Vec3 position, float seconds);
Tween LocalMoveXTo(const Object* owner, Node* node, float x, float seconds);
Tween LocalMoveYTo(const Object* owner, Node* node, float y, float seconds);
Tween ScaleTo(const Object* owner, Node* node, Vec3 scale, float seconds);
/// Through the numbers as they are, so from 0 to 720 is two turns.
Tween LocalRotateTo(const Object* owner, Node* node, Vec3 angles, float seconds);
Tween ColorTo(const Object* owner, Renderer* renderer, Color color, float seconds);
Tween FadeTo(const Object* owner, Renderer* renderer, float alpha, float seconds);

enum class PathType { Straight, CatmullRom };
/// Ahead turns the node so that its +x points along the path.
enum class PathFacing { Unchanged, Ahead };

/// From where the node is through the points, at an even speed before easing.
Tween MoveAlong(const Object* owner, Node* node, std::vector<Vec3> points, float seconds,
                PathType type = PathType::Straight, PathFacing facing = PathFacing::Unchanged);
Tween LocalMoveAlong(const Object* owner, Node* node, std::vector<Vec3> points, float seconds,
                     PathType type = PathType::Straight, PathFacing facing = PathFacing::Unchanged);

}
