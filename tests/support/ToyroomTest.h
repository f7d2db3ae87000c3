#pragma once

#include "engine/core/Node.h"
#include "support/PlayroomTest.h"

namespace confetti {

/// The fixture scene that has the lamps, toys and crockery.
class ToyroomTest : public PlayroomTest {
protected:
    static constexpr int Toyroom = 29;

    void SetUp() override
    {
        PlayroomTest::SetUp();
        Enter(Toyroom);
    }

    static Node* NodeOf(const std::string& unit, std::string_view path = {})
    {
        return Unit(unit).TrsTamu()->Need(path);
    }

    void TapOn(const std::string& unit, std::string_view path = {})
    {
        Down(0, NodeOf(unit, path)->Position());
        Up(0);
    }
};

}
