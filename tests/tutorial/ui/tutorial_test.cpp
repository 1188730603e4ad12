// The overlay on the real display tree: it waits for its atlas under the
// loading circle and the full-screen mask, shows the step that is current
// when the atlas arrives, runs a step table column by column, and leaves
// nothing behind when the lesson ends, also when its atlas is missing.
#include "tutorial/ui/tutorial.h"

#include <gtest/gtest.h>

#include "common_lib/layer/layer_enum.h"
#include "loading/loading_manager.h"
#include "logic/enums.h"
#include "logic/lang/lang_manager.h"
#include "runtime/render/bitmap.h"
#include "table_script_fixture.h"
#include "tutorial/logic/tile_swap_guide_data.h"
#include "tutorial/ui/gpu_mask.h"
#include "tutorial/ui/tools/btn_next_pen.h"
#include "tutorial/ui/tools/msg.h"
#include "tutorial/ui/tools/narration.h"
#include "tutorial/ui/tools/next_btn.h"
#include "tutorial/ui/tools/talk_msg.h"

namespace tutorial_test {
namespace {

using common_lib::layer::layer_enum;
using tutorial::ui::gpu_mask;

class tutorial_overlay_test : public table_script_fixture {
public:
    bool circle_up() {
        const auto& circle = loading::loading_manager::getInstance().circle();
        return circle && circle->blocking();
    }
    int on_layer(common_lib::layer::layer_id in_layer) { return phone_.gpu()->get_layer(in_layer)->num_children(); }
    // Taps the middle of an object on the screen.
    void tap_on(const rt::display_object& in_object) {
        const rt::rect box = in_object.bounds_in(phone_.gpu()->get_layer(layer_enum::LAYER_STAGE).get());
        tap(box.x + box.width / 2, box.y + box.height / 2);
    }
    static std::string text(std::int32_t in_id) { return logic::lang::text_of(in_id); }
};

TEST_F(tutorial_overlay_test, waits_for_its_atlas_then_shows_the_current_step_and_says_so) {
    ASSERT_TRUE(mgr().start(TEST_TYPE));
    ASSERT_TRUE(overlay());
    EXPECT_FALSE(overlay()->visible());
    EXPECT_TRUE(circle_up());
    EXPECT_EQ(on_layer(layer_enum::LAYER_TUTORIAL), 1);
    EXPECT_EQ(on_layer(layer_enum::LAYER_TUTORIAL_MASK), 1);
    EXPECT_TRUE(mgr().show(2)) << "a screen jumps while the atlas loads";
    EXPECT_FALSE(overlay()->msg()) << "nothing is built before the atlas";

    ASSERT_TRUE(loaded());
    frames(20);
    EXPECT_EQ(starts_, 1);
    EXPECT_FALSE(circle_up());
    EXPECT_TRUE(overlay()->visible());
    EXPECT_TRUE(overlay()->msg()->visible());
    EXPECT_EQ(overlay()->msg()->text()->text(), text(L::TXT_TUTO_INTRO));
    EXPECT_TRUE(overlay()->img_circle()->visible());
    EXPECT_TRUE(overlay()->btn_next()->visible());
    EXPECT_FALSE(mgr().gpu_mask()->rect(gpu_mask::TOP)->visible()) << "no mask: the screen below plays";
}

// The lesson's message panel at the screen's foot is a whole panel: its
// rim runs round its foot, which stands above the screen's; its lines keep
// the room of the rounded rim. The next hint stands above it and above the
// map's row of buttons along the foot (the options' gear at the right),
// and its caption reads over the meadow.
TEST_F(tutorial_overlay_test, the_message_panel_stands_whole_above_the_foot_and_the_next_hint_clear_of_it) {
    ASSERT_TRUE(mgr().start(TEST_TYPE));
    ASSERT_TRUE(loaded());
    frames(20);
    const auto& msg = overlay()->msg();
    ASSERT_TRUE(msg && msg->visible() && msg->panel());
    const auto* layer = phone_.gpu()->get_layer(layer_enum::LAYER_TUTORIAL).get();
    const double height = logic::enums::HEIGHT;
    // The panel's art: its lowest drawn row is its rim, some way above the
    // picture's foot, which lies on the screen's.
    const auto& panel = msg->panel()->get_texture();
    ASSERT_TRUE(panel && panel->source());
    const rt::bitmap& pixels = panel->source()->pixels();
    const rt::rect region = panel->region();
    int drawn_foot = -1;
    for (int y = 0; y < static_cast<int>(region.height); ++y)
        for (int x = 0; x < static_cast<int>(region.width); ++x)
            if (0 < (pixels.pixel(static_cast<int>(region.x) + x, static_cast<int>(region.y) + y) & 0xFF)) drawn_foot = y;
    // A trimmed picture's frame places its pixels: frame y is 0 or less.
    const double pixels_top = panel->frame() ? -panel->frame()->y : 0;
    EXPECT_LE(pixels_top + drawn_foot + 8, panel->height()) << "the rim ends above the picture's foot";
    EXPECT_NEAR(height, msg->panel()->bounds_in(layer).bottom(), 1) << "the picture sits on the screen's foot";
    // The lines inside the rounded rim.
    const rt::rect panel_box = msg->panel()->bounds_in(layer);
    const rt::rect lines = msg->text()->bounds_in(layer);
    EXPECT_LE(panel_box.x + 36, lines.x) << "room to the left rim";
    EXPECT_LE(lines.right(), panel_box.right() - 36) << "room to the right rim";
    // The next hint: above the panel and the map's bottom row.
    const auto& pen = overlay()->btn_next_pen();
    ASSERT_TRUE(pen && pen->caption());
    const double pen_foot = pen->caption()->bounds_in(layer).bottom();
    EXPECT_LE(pen_foot, panel_box.y) << "above the message panel";
    EXPECT_LE(pen_foot, height - 170) << "above the map's row of buttons";
    EXPECT_LT(0, pen->caption()->outline_width()) << "the white caption wears a rim over the meadow";
}

TEST_F(tutorial_overlay_test, a_tap_on_the_mask_goes_on_once_and_the_next_button_goes_on) {
    ASSERT_TRUE(mgr().start(TEST_TYPE));
    ASSERT_TRUE(loaded());
    ASSERT_TRUE(mgr().next_step());
    EXPECT_FALSE(overlay()->msg()->visible()) << "step 1 hides the message box";
    ASSERT_TRUE(overlay()->talk_msg_down()->visible());
    EXPECT_EQ(overlay()->talk_msg_down()->text()->text(), text(L::TXT_TUTO_WORLD1_START_1));
    EXPECT_TRUE(overlay()->btn_next_pen()->visible());
    EXPECT_TRUE(overlay()->listens_to_mask());

    tap(300, 300);
    tap(300, 300);
    EXPECT_EQ(mgr().current_step(), 2u) << "the listener went with the first touch";
    EXPECT_TRUE(overlay()->talk_msg_down()->visible()) << "the step shows 1 ms later";
    phone_.step_ms(5);
    EXPECT_EQ(mgr().current_step(), 2u);
    EXPECT_FALSE(overlay()->talk_msg_down()->visible());
    EXPECT_FALSE(overlay()->btn_next_pen()->visible());
    ASSERT_TRUE(overlay()->btn_next()->visible());

    tap_on(*overlay()->btn_next()->button());
    phone_.step_ms(5);
    EXPECT_TRUE(overlay()->narration()->visible()) << "step 3 is shown";
    EXPECT_FALSE(overlay()->btn_next()->visible());
    EXPECT_TRUE(overlay()->msg()->visible()) << "the message box keeps what step 2 left";
    EXPECT_FALSE(overlay()->img_circle()->visible());
}

TEST_F(tutorial_overlay_test, a_row_shows_blocks_raises_and_moves_on_by_itself) {
    ASSERT_TRUE(mgr().start(TEST_TYPE));
    ASSERT_TRUE(loaded());
    ASSERT_TRUE(mgr().show(3));
    EXPECT_TRUE(overlay()->narration()->visible());
    EXPECT_DOUBLE_EQ(overlay()->narration()->y(), 200);
    EXPECT_EQ(states_heard_, std::vector<std::uint32_t>{4});
    const auto& top = mgr().gpu_mask()->rect(gpu_mask::TOP);
    EXPECT_TRUE(top->visible());
    EXPECT_DOUBLE_EQ(top->alpha(), 0);
    EXPECT_FALSE(overlay()->listens_to_mask()) << "a blocking mask waits for no tap";
    EXPECT_EQ(mgr().current_step(), 4u) << "step 4 is on its way";
    tap(300, 300);
    EXPECT_EQ(mgr().current_step(), 4u);
    phone_.step_ms(250);
    EXPECT_NEAR(top->alpha(), 0.125, 0.02) << "a quarter of the way to half dark";
    EXPECT_FALSE(overlay()->talk_msg_down()->visible());

    phone_.step_ms(270);
    EXPECT_EQ(states_heard_, (std::vector<std::uint32_t>{4, STATE_MOVES_ON})) << "step 4 came after 500 ms";
    EXPECT_EQ(mgr().current_step(), 5u);
}

TEST_F(tutorial_overlay_test, a_state_that_moves_on_wins_over_the_rows_own_delay) {
    ASSERT_TRUE(mgr().start(TEST_TYPE));
    ASSERT_TRUE(loaded());
    ASSERT_TRUE(mgr().show(4));
    EXPECT_EQ(mgr().current_step(), 5u) << "the screen's state went on at once";
    phone_.step_ms(2500);
    EXPECT_EQ(mgr().current_step(), 5u) << "step 4's delay never ran";
    EXPECT_TRUE(mgr().is_playing()) << "a step without a row waits";
}

TEST_F(tutorial_overlay_test, a_guide_step_registers_the_guide_it_was_given_until_the_next_step) {
    ASSERT_TRUE(mgr().start(TEST_TYPE));
    ASSERT_TRUE(loaded());
    ASSERT_TRUE(mgr().show(7, tutorial::logic::tile_swap_guide_data{3, 1, 2}.to_payload()));
    EXPECT_TRUE(mgr().is_tile_swap_info_right(3, 1, 2));
    EXPECT_FALSE(mgr().is_tile_swap_info_right(3, 1, 1));
    EXPECT_TRUE(mgr().is_waiting_for_screen()) << "the board's move takes it on";
    EXPECT_EQ(states_heard_, std::vector<std::uint32_t>{3});
    mgr().next_step(0, rt::payload(2));
    EXPECT_FALSE(mgr().is_tile_swap_info_right(3, 1, 2)) << "the next step's reset drops it";
}

// A guide step with no guide would wait for a move the board cannot make.
TEST_F(tutorial_overlay_test, a_guide_step_given_no_guide_ends_the_lesson) {
    ASSERT_TRUE(mgr().start(TEST_TYPE));
    ASSERT_TRUE(loaded());
    ASSERT_TRUE(mgr().show(7));
    EXPECT_FALSE(mgr().is_playing());
    EXPECT_EQ(ends_, 1);
    EXPECT_TRUE(states_heard_.empty()) << "nothing after the guide is raised";
}

TEST_F(tutorial_overlay_test, a_step_registers_its_guide_until_the_next_step) {
    ASSERT_TRUE(mgr().start(TEST_TYPE));
    ASSERT_TRUE(loaded());
    ASSERT_TRUE(overlay()->set_tile_guide(tutorial::logic::tile_swap_guide_data{2, 0, 1}));
    EXPECT_TRUE(mgr().is_tile_swap_info_right(2, 0, 1));
    EXPECT_FALSE(overlay()->set_tile_guide(std::nullopt));
    mgr().show(1);
    EXPECT_FALSE(mgr().is_tile_swap_info_right(2, 0, 1));
}

TEST_F(tutorial_overlay_test, the_last_step_ends_inside_itself_and_leaves_nothing) {
    ASSERT_TRUE(mgr().start(TEST_TYPE));
    ASSERT_TRUE(loaded());
    ASSERT_TRUE(mgr().show(6));
    EXPECT_EQ(states_heard_, std::vector<std::uint32_t>{7});
    EXPECT_FALSE(mgr().is_playing());
    EXPECT_EQ(ends_, 1);
    EXPECT_FALSE(mgr().tutorial());
    EXPECT_EQ(on_layer(layer_enum::LAYER_TUTORIAL), 0);
    EXPECT_EQ(on_layer(layer_enum::LAYER_TUTORIAL_MASK), 0);
    frames(3);
    tap(300, 300);
    EXPECT_FALSE(mgr().is_playing());
}

TEST_F(tutorial_overlay_test, an_unknown_step_resets_the_tools_and_keeps_the_lesson) {
    ASSERT_TRUE(mgr().start(TEST_TYPE));
    ASSERT_TRUE(loaded());
    ASSERT_TRUE(mgr().show(1));
    ASSERT_TRUE(mgr().show(5));
    EXPECT_TRUE(overlay()->visible()) << "as visible as it was";
    EXPECT_FALSE(overlay()->talk_msg_down()->visible());
    EXPECT_FALSE(overlay()->listens_to_mask());
    EXPECT_TRUE(mgr().is_playing());
}

// A broken install: the lesson cannot show a thing, so it ends and the
// screen below goes on; nothing waits behind the circle.
TEST_F(tutorial_overlay_test, a_missing_atlas_ends_the_lesson_and_frees_the_screen) {
    remove_atlas();
    ASSERT_TRUE(mgr().start(TEST_TYPE));
    EXPECT_TRUE(frames_until([this] { return !mgr().is_playing(); }));
    EXPECT_EQ(ends_, 1);
    EXPECT_EQ(starts_, 0);
    frames(20);
    EXPECT_FALSE(circle_up());
    EXPECT_EQ(on_layer(layer_enum::LAYER_TUTORIAL), 0);
    EXPECT_EQ(on_layer(layer_enum::LAYER_TUTORIAL_MASK), 0);
    EXPECT_TRUE(mgr().start(TEST_TYPE)) << "the next start tries again";
}

TEST_F(tutorial_overlay_test, an_atlas_that_arrives_after_the_end_is_let_go) {
    ASSERT_TRUE(mgr().start(TEST_TYPE));
    ASSERT_TRUE(mgr().end());
    frames(10);
    EXPECT_EQ(starts_, 0);
    EXPECT_FALSE(circle_up());
    EXPECT_FALSE(mgr().is_playing());
}

}  // namespace
}  // namespace tutorial_test
