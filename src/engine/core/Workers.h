#pragma once

#include <chrono>
#include <concepts>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <stop_token>
#include <thread>
#include <type_traits>
#include <vector>

namespace confetti {

/// Work that its caller may abandon: the result comes in the future, and letting the job go tells the work, through
/// its stop token, that nobody waits for it any more.
template <typename Result>
class Job {
public:
    Job(std::future<Result> result, std::stop_source abandon) : result(std::move(result)), abandon(std::move(abandon))
    {
    }
    Job(Job&&) noexcept = default;
    ~Job() { abandon.request_stop(); }

    bool IsDone() const { return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
    Result Get() { return result.get(); }

private:
    std::future<Result> result;
    std::stop_source abandon;
};

/// A few threads for work that would hold up a step, started as the work comes. Letting them go finishes what has
/// begun and drops the rest, whose futures then hold a broken promise; the threads have ended when it returns. Work
/// that takes a stop token hears it both when its job is let go and when the workers are, and is meant to end soon
/// after. Work that has begun, and a result that nobody waits for any more, are let go on the worker's thread, so they
/// carry plain data: the handles to the game's objects stay on the game's thread.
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
        Push([task](std::stop_token) { (*task)(); });
        return result;
    }

    template <std::invocable<std::stop_token> Work>
    Job<std::invoke_result_t<Work, std::stop_token>> Run(Work work)
    {
        using Result = std::invoke_result_t<Work, std::stop_token>;
        auto task = std::make_shared<std::packaged_task<Result(std::stop_token)>>(std::move(work));
        std::stop_source abandon;
        Job<Result> job(task->get_future(), abandon);
        Push([task, abandoned = abandon.get_token()](std::stop_token ending) {
            std::stop_source either;
            const std::stop_callback onAbandon(abandoned, [&either] { either.request_stop(); });
            const std::stop_callback onEnding(ending, [&either] { either.request_stop(); });
            (*task)(either.get_token());
        });
        return job;
    }

private:
    void Push(std::function<void(std::stop_token)> job);
    void Serve(std::stop_token stop);

    const int most;
    std::mutex mutex;
    std::condition_variable_any wake;
    std::deque<std::function<void(std::stop_token)>> jobs;
    int idle = 0;
    /// Last, so that they are joined before what they use goes.
    std::vector<std::jthread> threads;
};

}
