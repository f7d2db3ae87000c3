/*
 * Measures memory by the kernel's own figures and puts it into one JSON file with the shown
 * scene's units and the stage's timings. A report uses up what it measures: it takes the timings
 * from the stage and starts the memory peak afresh. The next report therefore covers only what
 * came after it.
 */
#include "Report.h"

#include "Units.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "interact/AbsTamuScene.h"
#include "interact/views/AbsTamuView.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace confetti::playtest {
namespace {

Json Spread(const Durations& times)
{
    return {{"p50", times.Percentile(50)}, {"p99", times.Percentile(99)}, {"max", times.Longest()}};
}

Json SceneUnits()
{
    Json units = Json::array();
    if (ShownScene())
        for (const ITamuUnit* unit : ShownScene()->SceneUnitDict.All())
            units.push_back({{"id", unit->UnitId()},
                             {"name", unit->TamuUnitCfg().unitName},
                             {"asset", unit->UnitView().TamuAssetCfg.assetPath},
                             {"classes", ClassesOf(*unit)}});
    return units;
}

/// A figure of the kernel's, in kB, in MB.
double StatusMb(const std::string& status, std::string_view label)
{
    // For a line such as `VmRSS: 204800 kB`, atof skips the blanks after the label and stops at
    // the unit, so the result is 204800 / 1024 = 200. A label that is not found gives 0.
    const std::size_t place = status.find(label);
    return place == status.npos ? 0 : std::atof(status.c_str() + place + label.size()) / 1024;
}

}

double TakePeakResidentMb()
{
    const std::string status = Files::Read("/proc/self/status").value_or("");
    // This write starts the peak again from what is resident now, so the status has to be read
    // before it.
    std::ofstream("/proc/self/clear_refs") << 5;
    return StatusMb(status, "VmHWM:");
}

double ResidentMb()
{
    return StatusMb(Files::Read("/proc/self/status").value_or(""), "VmRSS:");
}

void WriteReport(Stage& stage, const std::string& name)
{
    const Timings timings = stage.TakeTimings();
    const Json report = {
        {"scene", ShownScene() ? Json(ShownScene()->Id()) : Json()},
        {"units", SceneUnits()},
        {"step_ms", Spread(timings.stepMs)},
        {"draw_ms", Spread(timings.drawMs)},
        {"draw_calls", timings.mostDrawCalls},
        {"peak_rss_mb", TakePeakResidentMb()},
    };
    if (!Files::Write(stage.OutPath(name + ".json"), report.dump(2) + '\n'))
        throw Failure("cannot write {}", stage.OutPath(name + ".json"));
}

}
