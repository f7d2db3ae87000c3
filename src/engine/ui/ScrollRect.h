#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/RectTransform.h"

#include <optional>

namespace confetti {

/// Lets a finger slide a content rectangle about within a viewport, with inertia and elastic ends.
///
/// Others may forward their drags to it. The first finger owns it until its drag ends or stops being reported, so a
/// forwarded start needs no end.
class ScrollRect final : public WithRect<>, public IDragHandler, public IPressHandler {
public:
    bool horizontal = true;
    bool vertical = true;
    bool inertia = true;
    /// Otherwise it stops dead at its ends.
    bool elastic = true;

    /// The normalised position has changed.
    Signal<Vec2> ValueChanged;

    RectTransform* Content() const { return content; }
    void SetContent(RectTransform* rect) { content = rect; }

    /// 0 at the left and at the bottom, 1 at the right and at the top. Content that fits reads as (0, 1).
    Vec2 NormalizedPosition() const;
    /// Along the axes that scroll. It stops the content.
    void SetNormalizedPosition(Vec2 position);
    void StopMovement() { velocity = Vec2(0); }

    void OnPointerDown(const PointerEvent&) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    void Load(const Data& data) override;
    void Awake() override;
    void Animate() override;
    void OnDisable() override;

private:
    struct Grip {
        int pointerId;
        int lastFrame;
        /// From the finger to where the content would be if its ends did not hold it back.
        Vec2 offset;
    };

    /// The content's parent, in whose coordinates all of this is measured.
    RectTransform& Viewport() const;
    /// The positions that the content can rest at.
    Rect Range() const;
    Vec2 Position() const { return content->GetNode()->LocalPosition(); }
    void MoveTo(Vec2 position);
    void Coast();

    std::string contentPath;
    Ref<RectTransform> content;
    std::optional<Grip> grip;
    Vec2 velocity{0};
    std::optional<Vec2> reported;
};

}
