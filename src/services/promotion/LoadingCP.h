#pragma once

#include "services/promotion/LoadingCpManager.h"

namespace confetti {

/// One place in the loading screen's row. Until it has an app it shows its own picture and opens nothing.
class LoadingCpItemView final : public Component {
public:
    void SetData(const LoadingCPDataItem& app);
    void Start() override;

private:
    std::string link;
};

/// The loading screen's row of apps, over three dots that light up in turn.
class LoadingCP final : public Component {
public:
    /// The row's places, each of which its layout has a view for. The feed's later apps are never shown.
    static constexpr std::size_t Places = 3;

    void Start() override;
    void Update() override;

private:
    void FillItems();

    /// Steps since the dots last went out.
    int steps = 0;
};

}
