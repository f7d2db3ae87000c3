#pragma once

#include "engine/animation/ClipSet.h"
#include "engine/core/Object.h"

namespace confetti {

class Node;

/// Ties the channels of a set of clips to one tree of nodes, and remembers how those were drawn.
class Rig {
public:
    Rig(const ClipSet& clips, Node& root);

    /// Ties a copy of a rig to the clone of its tree.
    void MoveTo(Node& root);

    /// Keeps the present pose to blend from.
    void RememberPose();
    /// Shows that moment of a clip, blended with the remembered pose below weight 1. Only what changes is written,
    /// except that on entering a clip its switches are set even if code has changed them since.
    void Pose(const Clip& clip, float time, float weight, bool entering);

private:
    struct Joint {
        Ref<Node> node;
        /// Its tint, renderer or collider.
        Ref<Object> part;
        /// The channel's value as drawn, as shown now, to blend from and to show next.
        Vec3 rest{0}, shown{0}, remembered{0}, wanted{0};
        bool named = false;
        /// For a placement: what the channel's value is applied to, and what that last came to.
        Vec3 base{0}, written{0};
        /// A drawing's pixel in the parent's coordinates.
        float pixel = 1;
        SpritePtr drawnSprite;
    };

    void Tie(Joint& joint, const Channel& channel, Node& root);
    void ReadRest(Joint& joint, Channel::Property property);
    void Write(Joint& joint, Channel::Property property);

    const ClipSet& clips;
    std::vector<Joint> joints;
};

}
