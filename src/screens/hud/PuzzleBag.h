#pragma once

#include "engine/core/Node.h"
#include "engine/core/Routine.h"

namespace confetti {

class Animator;
class PuzzleItem;
class ScrollRect;
class Toggle;

/// The drawer at the left edge, with a row for each piece that has been found and not used yet. It shuts by itself.
class PuzzleBag final : public Component {
public:
    static constexpr float BAG_PANEL_DURATION = 6;

    void Init(Node& hud);
    /// Makes the rows anew from the player's record.
    void InitPuzzleBags();
    void Shut();

    void AddNewPuzzleItem(int pieceId);
    void RemovePuzzleItem(PuzzleItem& row);

private:
    void PanelStateChange(bool on);
    Routine ShutWhenIdle();
    void OnCollectedPuzzleItemHandle(int pieceId);
    void UpdateUpDownArrowState();

    Ref<Node> rowTemplate, effects;
    Ref<Animator> drawer;
    Ref<Toggle> toggle;
    Ref<ScrollRect> list;
    /// Those that are being carried too.
    std::vector<Ref<PuzzleItem>> rows;
    RoutineHandle idleClose;
    double lastUsed = 0;
};

}
