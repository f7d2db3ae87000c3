#pragma once

#include "engine/ui/RectTransform.h"

namespace confetti {

/// Keeps its active children in rows and columns, from the top left, each at its own size.
class LayoutGroup : public WithRect<> {
public:
    Vec2 spacing{0};
    /// Left, top, right, bottom.
    glm::vec4 padding{0};
    /// Where the children go when there is room to spare: fractions, y up.
    Vec2 align{0.5f};
    /// Grows and shrinks with its children, as the content of a scroll view should.
    bool fit = false;

    /// It does this in every step; call it to read the result sooner.
    void Arrange();

    void Load(const Data& data) override;
    void Animate() override { Arrange(); }

private:
    virtual int Columns(int count, float widest) const = 0;
    /// The axis along which it grows.
    virtual int Axis() const { return 1; }
};

class HorizontalLayout final : public LayoutGroup {
    int Columns(int count, float) const override { return count; }
    int Axis() const override { return 0; }
};

class VerticalLayout final : public LayoutGroup {
    int Columns(int, float) const override { return 1; }
};

class GridLayout final : public LayoutGroup {
public:
    /// 0 for as many as there is room for.
    int columns = 0;

    void Load(const Data& data) override;

private:
    int Columns(int count, float widest) const override;
};

}
