#pragma once

#include "engine/core/Node.h"

#include <any>
#include <span>
#include <string_view>

namespace confetti {

class RectTransform;

enum class UIPanelID {
    Invalid,
    Init,
    TamuInteract,
    Bigmap,
    StarPuzzle,
    CathedralTips,
    CarPuzzle,
    RingMaker,
    RewardTips,
    PuzzleSelect,
    StartAnim,
    Loading,
    Line,
    Tube,
};

/// A panel's layer; a later one is drawn above an earlier one.
enum class UIPanelPriorType { Invalid, HideAll, Normal, PopUp };

enum class EUIpanelCloseType {
    /// Parked off the screen for its next showing.
    Default = 1,
    Dispose,
};

/// A screen or a window: the component that drives one layout. GUIModule calls its hooks.
class UIBase : public Component {
public:
    UIPanelID WindowID() const { return windowID; }
    RectTransform* RTransform() const;

    /// Once, when the layout has been loaded.
    virtual void OnInit() {}
    /// Each time it is put on the stack, with what ShowPanel was given. Overrides call this first.
    virtual void OnShow(const std::any& data);
    /// Another panel has been shown over it.
    virtual void OnHide() {}
    /// It was asked for while already open, and is on top again.
    virtual void OnReappear() {}
    /// It leaves the stack. Overrides call this too.
    virtual void OnClose();
    /// Just before it is destroyed.
    virtual void OnDispose() {}

protected:
    void Close(EUIpanelCloseType closeType = EUIpanelCloseType::Dispose);

private:
    friend class GUIModule;

    UIPanelID windowID = UIPanelID::Invalid;
};

/// The class that drives a panel. app/Panels.cpp lists them.
struct PanelClass {
    UIPanelID id;
    UIBase* (*attach)(Node& layout);
    /// The drawings of what may be shown after it, by folder. They are decoded while it is up, so that the first frame
    /// of what follows need not wait for them.
    std::span<const std::string_view> ahead;

    template <class T>
    static constexpr PanelClass Of(UIPanelID id, std::span<const std::string_view> ahead = {})
    {
        return {id, [](Node& layout) -> UIBase* { return layout.GetOrAdd<T>(); }, ahead};
    }
};

}
