#pragma once

#include "interact/views/RoleBody.h"

namespace confetti {

/// The view of a doll. An outfit is not drawn on it as a unit: the body copies the outfit's pictures.
class TamuRoleView : public AbsTamuView {
public:
    TamuRoleView(Node* sceneRoot, const tamuAssetItem& assetCfg);

    IRoleBody& MainBody() const { return *body; }
    /// Null for a mannequin.
    RoleBody* DollBody() const { return dynamic_cast<RoleBody*>(body.get()); }

    void ReOrder(int baseOrder, bool ifSaveOrder) override;
    /// Shows the outfit, and parks its view out of sight.
    void SetClothes(AbsTamuView& clothes);
    virtual void TakeOffClothes();
    void Dispose() override;

protected:
    struct WithoutBody {};
    TamuRoleView(Node* sceneRoot, const tamuAssetItem& assetCfg, WithoutBody) : AbsTamuView(sceneRoot, assetCfg) {}

    virtual void ShowClothes(const TamuClothesView& outfit);

    std::unique_ptr<IRoleBody> body;

private:
    /// Hangs it by one hand, which it moves to x and, if there is one, y.
    void HangUp(bool ifLeft, float x, std::optional<float> y);
};

/// The view of a mannequin, which shows an outfit as one picture.
class TamuFakeRoleView final : public TamuRoleView {
public:
    struct Parts {
        bool head, body;
    };

    TamuFakeRoleView(Node* sceneRoot, const tamuAssetItem& assetCfg, Parts parts);
    void TakeOffClothes() override;

private:
    void ShowClothes(const TamuClothesView& outfit) override;

    Ref<SpriteRenderer> picture;
};

}
