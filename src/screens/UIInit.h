#pragma once

#include "framework/panels/UIBase.h"

namespace confetti {

/// The title.
class UIInit final : public UIBase {
public:
    void OnInit() override;
    void OnShow(const std::any& data) override;

private:
    void OnStartClicked();
};

}
