/*
 * Tests the toast that reports progress on collected tiles. set_type_get_item() sets up a record
 * per tile kind, check_show_ui() compares a collected count with a third and two thirds of the
 * need, and a step passed is spent. The stage's ready mode holds toasts back, and the stepped
 * clock carries the fades.
 */
#include "stages/game/game_ui/remain_ui.h"

#include <gtest/gtest.h>

#include "logic/lang/lang_enum.h"
#include "runtime/display/asset_registry.h"
#include "support/app/stepped_app.h"
#include "support/game/stand_in_stage_field.h"
#include "ui/popups/built_art.h"

namespace {

class remain_ui_test : public ::testing::Test {
protected:
    remain_ui_test() {
        art_.register_atlas("ingame");
        phone_.stage().add_child(toast_);
    }
    ~remain_ui_test() override { rt::asset_registry::main().remove_atlas("ingame"); }

    ui_test::built_art art_;
    kolu_test::stepped_app phone_;
    // Declared before toast_, which is built with it, so the stage exists first and is destroyed
    // last.
    kolu_test::stand_in_stage_field stage_;
    std::shared_ptr<stages::game::game_ui::remain_ui> toast_ =
        std::make_shared<stages::game::game_ui::remain_ui>(stage_);
};

TEST_F(remain_ui_test, the_toast_pops_at_a_third_and_two_thirds_and_never_once_the_target_is_met) {
    struct target_case {
        double required;
        std::vector<bool> shown;  // for collected counts 1, 2, ...
    };
    // For 9 the steps are 3 and 6, and from 9 on nothing shows. For 2, a count of 1 is past a
    // third (0.67) but below two thirds (1.33), and 2 meets the target. For 1, the first tile
    // already meets it.
    for (const target_case& c : {target_case{9, {false, false, true, false, false, true, false, false, false, false}},
                                 {2, {true, false}},
                                 {1, {false}}}) {
        SCOPED_TRACE(c.required);
        // Setting the targets anew starts fresh records, so steps spent by the case before do not
        // count.
        toast_->set_type_get_item({{3, c.required}});
        for (std::size_t n = 0; n < c.shown.size(); ++n)
            EXPECT_EQ(c.shown[n], toast_->check_show_ui(3, static_cast<std::uint32_t>(n + 1))) << "count " << n + 1;
    }
    // A jump from below a third to two thirds shows one toast, for step 2.
    toast_->set_type_get_item({{3, 9}});
    // 7 is past both 3 and 6; the one toast uses up both steps, so 8 shows nothing.
    EXPECT_TRUE(toast_->check_show_ui(3, 7));
    EXPECT_FALSE(toast_->check_show_ui(3, 8));
    EXPECT_EQ(2u, toast_->records()->front().step());
    EXPECT_FALSE(toast_->check_show_ui(4, 8)) << "no record for that tile";
}

TEST_F(remain_ui_test, a_step_reached_in_the_ready_states_is_spent_without_a_toast) {
    toast_->set_type_get_item({{3, 9}});
    stage_.stand_in().ready_mode = true;
    // 3 of 9 reaches the first step, which is spent unseen. Hence 4 shows nothing after the ready
    // mode, and the next toast waits for 6.
    EXPECT_FALSE(toast_->check_show_ui(3, 3));
    EXPECT_FALSE(toast_->show_take_ticket());
    stage_.stand_in().ready_mode = false;
    EXPECT_FALSE(toast_->check_show_ui(3, 4));
    EXPECT_TRUE(toast_->check_show_ui(3, 6));
}

TEST_F(remain_ui_test, the_toast_fades_in_stays_two_seconds_and_fades_out) {
    ASSERT_TRUE(toast_->show_take_ticket());
    EXPECT_TRUE(toast_->visible());
    phone_.step_ms(350);
    EXPECT_DOUBLE_EQ(1, toast_->alpha());
    // 2250 ms after the start it still stands; by 3450 ms the fade-out is over.
    phone_.step_ms(1900);
    EXPECT_TRUE(toast_->visible());
    phone_.step_ms(1200);
    EXPECT_FALSE(toast_->visible());
}

}  // namespace
