#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/display/container.h"
#include "runtime/display/stage.h"

namespace {

using heard_list = std::vector<std::string>;

std::shared_ptr<rt::container> node(const std::string& in_name) {
    auto n = std::make_shared<rt::container>();
    n->set_name(in_name);
    return n;
}

// A frame listener that notes its node's name, and may act inside the frame.
rt::subscription listen(const std::shared_ptr<rt::container>& in_node, heard_list& out_heard,
                        std::function<void()> in_then = {}) {
    return in_node->add_listener(rt::display_events::ENTER_FRAME, [&out_heard, n = in_node.get(), in_then](rt::event&) {
        out_heard.push_back(n->name());
        if (in_then) in_then();
    });
}

heard_list frame(rt::stage& in_stage, heard_list& in_heard) {
    in_heard.clear();
    in_stage.advance_frame_sec(1.0 / 60);
    return in_heard;
}

TEST(frame_listeners, run_in_tree_order_whatever_order_they_joined_or_listened_in) {
    auto stage = rt::stage::create(100, 100);
    auto a = node("a"), a1 = node("a1"), b = node("b"), hidden = node("hidden");
    heard_list heard;
    // Listening before joining, after joining, and through an ancestor's join.
    auto s_b = listen(b, heard);
    stage->gpu_root()->add_child(b);
    a->add_child(a1);
    auto s_a1 = listen(a1, heard);
    stage->gpu_root()->add_child_at(a, 0);
    auto s_a = listen(a, heard);
    hidden->set_visible(false);  // hidden nodes still get frames
    stage->gpu_root()->add_child(hidden);
    auto s_h = listen(hidden, heard);
    auto s_root = listen(stage->gpu_root(), heard);
    stage->gpu_root()->set_name("root");
    EXPECT_EQ((heard_list{"root", "a", "a1", "b", "hidden"}), frame(*stage, heard));

    // Reordering and moving change the order at the next frame.
    stage->gpu_root()->move_to_top(a.get());
    EXPECT_EQ((heard_list{"root", "b", "hidden", "a", "a1"}), frame(*stage, heard));
    b->add_child(a1);
    EXPECT_EQ((heard_list{"root", "b", "a1", "hidden", "a"}), frame(*stage, heard));
    EXPECT_EQ(5u, stage->frame_listener_count());
}

TEST(frame_listeners, leaving_dying_or_no_longer_listening_ends_the_frames) {
    auto stage = rt::stage::create(100, 100);
    auto group = node("group"), inner = node("inner"), other = node("other");
    heard_list heard;
    group->add_child(inner);
    stage->gpu_root()->add_child(group);
    stage->gpu_root()->add_child(other);
    auto s_inner = listen(inner, heard);
    auto s_other = listen(other, heard);
    EXPECT_EQ((heard_list{"inner", "other"}), frame(*stage, heard));

    group->remove_from_parent();  // takes its child off the stage with it
    EXPECT_EQ((heard_list{"other"}), frame(*stage, heard));
    stage->gpu_root()->add_child(group);  // and back, now above the other
    EXPECT_EQ((heard_list{"other", "inner"}), frame(*stage, heard));

    s_other.reset();
    EXPECT_EQ((heard_list{"inner"}), frame(*stage, heard));
    auto s_again = listen(other, heard);
    EXPECT_EQ((heard_list{"other", "inner"}), frame(*stage, heard));

    // A parent that dies lets its children go without telling them.
    auto keep = inner;
    group->remove_children();
    group.reset();
    EXPECT_EQ((heard_list{"other"}), frame(*stage, heard));
    other.reset();
    s_again.reset();
    EXPECT_EQ(heard_list{}, frame(*stage, heard));
    EXPECT_EQ(0u, stage->frame_listener_count());
}

TEST(frame_listeners, changes_inside_a_frame_take_effect_as_the_tree_did_before) {
    auto stage = rt::stage::create(100, 100);
    auto first = node("first"), second = node("second"), joiner = node("joiner"), third = node("third");
    heard_list heard;
    stage->gpu_root()->add_child(first);
    stage->gpu_root()->add_child(second);
    stage->gpu_root()->add_child(third);
    auto s_join = listen(joiner, heard);
    rt::subscription s_second = listen(second, heard);
    // The first, in its frame: a node joins (it waits for the next frame),
    // a later one leaves (it gets none), another hides (it still gets one).
    auto s_first = listen(first, heard, [&] {
        if (!joiner->parent()) stage->gpu_root()->add_child_at(joiner, 0);
        second->remove_from_parent();
        third->set_visible(false);
    });
    auto s_third = listen(third, heard);
    EXPECT_EQ((heard_list{"first", "third"}), frame(*stage, heard));
    EXPECT_EQ((heard_list{"joiner", "first", "third"}), frame(*stage, heard));

    // A listener that removes itself and one that drops its own node.
    auto s_self = std::make_shared<rt::subscription>();
    *s_self = listen(third, heard, [s_self] { s_self->reset(); });
    s_first = listen(first, heard, [&] { first->remove_from_parent(); first.reset(); });
    EXPECT_EQ((heard_list{"joiner", "first", "third", "third"}), frame(*stage, heard));
    EXPECT_EQ((heard_list{"joiner", "third"}), frame(*stage, heard));
}

TEST(frame_listeners, a_node_moved_to_another_stage_runs_only_there) {
    auto one = rt::stage::create(100, 100);
    auto two = rt::stage::create(100, 100);
    auto n = node("n");
    heard_list heard;
    auto s = listen(n, heard);
    one->gpu_root()->add_child(n);
    EXPECT_EQ((heard_list{"n"}), frame(*one, heard));
    two->gpu_root()->add_child(n);
    EXPECT_EQ(heard_list{}, frame(*one, heard));
    EXPECT_EQ((heard_list{"n"}), frame(*two, heard));
    one->gpu_root()->add_child(n);
    EXPECT_EQ(heard_list{}, frame(*two, heard));
    EXPECT_EQ((heard_list{"n"}), frame(*one, heard));
}

}  // namespace
