#pragma once

#include "engine/animation/ClipPlayer.h"
#include "engine/core/Math.h"

#include <optional>

namespace confetti {

/// A jointed figure, whose bones are the nodes below it. It sorts and takes a colour as one thing.
class Armature final : public ClipPlayer {
public:
    /// Play counts, beside 1 and up. A clip's own is endless if it loops, else 1.
    using ClipPlayer::Endless;
    static constexpr int OwnCount = -1;

    void Animate() override;

    /// Starts the clip at once, also if it is the one playing.
    void Play(std::string_view name, int count = OwnCount);
    /// Like Play, but blends from the present pose. The default time is the clip's `fade`.
    void FadeIn(std::string_view name, std::optional<float> seconds = {}, int count = OwnCount);
    bool IsPlaying() const { return IsMoving(); }

    /// Below 0, clips play from their end to their start.
    void SetTimeScale(float scale);
    float TimeScale() const { return timeScale; }

    /// The first node of that name below it. A miss is a logged error, and gives the armature's own node.
    Node* Bone(std::string_view name) const;
    /// In the armature's own coordinates.
    Vec2 BonePosition(const Node* bone) const;

    int SortingOrder() const;
    void SetSortingOrder(int order);
    void SetSortingLayer(int layer);

    /// Multiplies the colours of all its pictures.
    Color GetColor() const;
    void SetColor(Color color);

    /// Gives the name of a clip that has ended its last pass. One that is endless, held or replaced never does.
    Signal<const std::string&> Completed;

private:
    float timeScale = 1;
};

}
