/*
 * Checks the order in which a state machine calls exit, enter and execute, and what it remembers
 * as its current and previous state. The states write each call to a list in their owner, so one
 * list shows the order across several states. Hooks in the states allow a change to be made from
 * inside enter or execute, while the machine is still in the middle of a call. The last test uses
 * a machine without an owner, which keeps track of states but runs none.
 */
#include "common_lib/state/state_machine.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// The owner passed to every state call. It does nothing but collect the log.
struct screen {
    std::vector<std::string> calls;
};

using machine = common_lib::state::state_machine<screen>;

// A state that records its calls and can run an action inside enter or
// execute, the way the game's states change state from inside themselves.
class recording_state : public common_lib::state::state<screen> {
public:
    explicit recording_state(std::string in_name) : name_(std::move(in_name)) {}

    void enter(screen& in_owner) override {
        in_owner.calls.push_back(name_ + ".enter");
        // The hook runs after the call is logged, so the entries of a change made inside it follow
        // this one.
        if (on_enter) on_enter();
    }
    void execute(screen& in_owner, double in_elapsed) override {
        // std::to_string writes six decimals; the first four characters are kept, so 0.25 becomes
        // "0.25" and 0.5 becomes "0.50".
        in_owner.calls.push_back(name_ + ".execute " + std::to_string(in_elapsed).substr(0, 4));
        if (on_execute) on_execute();
    }
    void exit(screen& in_owner) override { in_owner.calls.push_back(name_ + ".exit"); }

    // Both hooks may stay empty. They are tested before use, as calling an empty std::function
    // throws.
    std::function<void()> on_enter;
    std::function<void()> on_execute;

private:
    std::string name_;
};

// The owner is declared before the machine because the machine is built from it.
struct state_machine_test : ::testing::Test {
    screen owner;
    machine sm{owner};
    recording_state a{"A"}, b{"B"}, c{"C"};
};

TEST_F(state_machine_test, first_change_enters_without_a_previous_state) {
    EXPECT_TRUE(sm.change_state(&a));
    EXPECT_EQ(sm.current_state(), &a);
    EXPECT_EQ(sm.prev_state(), nullptr);
    EXPECT_EQ(sm.global_state(), nullptr);
    EXPECT_EQ(owner.calls, (std::vector<std::string>{"A.enter"}));
}

TEST_F(state_machine_test, changing_to_the_current_state_or_to_none_is_refused_and_runs_nothing) {
    EXPECT_FALSE(sm.change_state(nullptr));  // none while none is current
    sm.change_state(&a);
    owner.calls.clear();
    EXPECT_FALSE(sm.change_state(&a));
    // Passing null is no way to leave a state: it is refused and A stays current. Leaving without
    // a successor is what reset() does.
    EXPECT_FALSE(sm.change_state(nullptr));
    EXPECT_FALSE(sm.revert_to_prev_state());  // no previous state yet
    EXPECT_TRUE(owner.calls.empty());
    EXPECT_EQ(sm.current_state(), &a);
}

TEST_F(state_machine_test, the_leaving_state_is_both_current_and_previous_while_it_exits) {
    // Looks at the machine from inside exit. A change first stores the leaving state as the
    // previous one, then calls its exit, and only after that replaces the current one, so both
    // point to P here.
    struct probe : recording_state {
        probe(machine& in_sm) : recording_state("P"), sm_(in_sm) {}
        void exit(screen& in_owner) override {
            seen_current = sm_.current_state();
            seen_prev = sm_.prev_state();
            recording_state::exit(in_owner);
        }
        machine& sm_;
        common_lib::state::state<screen>* seen_current = nullptr;
        common_lib::state::state<screen>* seen_prev = nullptr;
    } p{sm};
    sm.change_state(&p);
    sm.change_state(&b);
    EXPECT_EQ(p.seen_current, &p);
    EXPECT_EQ(p.seen_prev, &p);
    EXPECT_EQ(owner.calls, (std::vector<std::string>{"P.enter", "P.exit", "B.enter"}));
}

