#pragma once

#include "engine/core/Component.h"

namespace confetti {

/// The promotion on the title: a featured app, a button for the detail page and a row of apps. None of it shows until
/// the feed has come, and then the detail page opens too.
class CPStartPage final : public Component {
public:
    /// The row shows four apps at a time; this many make six rows' worth to scroll through.
    static constexpr std::size_t MostApps = 24;

    void Start() override;

private:
    void Fill();

    Ref<Node> btnHot, btnFeatured;
};

}
