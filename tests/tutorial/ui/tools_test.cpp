// The overlay's tools, built from the shipped atlas and animations: the
// bubbles stay on the screen, the message box fades in only from hidden,
// the item guide leans towards its slot, the card-screen frames know their
// types, and the drag hint plays its cycle and repeats only at step 5.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../tutorial_fixture.h"
#include "logic/enums.h"
#include "logic/help/itutorial_manager.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/type/table_script.h"
#include "tutorial/ui/tools/drag_pointer.h"
#include "tutorial/ui/tools/item_guide.h"
#include "tutorial/ui/tools/layer_card_shop.h"
#include "tutorial/ui/tools/msg.h"
#include "tutorial/ui/tools/talk_msg.h"
#include "ui/util/scale9_image.h"

namespace tutorial_test {
namespace {

using tutorial::logic::tutorial_enum;

// A lesson of ten steps with nothing in its table: the tools alone show.
class empty_script : public tutorial::logic::type::table_script {
public:
    empty_script(std::uint32_t in_type, tutorial::ui::tutorial& in_tutorial)
        : table_script(in_type, in_tutorial, 10, {}) {}
};

class tools_test : public tutorial_fixture {
public:
    void SetUp() override {
        tutorial_fixture::SetUp();
        // One script class serves both types. The factory captures the type by copy, as it runs
        // after this loop is over.
        for (std::uint32_t type : {tutorial_enum::TYPE_WORLD1_START, tutorial_enum::TYPE_DRAG_MODE})
            tutorial::logic::tutorial_manager::add_script(type, [type](tutorial::ui::tutorial& in_tutorial) {
                return std::make_unique<empty_script>(type, in_tutorial);
            });
    }
    // The tools can be reached only once the atlas is in, hence the wait in loaded(). A failed
    // ASSERT leaves just this helper; the test body would run on.
    void start(std::uint32_t in_type = tutorial_enum::TYPE_WORLD1_START) {
        ASSERT_TRUE(mgr().start(in_type));
        ASSERT_TRUE(loaded());
    }
};

TEST_F(tools_test, a_bubble_stays_on_the_screen_and_moves_its_pointer) {
    start();
    for (const auto& bubble : {overlay()->talk_msg_down(), overlay()->talk_msg_up()}) {
        const double height = bubble->panel_height();
        ASSERT_GT(height, 0);
        // The arguments are x, y and the pointer's x. A y of -20 would cut off the top of the
        // panel, so it becomes 0, while x is taken as given.
        bubble->set_pos(50, -20, 100);
        EXPECT_DOUBLE_EQ(bubble->x(), 50);
        EXPECT_DOUBLE_EQ(bubble->y(), 0);
        EXPECT_DOUBLE_EQ(bubble->pointer()->x(), 100);
        // Only 10 of the panel's height would fit here, so the bubble moves up until its foot is
        // on the screen's foot.
        bubble->set_pos(50, logic::enums::HEIGHT - 10, 100);
        EXPECT_DOUBLE_EQ(bubble->y() + height, logic::enums::HEIGHT);
        // A y that leaves room for the whole panel must come through unchanged.
        bubble->set_pos(200, 300, 370);
        EXPECT_DOUBLE_EQ(bubble->y(), 300);
    }
    EXPECT_LT(overlay()->talk_msg_up()->pointer()->y(), 0) << "the up pointer stands over the panel";
    EXPECT_GT(overlay()->talk_msg_down()->pointer()->y(), 0);
}

TEST_F(tools_test, the_message_box_fades_in_only_when_it_was_hidden) {
    start();
    const auto& box = overlay()->msg();
    // The box has to be hidden first, as a visible one takes a new text without a fade and alpha
    // would not start at 0.
    box->hide();
    ASSERT_TRUE(box->set_info("one"));
    EXPECT_DOUBLE_EQ(box->alpha(), 0);
    phone_.step_ms(250);
    const double halfway = box->alpha();
    EXPECT_NEAR(halfway, 0.5, 0.1);
    // The new text neither restarts nor finishes the running fade: alpha stays where it was, and
    // the fade goes on to 1 in the time that follows.
    ASSERT_TRUE(box->set_info("two"));
    EXPECT_DOUBLE_EQ(box->alpha(), halfway) << "a second text fades in nothing";
    phone_.step_ms(400);
    EXPECT_DOUBLE_EQ(box->alpha(), 1);
    box->hide();
    box->set_info("three");
    EXPECT_DOUBLE_EQ(box->alpha(), 0);
    EXPECT_EQ(box->text()->text(), "three");

    EXPECT_TRUE(overlay()->set_msg_character(tutorial_enum::MSG_CHARACTER_TYPE_POPO));
    EXPECT_DOUBLE_EQ(box->portrait()->y(), 70);
    EXPECT_TRUE(overlay()->set_msg_character(tutorial_enum::MSG_CHARACTER_TYPE_RONI));
    EXPECT_DOUBLE_EQ(box->portrait()->y(), 15);
    // A character number outside the known ones is refused with false.
    EXPECT_FALSE(overlay()->set_msg_character(2));
}

TEST_F(tools_test, the_item_guide_leans_towards_its_slot) {
    start();
    const auto& guide = overlay()->item_guide();
    // The upright frame's y. The leaning frames stand lower, by 35 for location 1 and by 15 for
    // location 2.
    const double mid = logic::enums::HEIGHT - 200;
    struct row {
        std::uint32_t location;
        double arrow_x, frame_x, frame_y, rotation;
    };
    // Location 1 leans by -10 degrees to the left and 2 by 10 to the right. Location 7 is no slot
    // and falls back to the upright place of 0. The arrow's x changes with the slot, its y does
    // not.
    for (const row& r : {row{1, -30, 150, mid + 35, -10}, row{2, 230, 450, mid + 15, 10}, row{0, 100, 300, mid, 0},
                         row{7, 100, 300, mid, 0}}) {
        guide->show(r.location);
        EXPECT_TRUE(guide->visible());
        EXPECT_DOUBLE_EQ(guide->arrow()->x(), r.arrow_x) << r.location;
        EXPECT_DOUBLE_EQ(guide->arrow()->y(), logic::enums::HEIGHT - 150);
        EXPECT_DOUBLE_EQ(guide->frame()->x(), r.frame_x) << r.location;
        EXPECT_DOUBLE_EQ(guide->frame()->y(), r.frame_y) << r.location;
        EXPECT_DOUBLE_EQ(guide->frame()->rotation(), r.rotation) << r.location;
    }
    // The table has no row for step 1, so the hiding comes from the change of step itself and not
    // from a row.
    mgr().show(1);
    EXPECT_FALSE(guide->visible()) << "every step hides it";
}

TEST_F(tools_test, the_card_screen_frames_know_their_types) {
    start();
    ASSERT_TRUE(overlay()->init_layer_card_shop());
    EXPECT_FALSE(overlay()->init_layer_card_shop()) << "made once";
    const auto& layer = overlay()->layer_card_shop();
    EXPECT_FALSE(layer->visible());
    // 15 is not a known type: the call returns false and must not bring up an empty layer.
    EXPECT_FALSE(layer->show_img(15, 10, 10));
    EXPECT_FALSE(layer->visible());
    ASSERT_TRUE(layer->show_img(tutorial::ui::tools::layer_card_shop::TYPE_LIST, 3, 400));
    EXPECT_TRUE(layer->visible());
    const auto frame = layer->frame(tutorial::ui::tools::layer_card_shop::TYPE_LIST);
    EXPECT_TRUE(frame->visible());
    EXPECT_DOUBLE_EQ(frame->y(), 400);
    EXPECT_NEAR(frame->width(), 762, 1);
    EXPECT_TRUE(layer->show_help_point(100, 100));
    // The layer and its frame are both checked, since a frame still visible inside a hidden layer
    // could reappear with the layer's next use.
    mgr().show(2);
    EXPECT_FALSE(layer->visible());
    EXPECT_FALSE(frame->visible());
}

TEST_F(tools_test, the_drag_hint_plays_once_at_steps_two_to_four_and_repeats_at_five) {
    start(tutorial_enum::TYPE_DRAG_MODE);
    EXPECT_FALSE(overlay()->hide_drag_pointer()) << "not made yet";
    overlay()->init_tools_drag_mode();
    std::vector<std::uint32_t> states;
    // The listener writes to states by reference. The subscription is declared after the vector
    // and so is destroyed before it.
    rt::subscription heard = mgr().listen_state_change(
        [&](const logic::help::tutorial_state_change& in_change) { states.push_back(in_change.state); });
    const auto& hint = overlay()->drag_pointer();

    // What follows a cycle depends on the step: at 2 the hint hides and the lesson moves on to 3,
    // at 5 the hint hides and a repeat is set while the step stays.
    mgr().show(2);
    hint->show();
    EXPECT_TRUE(frames_until([&] { return 3u == mgr().current_step(); }, 300)) << "one cycle, then the lesson goes on";
    EXPECT_FALSE(hint->visible());
    EXPECT_EQ(states, (std::vector<std::uint32_t>{tutorial_enum::STATE_DRAG_MODE_RESET_TILE,
                                                  tutorial_enum::STATE_DRAG_MODE_HIDE_TILE,
                                                  tutorial_enum::STATE_DRAG_MODE_BREAK_TILE}));

    mgr().show(5);
    states.clear();
    hint->show();
    EXPECT_TRUE(frames_until([&] { return hint->repeat_pending(); }, 300));
    EXPECT_FALSE(hint->visible());
    EXPECT_TRUE(frames_until([&] { return hint->visible(); })) << "again 500 ms later";
    // Three states from the first cycle, and RESET_TILE again as the first of the second cycle.
    EXPECT_EQ(states.size(), 4u);
    EXPECT_EQ(states.back(), tutorial_enum::STATE_DRAG_MODE_RESET_TILE);
    EXPECT_EQ(mgr().current_step(), 5u) << "step 5 waits for the next button";

    // The hide falls into the second cycle, so it has to stop the states still to come as well as
    // any further repeat. The 120 frames give a leftover timer the chance to show itself.
    EXPECT_TRUE(overlay()->hide_drag_pointer());
    EXPECT_FALSE(hint->repeat_pending());
    frames(120);
    EXPECT_FALSE(hint->visible());
    EXPECT_EQ(states.size(), 4u) << "nothing repeats after the hide";
}

}  // namespace
}  // namespace tutorial_test
