#pragma once

#include "engine/core/Component.h"

namespace confetti {

/// The promotion on the title: a featured app, a button for the detail page and a row of apps. None of it shows until
/// the feed has come, and then the detail page opens too.
class CPStartPage final : public Component {
public:
    /// The row shows about four apps at a time; this many make four rows' worth to scroll through. Each item is drawn,
    /// arranged and asked where it is in every step, whether it is in view or not.
    static constexpr std::size_t MostApps = 16;

    void Start() override;

private:
    void Fill();

    Ref<Node> btnHot, btnFeatured;
};

}
