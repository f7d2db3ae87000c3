#pragma once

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
};

}
