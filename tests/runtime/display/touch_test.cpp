/*
 * Feeds pointer input by hand into a touch_processor and checks which display objects hear it, and
 * in which phase. A recorder turns each touch event on its node into a short tagged string, so a
 * whole gesture is compared as one list. No frame is advanced or drawn: the events arrive during
 * the input calls themselves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/display/image.h"
#include "runtime/display/stage.h"
#include "runtime/display/touch.h"

namespace {

struct recorder {
    std::vector<std::string> log;
    rt::subscription sub;
    void listen(const std::shared_ptr<rt::display_object>& in_node, const std::string& in_tag) {
        // The node is captured as a raw pointer, since a shared one held by the node's own
        // listener would keep the node alive. The lambda also holds this, so a recorder must not
        // be moved or copied while it listens.
        sub = in_node->add_listener(rt::display_events::TOUCH, [this, in_tag, node = in_node.get()](rt::event& e) {
            const rt::touch* t = rt::get_touch(e, node);
            // Null means that the event carries no touch on this node any more, as when a hover
            // moves away.
            if (!t) {
                log.push_back(in_tag + ":out");
                return;
            }
            // Indexed by the phase's number, so the order must follow the phase enum. A cancelled
            // touch gets an added "!".
            static const char* names[] = {"began", "moved", "ended", "hover"};
            log.push_back(in_tag + ":" + names[int(t->phase)] + (t->cancelled ? "!" : ""));
        });
    }
};

// Stretches one white pixel to the given width and a height of 100, the full height of the stages
// used here.
std::shared_ptr<rt::image> box(double x, double w) {
    auto img = std::make_shared<rt::image>(rt::texture::from_bitmap(rt::bitmap(1, 1, 0xFFFFFFFF)));
    img->set_width(w);
    img->set_height(100);
    img->set_x(x);
    return img;
}

TEST(touch, target_is_fixed_at_began_and_hover_exit_is_told) {
    auto stage = rt::stage::create(400, 100);
    // The boxes cover x 0 to 100 and 200 to 300, so x 50 hits the left one and x 250 the right
    // one.
    auto left = box(0, 100), right = box(200, 100);
    stage->gpu_root()->add_child(left);
    stage->gpu_root()->add_child(right);
    recorder l, r;
    l.listen(left, "L");
    r.listen(right, "R");
    rt::touch_processor input(stage);

    input.pointer_down(50, 50, 0);
    input.pointer_move(250, 50, true, 16);  // dragged over the right box: still the left's touch
    input.pointer_up(250, 50, 32);
    EXPECT_EQ((std::vector<std::string>{"L:began", "L:moved", "L:ended"}), l.log);
    EXPECT_TRUE(r.log.empty());

    l.log.clear();
    // With false as the third argument a move is a hover, and its target follows the pointer:
    // going from 50 to 250 tells the left box it was left and the right box it is hovered.
    input.pointer_move(50, 50, false, 40);
    input.pointer_move(250, 50, false, 50);
    EXPECT_EQ((std::vector<std::string>{"L:hover", "L:out"}), l.log);
    EXPECT_EQ((std::vector<std::string>{"R:hover"}), r.log);

    r.log.clear();
    input.pointer_down(250, 50, 60);
    // A cancel reaches the target as an ended touch with its cancelled flag set, hence "ended!".
    input.cancel(70);
    EXPECT_EQ((std::vector<std::string>{"R:began", "R:ended!"}), r.log);
}

TEST(touch, stage_listeners_hear_every_touch_and_removed_targets_are_safe) {
    auto stage = rt::stage::create(400, 100);
    auto left = box(0, 100);
    stage->gpu_root()->add_child(left);
    int heard = 0;
    auto s = stage->add_listener(rt::display_events::TOUCH, [&](rt::event&) { ++heard; });
    rt::touch_processor input(stage);
    input.pointer_down(50, 50, 0);
    left->remove_from_parent();
    left.reset();  // the target is gone before the touch ends
    input.pointer_up(50, 50, 10);
    // The one event is the began; the release, whose target has left the tree, does not reach the
    // stage.
    EXPECT_EQ(1, heard);
}

TEST(touch, a_touch_on_empty_space_goes_to_the_stage) {
    auto stage = rt::stage::create(400, 100);
    auto left = box(0, 100);
    stage->gpu_root()->add_child(left);
    recorder on_stage;
    on_stage.listen(stage, "S");
    rt::touch_processor input(stage);
    // x 300 is outside the box, which ends at 100, so the stage itself becomes the target and
    // hears the release too.
    input.pointer_down(300, 50, 0);
    input.pointer_up(300, 50, 10);
    EXPECT_EQ((std::vector<std::string>{"S:began", "S:ended"}), on_stage.log);
}

}  // namespace
