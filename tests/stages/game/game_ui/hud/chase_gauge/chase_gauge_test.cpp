/*
 * Sends distance ratios to the chase gauge and checks the fill, the runaway's face and the
 * surprise marks. The fill is one minus the ratio, so it grows as the heroine closes in. Marks go
 * to the effect layer that the gauge reaches through its stage field, and a pair pops only when
 * the face turns from normal to surprise. A gauge with no field, or one that was cleared, still
 * changes its face or takes calls but pops nothing.
 */
#include "stages/game/game_ui/hud/chase_gauge/chase_gauge.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "runtime/display/asset_registry.h"
#include "runtime/io/file_roots.h"
#include "stages/game/effect/pop_effect.h"
#include "support/app/stepped_app.h"
#include "support/game/stand_in_stage_field.h"
#include "support/game_settings.h"
#include "ui/popups/built_art.h"

namespace {

using stages::game::game_ui::hud::chase_gauge::chase_gauge;
using face = chase_gauge::face;

class chase_gauge_test : public ::testing::Test {
protected:
    chase_gauge_test() {
        art_.register_atlas("ingame");
        art_.register_atlas("outgame");
        rt::file_roots::current().set_application_dir(KOLU_APP_DIR);
        pops_ = std::make_shared<stages::game::effect::pop_effect>();
        phone_.stage().add_child(pops_);
        // The field gets a bare pointer; pops_ keeps the effect layer alive.
        field_.pop_effects = pops_.get();
        gauge_ = std::make_shared<chase_gauge>(&field_);
        phone_.stage().add_child(gauge_);
    }
    ~chase_gauge_test() override {
        rt::asset_registry::main().remove_atlas("ingame");
        rt::asset_registry::main().remove_atlas("outgame");
    }

    kolu_test::game_settings settings_;
    ui_test::built_art art_;
    kolu_test::stepped_app phone_;
    kolu_test::stand_in_stage_field field_;
    std::shared_ptr<stages::game::effect::pop_effect> pops_;
    std::shared_ptr<chase_gauge> gauge_;
};

TEST_F(chase_gauge_test, the_bar_fills_from_the_heroine_and_the_face_follows_the_ratio) {
    EXPECT_TRUE(gauge_->visible()) << "visible until first hidden";
    EXPECT_DOUBLE_EQ(0, gauge_->fill()) << "the runaway starts far ahead";
    struct step {
        double ratio;
        face expected;
        double fill;
        std::size_t marks;  // surprise marks popped so far
    };
    // 0.4 turns the face and pops two marks, 0.3 stays surprised and adds none, 0.7 calms it, and
    // 0.2 pops two more, making 4. Ratios out of range are clamped: -1 counts as 0 and fills the
    // bar, 2 counts as 1 and empties it.
    const std::vector<step> chase = {
        {0.6, face::normal, 0.4, 0},   {0.5, face::normal, 0.5, 0},   {0.4, face::surprise, 0.6, 2},
        {0.3, face::surprise, 0.7, 2}, {0.7, face::normal, 0.3, 2},   {0.2, face::surprise, 0.8, 4},
        {-1, face::surprise, 1.0, 4},  {2, face::normal, 0.0, 4},
    };
    // No time is stepped in this loop, so no mark goes away and the child count is a running
    // total.
    for (const step& each : chase) {
        ASSERT_TRUE(gauge_->set_info(each.ratio));
        EXPECT_EQ(each.expected, gauge_->current_face()) << each.ratio;
        EXPECT_NEAR(each.fill, gauge_->fill(), 1e-9) << each.ratio;
        EXPECT_EQ(each.marks, pops_->num_children()) << each.ratio;
    }
}

TEST_F(chase_gauge_test, surprise_marks_pop_beside_the_gauge) {
    gauge_->set_position(10, 250);
    gauge_->set_info(0.4);
    // The marks must be there first, or finding none after a second would prove nothing.
    ASSERT_EQ(2u, pops_->num_children());
    phone_.step_ms(1000);
    EXPECT_EQ(0u, pops_->num_children()) << "the marks bounce, stay and go";
}

TEST_F(chase_gauge_test, a_catch_cries_at_once_without_marks_and_reset_calms) {
    ASSERT_TRUE(gauge_->catch_runaway());
    EXPECT_EQ(face::cry, gauge_->current_face());
    // The catch fills the bar by itself; no ratio was sent before it.
    EXPECT_DOUBLE_EQ(1, gauge_->fill());
    EXPECT_EQ(0u, pops_->num_children()) << "calm to crying pops nothing";
    ASSERT_TRUE(gauge_->reset());
    EXPECT_EQ(face::normal, gauge_->current_face());
    EXPECT_DOUBLE_EQ(0, gauge_->fill());
    gauge_->set_visible(true);
    EXPECT_TRUE(gauge_->visible());
    gauge_->set_visible(false);
    EXPECT_FALSE(gauge_->visible());
}

TEST_F(chase_gauge_test, a_gauge_without_a_stage_shows_faces_but_pops_nothing) {
    auto result_gauge = std::make_shared<chase_gauge>();
    phone_.stage().add_child(result_gauge);
    result_gauge->set_info(0.2);
    EXPECT_EQ(face::surprise, result_gauge->current_face());
    EXPECT_NEAR(0.8, result_gauge->fill(), 1e-9);
    EXPECT_EQ(0u, pops_->num_children());
    gauge_->clear();
    // The gauge was still calm, so with its stage this ratio would have popped two marks.
    gauge_->set_info(0.1);
    EXPECT_EQ(0u, pops_->num_children()) << "a cleared gauge has dropped its stage";
}

}  // namespace