TEST_F(state_machine_test, changing_back_to_the_previous_state_swaps_the_two) {
    sm.change_state(&a);
    sm.change_state(&b);
    // Going back by hand and calling revert_to_prev_state() do the same thing: each runs exit and
    // enter and swaps the pair. The states go from A to B, back to A, and to B again.
    EXPECT_TRUE(sm.change_state(sm.prev_state()));
    EXPECT_EQ(sm.current_state(), &a);
    EXPECT_EQ(sm.prev_state(), &b);
    EXPECT_TRUE(sm.revert_to_prev_state());
    EXPECT_EQ(sm.current_state(), &b);
    EXPECT_EQ(sm.prev_state(), &a);
    EXPECT_EQ(owner.calls, (std::vector<std::string>{"A.enter", "A.exit", "B.enter", "B.exit", "A.enter",
                                                     "A.exit", "B.enter"}));
}

TEST_F(state_machine_test, a_change_inside_enter_runs_in_full_at_once) {
    // B is already current when its enter runs, so the inner change exits B and enters C before
    // the outer call returns. The outer call still reports true, although C is current by then and
    // B is the previous state.
    b.on_enter = [&] { EXPECT_TRUE(sm.change_state(&c)); };
    sm.change_state(&a);
    EXPECT_TRUE(sm.change_state(&b));
    EXPECT_EQ(sm.current_state(), &c);
    EXPECT_EQ(sm.prev_state(), &b);
    EXPECT_EQ(owner.calls, (std::vector<std::string>{"A.enter", "A.exit", "B.enter", "B.exit", "C.enter"}));
}

TEST_F(state_machine_test, a_change_inside_execute_takes_effect_and_the_new_state_runs_next_frame) {
    a.on_execute = [&] { sm.change_state(&b); };
    sm.change_state(&a);
    // A changes to B during this update, but B only enters; its first execute comes with the next
    // update. The different times show which update each execute belongs to.
    sm.update(0.25);
    EXPECT_EQ(sm.current_state(), &b);
    sm.update(0.5);
    EXPECT_EQ(owner.calls, (std::vector<std::string>{"A.enter", "A.execute 0.25", "A.exit", "B.enter",
                                                     "B.execute 0.50"}));
}

TEST_F(state_machine_test, reset_exits_the_current_state_and_forgets_both) {
    EXPECT_TRUE(sm.reset());  // nothing current: nothing runs
    EXPECT_TRUE(owner.calls.empty());

    sm.change_state(&a);
    sm.change_state(&b);
    EXPECT_TRUE(sm.reset());
    EXPECT_EQ(sm.current_state(), nullptr);
    EXPECT_EQ(sm.prev_state(), nullptr);
    // Only the current state is exited. A was left earlier and is forgotten without another call.
    EXPECT_EQ(owner.calls.back(), "B.exit");

    sm.change_state(&c);
    // After a reset the next change is like a first one: no state is left, so none is remembered.
    EXPECT_EQ(sm.prev_state(), nullptr);
}

TEST_F(state_machine_test, update_without_states_does_nothing) {
    sm.update(1.0);
    EXPECT_TRUE(owner.calls.empty());
}

TEST_F(state_machine_test, a_machine_without_an_owner_keeps_its_changes_and_runs_no_state) {
    machine detached;
    int runs = 0;
    // All three hooks count into the same variable, so a single call to any of them would make the
    // final check fail.
    a.on_enter = b.on_enter = a.on_execute = [&] { ++runs; };
    // Changes, refusals, going back and resetting give the same results as with an owner; only
    // enter, execute and exit are left out, as there is no owner to pass to them.
    EXPECT_TRUE(detached.change_state(&a));
    detached.update(0.5);
    EXPECT_TRUE(detached.change_state(&b));
    EXPECT_EQ(detached.current_state(), &b);
    EXPECT_EQ(detached.prev_state(), &a);
    EXPECT_FALSE(detached.change_state(&b));
    EXPECT_TRUE(detached.revert_to_prev_state());
    EXPECT_EQ(detached.current_state(), &a);
    EXPECT_TRUE(detached.reset());
    EXPECT_EQ(detached.current_state(), nullptr);
    EXPECT_EQ(0, runs);
}

}  // namespace
