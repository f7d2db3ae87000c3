#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

namespace confetti {

/// A few threads for work that would hold up a step, started as the work comes. Letting them go finishes what has
/// begun and drops the rest, whose futures then hold a broken promise; the threads have ended when it returns.
class Workers {
public:
    explicit Workers(int most) : most(most) {}
    Workers(const Workers&) = delete;
    ~Workers();

    template <typename Work>
    std::future<std::invoke_result_t<Work>> Run(Work work)
    {
        auto task = std::make_shared<std::packaged_task<std::invoke_result_t<Work>()>>(std::move(work));
        auto result = task->get_future();
        Push([task] { (*task)(); });
        return result;
    }

private:
    void Push(std::function<void()> job);
    void Serve(std::stop_token stop);

    const int most;
    std::mutex mutex;
    std::condition_variable_any wake;
    std::deque<std::function<void()>> jobs;
    int idle = 0;
    /// Last, so that they are joined before what they use goes.
    std::vector<std::jthread> threads;
};

}
