#pragma once
// Work taken off the loop: jobs run one after another on a thread of their
// own. A job touches nothing of the loop; it hands its outcome back through
// what it captured (a promise the loop waits on when it needs the answer),
// so the loop decides when the outcome is seen and nothing depends on how
// fast the thread was.
//
// Jobs posted one after another in one group (the loads a turn asks for,
// all needed in the next) are waited for together: the loop, needing the
// first of them before the thread is done, sleeps once until the last of
// them is, instead of waking for each in turn. Jobs of a group run in the
// order they were posted, and before any job of no group that has not
// begun: work taken later (a sound paced over many turns) never holds up
// the loads the very next turn needs.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <unordered_set>

namespace rt {

class background_queue {
public:
    // Numbers the jobs in the order they were posted, from 1.
    using ticket = std::uint64_t;
    // The group of a job waited for alone.
    static constexpr std::uint64_t NO_GROUP = 0;

    // The process's queue. Never destroyed (the thread waits for work until
    // the process ends); its thread starts with the first job.
    static background_queue& main();

    background_queue() = default;
    // Runs the jobs still waiting, then stops.
    ~background_queue();
    background_queue(const background_queue&) = delete;
    background_queue& operator=(const background_queue&) = delete;

    ticket post(std::function<void()> in_job, std::uint64_t in_group = NO_GROUP);
    // Returns once the job of the ticket is done, and with it the jobs
    // posted right after it in its group.
    void wait(ticket in_ticket);

private:
    struct job {
        ticket number;
        std::uint64_t group;
        std::function<void()> fn;
    };
    void run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_cv_;
    // The jobs not begun, in the order they were posted.
    std::deque<job> jobs_;
    ticket posted_ = 0;
    // The jobs posted and not done: those waiting and the one running.
    std::unordered_set<ticket> unfinished_;
    ticket running_ = 0;
    std::uint64_t running_group_ = NO_GROUP;
    // What a waiter waits for; the thread tells it once that is done.
    ticket awaited_ = 0;
    int waiters_ = 0;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace rt
