/*
 * Checks how the juggler holds, advances and lets go of tweens, delayed calls and other
 * animatables. Time moves only through advance_sec, so each test decides exactly how far a run has
 * come. Much of the work is in callbacks that change the juggler while it is advancing: they
 * remove the running tween, clear the whole list, add new entries or free the target. The targets
 * are plain boxes whose lifetime the tests control, since a tween must stop once its target is
 * gone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/anim/juggler.h"

namespace {

struct box {
    double x = 0;
};

// The closures hold a raw pointer on purpose. A captured shared_ptr would keep the box alive, and
// the tests that drop a target could never make it go away.
rt::tween_property x_of(const std::shared_ptr<box>& in_box) {
    box* raw = in_box.get();
    return {[raw] { return raw->x; }, [raw](double in_v) { raw->x = in_v; }};
}

// Counts its advances; runs until removed.
struct counter : rt::animatable {
    int advances = 0;
    void advance_sec(double) override { ++advances; }
};

TEST(juggler, holds_each_object_once_until_removed) {
    rt::juggler j;
    auto c = std::make_shared<counter>();
    j.add(c);
    // The second add of the same object changes nothing; were it listed twice, one advance would
    // count two.
    j.add(c);
    EXPECT_EQ(1u, j.size());
    EXPECT_TRUE(j.contains(c.get()));
    j.advance_sec(0.1);
    EXPECT_EQ(1, c->advances);

    j.remove(c.get());
    EXPECT_FALSE(j.contains(c.get()));
    j.advance_sec(0.1);
    EXPECT_EQ(1, c->advances);
}

TEST(juggler, lets_finished_tweens_go) {
    rt::juggler j;
    auto target = std::make_shared<box>();
    auto t = std::make_shared<rt::tween>(target, 0.1);
    t->animate(x_of(target), 1);
    j.add(t);
    // The step overshoots the 0.1 s run. The tween still ends exactly on its end value and leaves
    // the juggler within the same advance.
    j.advance_sec(0.2);
    EXPECT_FALSE(j.contains(t.get()));
    EXPECT_EQ(1.0, target->x);

    // A reused tween is added again for its next run.
    t->reset(target, 0.1);
    // The start value is now the 1 left by the first run, so this run goes from 1 to 2.
    t->animate(x_of(target), 2);
    j.add(t);
    j.advance_sec(0.2);
    EXPECT_EQ(2.0, target->x);
}

TEST(juggler, killing_a_targets_tweens_stops_them_where_they_are) {
    rt::juggler j;
    auto a = std::make_shared<box>();
    auto b = std::make_shared<box>();
    int a_calls = 0;
    j.tween(a.get(), a, 1.0, rt::transition::linear)->animate(x_of(a), 10).on_complete([&] { ++a_calls; });
    // This one is still waiting at 0.5 s and would start at 0.8 s, inside the second advance. It
    // shows that tweens in their delay are removed too: otherwise a_calls would rise.
    j.tween(a.get(), a, 1.0, rt::transition::linear)->on_update([&] { ++a_calls; }).set_delay_sec(0.8);
    j.tween(b.get(), b, 1.0, rt::transition::linear)->animate(x_of(b), 10);
    j.advance_sec(0.5);

    // The box a stays at 10 * 0.5 = 5, while b runs on to 10 and its finished tween leaves by
    // itself, which empties the juggler.
    j.remove_tweens(a.get());
    j.advance_sec(0.5);
    EXPECT_DOUBLE_EQ(5, a->x);
    EXPECT_EQ(0, a_calls);
    EXPECT_EQ(10, b->x);
    EXPECT_EQ(0u, j.size());
}

TEST(juggler, a_disposed_target_drops_its_tweens_without_a_call) {
    rt::juggler j;
    auto target = std::make_shared<box>();
    int calls = 0;
    auto t = j.tween(target.get(), target, 1.0);
    t->animate(x_of(target), 1).on_update([&] { ++calls; }).on_complete([&] { ++calls; });
    j.advance_sec(0.5);
    // The variable t still owns the tween, but this was the last owner of the box. The single
    // counted call is the update of the first advance; neither an update nor a completion may
    // follow.
    target.reset();
    j.advance_sec(0.5);
    EXPECT_EQ(1, calls);
    EXPECT_EQ(0u, j.size());
}

TEST(juggler, a_callback_may_remove_itself_kill_others_and_add_new_ones) {
    rt::juggler j;
    auto a = std::make_shared<box>();
    auto b = std::make_shared<box>();
    auto late = std::make_shared<counter>();
    std::vector<std::string> seen;
    std::shared_ptr<rt::tween> first = j.tween(a.get(), a, 1.0);
    // A raw pointer is captured because a shared_ptr to the tween inside its own callback would
    // make it own itself.
    rt::tween* self = first.get();
    first->animate(x_of(a), 1).on_update([&] {
        seen.push_back("first");
        j.remove(self);
        j.remove_tweens(b.get());
        j.add(late);
    });
    first.reset();  // the juggler holds the only reference while it runs
    j.tween(b.get(), b, 1.0)->on_update([&] { seen.push_back("second"); });

    j.advance_sec(0.1);
    EXPECT_EQ((std::vector<std::string>{"first"}), seen);
    EXPECT_EQ(0, late->advances);  // added mid-advance: waits for the next one
    // Only late is left: the first tween removed itself, and the second was killed before its turn
    // in the same pass.
    EXPECT_EQ(1u, j.size());
    j.advance_sec(0.1);
    EXPECT_EQ(1, late->advances);
    EXPECT_EQ((std::vector<std::string>{"first"}), seen);
}

// A popup that owns its hide tween and is disposed from that tween's
// on_complete, after which the next popup starts its own tween.
TEST(juggler, a_target_may_be_disposed_inside_its_own_tweens_completion) {
    // The popup owns its tween and the tween only watches the popup, so neither keeps the other
    // alive for good.
    struct popup : box {
        std::shared_ptr<rt::tween> hide = std::make_shared<rt::tween>();
    };
    rt::juggler j;
    auto current = std::make_shared<popup>();
    auto next = std::make_shared<popup>();
    popup* raw = current.get();
    // The target pointer and the object whose lifetime is watched are given separately here; raw
    // is also the key that remove_tweens looks for.
    current->hide->reset(raw, current, 0.5, rt::transition::ease_out);
    current->hide->animate(x_of(current), 1).on_complete([&] {
        // The tweens are removed while raw still points to a live popup. The next line then frees
        // the tween's owner while its completion is running, so the juggler has to keep the tween
        // alive until the callback returns.
        j.remove_tweens(raw);
        current.reset();  // frees the popup and its tween's last outside owner
        next->hide->reset(next, 0.5);
        next->hide->animate(x_of(next), 1);
        j.add(next->hide);
    });
    j.add(current->hide);
    j.advance_sec(0.5);
    EXPECT_FALSE(current);
    EXPECT_EQ(1u, j.size());
    // The new tween was added during the previous advance and got none of its time, so it needs a
    // full 0.5 s of its own.
    j.advance_sec(0.5);
    EXPECT_EQ(1.0, next->x);
}

// Something a tween's callback owns, whose destructor kills its tweens,
// as a display node does when it is freed.
struct node_with_tweens {
    rt::juggler& juggler;
    // The temporaries passed to make_shared below run this destructor as well; their address
    // belongs to no tween, so that call removes nothing.
    ~node_with_tweens() { juggler.remove_tweens(this); }
};

TEST(juggler, clearing_from_a_callback_and_destroying_the_juggler_are_safe) {
    auto target = std::make_shared<box>();
    int later_runs = 0;
    {
        rt::juggler j;
        auto owned = std::make_shared<node_with_tweens>(node_with_tweens{j});
        // This tween finishes at 0.1 s, within the 0.2 s step, and clears the list before the
        // others get their turn, hence no later runs. Clearing also drops the callback that is the
        // last owner of the node, whose destructor then calls remove_tweens in the middle of
        // clear().
        j.tween(owned.get(), owned, 0.1)->on_complete([&j] { j.clear(); });
        j.tween(target.get(), target, 1.0)->on_update([&] { ++later_runs; });
        j.tween(target.get(), target, 5.0)->on_update([keep = std::move(owned)] {});
        j.advance_sec(0.2);
        EXPECT_EQ(0u, j.size());
        EXPECT_EQ(0, later_runs);

        auto again = std::make_shared<node_with_tweens>(node_with_tweens{j});
        // The target is owned by the callback of its own tween, so it lives exactly as long as the
        // juggler holds that tween. The call to tween() is evaluated before the move, so again is
        // still set when it is read.
        j.tween(again.get(), again, 5.0)->on_update([keep = std::move(again)] {});
    }  // the juggler goes with a tween whose callback frees a node that calls back into it
    SUCCEED();
}

TEST(juggler, fire_and_forget_tweens_ease_out_quadratically_unless_told) {
    rt::juggler j;
    auto target = std::make_shared<box>();
    j.tween(target.get(), target, 1.0)->animate(x_of(target), 1);
    j.advance_sec(0.5);
    EXPECT_DOUBLE_EQ(0.75, target->x);
    // Without this, the half-finished tween would go on writing x alongside the ones from the
    // table.
    j.remove_tweens(target.get());

    struct given {
        rt::transition curve;
        double at_half;
    } table[] = {{rt::transition::linear, 0.5}, {rt::transition::ease_in, 0.125}};
    for (const auto& row : table) {
        SCOPED_TRACE(static_cast<int>(row.curve));
        // Going from 0 to 1 makes x equal to the curve's own value: 0.5 cubed is 0.125 for
        // ease_in. The default above gives 1 - 0.5 * 0.5 = 0.75.
        target->x = 0;
        j.tween(target.get(), target, 1.0, row.curve)->animate(x_of(target), 1);
        j.advance_sec(0.5);
        j.remove_tweens(target.get());
        EXPECT_DOUBLE_EQ(row.at_half, target->x);
    }
}

TEST(juggler, delayed_calls_run_once_on_juggler_time_unless_cancelled) {
    rt::juggler j;
    std::vector<std::string> ran;
    // The handle decides whether the call survives: the one in the inner block is destroyed at the
    // closing brace, and its call goes with it.
    auto kept = j.delayed_call_sec(1.0, [&] { ran.push_back("kept"); });
    auto cancelled = j.delayed_call_sec(1.0, [&] { ran.push_back("cancelled"); });
    { auto dropped = j.delayed_call_sec(1.0, [&] { ran.push_back("dropped"); }); }
    cancelled.cancel();
    EXPECT_FALSE(cancelled.active());

    j.advance_sec(0.6);
    EXPECT_TRUE(kept.active());
    EXPECT_TRUE(ran.empty());
    // The total is now 1.2 s, past the 1.0 s delay, so the call has run. The further second shows
    // that it does not repeat.
    j.advance_sec(0.6);
    j.advance_sec(1.0);
    EXPECT_EQ((std::vector<std::string>{"kept"}), ran);
    EXPECT_FALSE(kept.active());
    EXPECT_EQ(0u, j.size());
}

TEST(juggler, a_delayed_call_may_drop_its_own_handle) {
    rt::juggler j;
    int runs = 0;
    // Held by pointer so that the running call can destroy its own handle, which must not disturb
    // the function being executed.
    auto handle = std::make_unique<rt::delayed_call_handle>();
    *handle = j.delayed_call_sec(0.1, [&] {
        ++runs;
        handle.reset();
    });
    j.advance_sec(0.2);
    EXPECT_EQ(1, runs);
    EXPECT_FALSE(handle);
}

TEST(juggler, main_is_one_juggler_for_the_process) { EXPECT_EQ(&rt::juggler::main(), &rt::juggler::main()); }

}  // namespace
