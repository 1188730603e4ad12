#pragma once
// Work taken off the loop: jobs run one after another on a thread of their
// own, in the order they were posted. A job touches nothing of the loop; it
// hands its outcome back through what it captured (a promise the loop
// waits on when it needs the answer), so the loop decides when the outcome
// is seen and nothing depends on how fast the thread was.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace rt {

class background_queue {
public:
    // The process's queue. Never destroyed (the thread waits for work until
    // the process ends); its thread starts with the first job.
    static background_queue& main();

    background_queue() = default;
    // Runs the jobs still waiting, then stops.
    ~background_queue();
    background_queue(const background_queue&) = delete;
    background_queue& operator=(const background_queue&) = delete;

    void post(std::function<void()> in_job);

private:
    void run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace rt
