#pragma once

#include "engine/core/Component.h"

namespace confetti {

class RectTransform;

/// The page of the maker's other apps, which slides in from below: two large tiles and a list.
class CPDetail final : public Component {
public:
    static constexpr const char* Layout = "cp/recdetail";
    /// The list shows six or seven apps at a time; this many make nearly four lists' worth to scroll through. Each
    /// item is drawn, arranged and asked where it is in every step, whether it is in view or not.
    static constexpr std::size_t MostApps = 24;

    void Show();

    void Awake() override;
    void Start() override;

private:
    void FitToScreen();

    Ref<RectTransform> content;
    Ref<Node> btnClose;
};

}
