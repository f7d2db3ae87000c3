#pragma once

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace confetti {

/// Swaps its node's Chinese picture for the English one, `enSp`, unless the pages are in Chinese.
class ExLocale final : public Component {
public:
    SpritePtr enSp;

    void Load(const Data& data) override;
    void Start() override;
};

/// Marks what belongs only to an edition for China, which this is not: it hides its node.
class ZhOnly final : public Component {
public:
    void Start() override;
};

/// Makes its node a button that opens the layout's `link`.
class LinkButton final : public Component {
public:
    std::string link;

    void Load(const Data& data) override;
    void Start() override;
};

}
