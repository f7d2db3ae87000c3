/*
 * Runs jobs on threads that are started on demand and then wait for more. One mutex guards the
 * queue and the idle count, and it is released while a job runs.
 */
#include "engine/core/Workers.h"

namespace confetti {

Workers::~Workers()
{
    std::unique_lock lock(mutex);
    jobs.clear();
    for (std::jthread& thread : threads)
        thread.request_stop();
    // Joining needs the lock free, because each thread takes the mutex again before it can leave
    // Serve.
    lock.unlock();
    threads.clear();
}

void Workers::Push(std::function<void(std::stop_token)> job)
{
    const std::scoped_lock lock(mutex);
    jobs.push_back(std::move(job));
    if (static_cast<int>(jobs.size()) > idle && static_cast<int>(threads.size()) < most)
        threads.emplace_back([this](std::stop_token stop) { Serve(stop); });
    else
        wake.notify_one();
}

void Workers::Serve(std::stop_token stop)
{
    std::unique_lock lock(mutex);
    while (true) {
        ++idle;
        const bool given = wake.wait(lock, stop, [this] { return !jobs.empty(); });
        --idle;
        if (!given || stop.stop_requested())
            return;
        const std::function<void(std::stop_token)> job = std::move(jobs.front());
        jobs.pop_front();
        lock.unlock();
        job(stop);
        lock.lock();
    }
}

}
