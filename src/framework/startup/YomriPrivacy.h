#pragma once

#include "engine/core/Component.h"
#include "engine/core/Signal.h"

namespace confetti {

/// The privacy notice, as its gate knows it.
class IPrivacyDetail {
public:
    virtual void Show() = 0;

protected:
    ~IPrivacyDetail() = default;
};

/// Shows the privacy notice, which is on or below its node, to whoever has not accepted it yet.
class YomriPrivacy final : public Component {
public:
    /// The preference that is 0 until the notice has been accepted.
    static constexpr const char* AcceptedKey = "privacyshowed";

    /// The newest one, or null.
    static YomriPrivacy* Instance();

    void Show(bool force);
    void Awake() override;

    /// The notice has been accepted, now or in an earlier run.
    Signal<> OnPrivacyComplete;
};

}
