#pragma once

#include "engine/core/Component.h"

namespace confetti {

class RectTransform;

/// The page of the maker's other apps, which slides in from below: two large tiles and a list.
class CPDetail final : public Component {
public:
    static constexpr const char* Layout = "cp/recdetail";
    /// The list shows six or seven apps at a time; this many make six lists' worth to scroll through.
    static constexpr std::size_t MostApps = 40;

    void Show();

    void Awake() override;
    void Start() override;

private:
    void FitToScreen();

    Ref<RectTransform> content;
    Ref<Node> btnClose;
};

}
