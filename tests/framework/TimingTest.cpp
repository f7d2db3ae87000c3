#include "framework/timing/CountDown_C.h"
#include "framework/timing/KelvoHelper.h"
#include "framework/timing/WaitHandle.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace confetti {
namespace {

using testing::ElementsAre;

class TimingTest : public EngineTest {
protected:
    std::function<void()> Note(char mark)
    {
        return [this, mark] { marks += mark; };
    }

    std::string marks;
};

TEST_F(TimingTest, EachInvokeKeepsItsOwnCallback)
{
    KelvoHelper::Invoke(Note('a'), 0.2f);
    KelvoHelper::Invoke(Note('b'), 0.1f);
    Wait(1);
    EXPECT_EQ(marks, "ba");
}

TEST_F(TimingTest, WaitsRunOnTimeAndInOrder)
{
    Object gone;
    WaitHandle::StartAfterSeconds(&engine, 0.5f, Note('s'));
    WaitHandle::StartAfterFrames(&gone, 30, Note('x'));
    WaitHandle::StartAfterFrames(&engine, 30, [this] { WaitHandle::StartAfterFrames(&engine, 0, Note('c')); });
    WaitHandle::StartAfterFrames(&engine, 30, Note('f'));
    gone.Expire();
    Step(29);
    EXPECT_EQ(marks, "");
    Step();
    EXPECT_EQ(marks, "fcs");
    Wait(1);
    EXPECT_EQ(marks, "fcs");
}

TEST_F(TimingTest, ACountdownTicksPausesAndEndsOnce)
{
    CountDown_C countdown(false);
    std::vector<float> shown;
    countdown.onSetTextValue.Add(&engine, [&](float left) { shown.push_back(left); });
    countdown.onCDFin.Add(&engine, Note('!'));

    countdown.StartCD(2);
    Wait(1.5f);
    countdown.PauseCD(true);
    Wait(5);
    countdown.AddCD(1);
    Wait(1.2f);
    EXPECT_EQ(marks, "");
    Wait(5);
    EXPECT_THAT(shown, ElementsAre(2, 1, 2, 1, 0));
    EXPECT_EQ(marks, "!");
    EXPECT_FALSE(countdown.IsCding());
}

TEST_F(TimingTest, ACountdownRestartedFromItsEndKeepsRunning)
{
    CountDown_C countdown(false);
    countdown.onCDFin.Add(&engine, Note('!'));
    countdown.onCDFin.Add(&engine, [&] { countdown.StartCD(1); });
    countdown.StartCD(1);
    Wait(3.5f);
    EXPECT_EQ(marks, "!!!");
    EXPECT_TRUE(countdown.IsCding());
}

}
}
