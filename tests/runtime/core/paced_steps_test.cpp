#include "runtime/core/paced_steps.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "runtime/core/loop.h"

namespace {

class paced_steps_test : public ::testing::Test {
protected:
    rt::loop& loop_ = rt::loop::reset(rt::clock::mode::stepped);
    std::string done_;
};

// One step a turn, in the order added, from the turn after the first was
// added; a step's own additions come after those already waiting.
TEST_F(paced_steps_test, one_step_runs_a_turn_in_order_from_the_next_turn) {
    rt::paced_steps steps;
    steps.add([this] { done_ += "a"; });
    steps.add([&] {
        done_ += "b";
        steps.add([this] { done_ += "d"; });
    });
    steps.add([this] { done_ += "c"; });
    EXPECT_EQ("", done_) << "nothing in the turn they were added in";
    const std::string expected[] = {"a", "ab", "abc", "abcd", "abcd"};
    for (const std::string& after : expected) {
        loop_.run_turn();
        EXPECT_EQ(after, done_);
    }
    EXPECT_TRUE(steps.done());
    steps.add([this] { done_ += "e"; });
    loop_.run_turn();
    EXPECT_EQ("abcde", done_) << "added again once all had run";
}

// finish() runs what is left at once; clear() and the end of the object
// drop it, also from inside a step.
TEST_F(paced_steps_test, finish_runs_the_rest_now_and_clear_or_destruction_drops_it) {
    rt::paced_steps steps;
    for (const char* each : {"a", "b", "c"}) steps.add([this, each] { done_ += each; });
    loop_.run_turn();
    steps.finish();
    EXPECT_EQ("abc", done_);
    loop_.run_turn();
    EXPECT_EQ("abc", done_);

    steps.add([&] {
        done_ += "x";
        steps.clear();
    });
    steps.add([this] { done_ += "y"; });
    loop_.run_turn();
    loop_.run_turn();
    EXPECT_EQ("abcx", done_) << "cleared by its own step";

    auto owned = std::make_unique<rt::paced_steps>();
    owned->add([&] {
        done_ += "z";
        owned.reset();
    });
    owned->add([this] { done_ += "!"; });
    loop_.run_turn();
    loop_.run_turn();
    EXPECT_EQ("abcxz", done_) << "gone with its object, even inside a step";
}

}  // namespace
