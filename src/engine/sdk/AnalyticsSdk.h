/*
 * Declares what the engine needs from an analytics library: a check before use, events with typed
 * parameters, and properties of the user.
 */
#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace confetti {

struct AnalyticsParameter {
    using Value = std::variant<std::string, int, float, double, bool>;

    std::string name;
    // Holds the type it was given: 1 is an int, 1.f a float, 1.0 a double and true a bool.
    Value value;
};

/// Takes counted events. Without one, nothing is recorded.
class IAnalyticsSdk {
public:
    static constexpr int Available = 0;

    virtual ~IAnalyticsSdk() = default;
    /// Answers in Phase::Answers.
    virtual void CheckDependencies(std::function<void(int status)> answer) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

}
