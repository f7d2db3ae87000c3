#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace confetti {

class Text;

/// A gate that small children cannot pass: a sum, and numbers to choose its answer from.
class ParentVerify final : public Component {
public:
    static constexpr const char* Layout = "ui/settings/gate";

    /// The answer is true when the sum was solved, and false when the gate was left. A request made while another
    /// waits takes its place, and the one it replaces is answered false.
    void Show(std::function<void(bool)> answer);
    void Awake() override;
    void Update() override;

private:
    void MakeQuestion();
    void Choose(int index);
    Routine Refuse();
    void Leave(bool passed);
    Text& OptionText(int index) const;

    Ref<Text> qTxt, answerTxt;
    Ref<Node> options;
    int answerIndex = 0;
    /// While it runs, no answer can be chosen.
    RoutineHandle refusal;
    std::function<void(bool)> onChecked;
};

}
