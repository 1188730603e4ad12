#include "common_lib/owner/owners.h"

#include <memory>
#include <vector>

#include "runtime/core/loop.h"

namespace common_lib::owner {

namespace {

struct owners {
    // Declared in the order they may depend on each other: the account's
    // objects use the application's, the run's use both, so the process's
    // end destroys the run first and the application last.
    scope application;
    std::unique_ptr<scope> account = std::make_unique<scope>();
    std::unique_ptr<scope> run = std::make_unique<scope>();
    // Runs that ended this turn, waiting for the turn's end.
    std::vector<std::unique_ptr<scope>> ended_runs;
    rt::hook_handle end_of_turn;

    ~owners() {
        ended_runs.clear();
        run.reset();
        account.reset();
    }
};

owners& the_owners() {
    static owners instance;
    return instance;
}

void destroy_ended_runs() {
    owners& all = the_owners();
    // A destructor may end another run meanwhile: it joins this pass.
    while (!all.ended_runs.empty()) {
        std::unique_ptr<scope> ended = std::move(all.ended_runs.back());
        all.ended_runs.pop_back();
        ended.reset();
    }
    all.end_of_turn.remove();
}

}  // namespace

scope& application() { return the_owners().application; }

scope& account() { return *the_owners().account; }

scope& run() { return *the_owners().run; }

void end_account() {
    owners& all = the_owners();
    // The scope is swapped before it is destroyed, so what the destructors
    // ask for is the next account's.
    std::unique_ptr<scope> ended = std::move(all.account);
    all.account = std::make_unique<scope>();
    ended.reset();
}

void end_run() {
    owners& all = the_owners();
    if (all.run->empty()) return;
    all.ended_runs.push_back(std::move(all.run));
    all.run = std::make_unique<scope>();
    all.end_of_turn = rt::loop::current().add_end_of_turn(destroy_ended_runs);
}

void end_all() {
    owners& all = the_owners();
    destroy_ended_runs();
    all.run->clear();
    all.account->clear();
    all.application.clear();
    // What the application's destructors asked of the other two goes too.
    all.run->clear();
    all.account->clear();
}

}  // namespace common_lib::owner
