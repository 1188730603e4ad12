#include "stages/game/game_ui/hud/btm/hud_btm.h"

#include <gtest/gtest.h>

#include <memory>

#include "common_lib/layer/gpu/layer_manager.h"
#include "runtime/display/asset_registry.h"
#include "runtime/io/file_roots.h"
#include "support/app/stepped_app.h"
#include "support/game/stand_in_stage_field.h"
#include "support/game_settings.h"
#include "tutorial/logic/tutorial_manager.h"
#include "tutorial/logic/type/type_abstract.h"
#include "ui/popups/built_art.h"
#include "ui/util/gpu/button.h"

namespace {

using stages::game::game_ui::hud::btm::hud_btm;

class hud_btm_test : public ::testing::Test {
protected:
    hud_btm_test() {
        art_.register_atlas("ingame");
        rt::file_roots::current().set_application_dir(KOLU_APP_DIR);
        bar_ = std::make_shared<hud_btm>(field_);
        bar_->set_y(1366);
        phone_.stage().add_child(bar_);
    }
    ~hud_btm_test() override { rt::asset_registry::main().remove_atlas("ingame"); }

    void tap_pause() {
        // The button's place is relative to the bar, so the bar's y of 1366 is added to reach the
        // screen; the short step afterwards gives the app time to handle the tap.
        const auto& btn = *bar_->btn_pause();
        phone_.tap(btn.x() + btn.width() / 2, bar_->y() + btn.y() + btn.height() / 2);
        phone_.step_ms(20);
    }

    kolu_test::game_settings settings_;
    ui_test::built_art art_;
    kolu_test::stepped_app phone_;
    kolu_test::stand_in_stage_field field_;
    std::shared_ptr<hud_btm> bar_;
};

// This bar has no slide: set_visible takes effect at once in both directions.
TEST_F(hud_btm_test, hidden_until_shown_and_visibility_follows_the_flag) {
    EXPECT_FALSE(bar_->visible());
    bar_->set_visible(true);
    EXPECT_TRUE(bar_->visible());
    bar_->set_visible(false);
    EXPECT_FALSE(bar_->visible());
}

TEST_F(hud_btm_test, a_tap_in_the_end_is_ignored_and_so_is_the_back_key) {
    bar_->show();
    // The bar is already shown, so the refusal can only come from this flag.
    field_.stand_in().run_over_mode = true;
    EXPECT_FALSE(bar_->can_pause());
    tap_pause();
    EXPECT_TRUE(field_.calls_named("set_is_pause").empty());
}

// With no pause popup to open, the run must not stay frozen.
TEST_F(hud_btm_test, a_pause_the_popup_refuses_resumes_at_once) {
    bar_->show();
    EXPECT_TRUE(bar_->can_pause());
    tap_pause();
    const auto pauses = field_.calls_named("set_is_pause");
    // One tap leaves two calls, pause on (1) and then off (0); the count must hold before both are
    // indexed.
    ASSERT_EQ(2u, pauses.size());
    EXPECT_EQ(1, pauses[0][0]);
    EXPECT_EQ(0, pauses[1][0]);
    EXPECT_FALSE(field_.game_data().is_pause());
}

// A lesson keeps the run in its hands: no pause from the button or the back key.
TEST_F(hud_btm_test, no_pause_while_a_lesson_runs) {
    // Its steps do nothing, so the lesson keeps running until the test ends it.
    struct silent_script : tutorial::logic::type::type_abstract {
        explicit silent_script(tutorial::ui::tutorial& in_tutorial) : type_abstract(2, in_tutorial, 3) {}
        bool set_step(std::uint32_t, const rt::payload&) override { return true; }
    };
    // The lesson's overlay and mask need the layers to lie on.
    common_lib::layer::gpu::layer_manager::getInstance()->init_layer();
    auto& lessons = tutorial::logic::tutorial_manager::getInstance();
    // The script is registered under 2 first, as start(2) looks it up by that number.
    tutorial::logic::tutorial_manager::add_script(2, [](tutorial::ui::tutorial& in_tutorial) {
        return std::make_unique<silent_script>(in_tutorial);
    });
    ASSERT_TRUE(lessons.start(2));
    bar_->show();
    EXPECT_FALSE(bar_->can_pause());
    tap_pause();
    EXPECT_TRUE(field_.calls_named("set_is_pause").empty());
    // The manager is a shared instance, so ending the lesson both lifts the refusal checked below
    // and keeps it from blocking the pause in other tests.
    lessons.end();
    EXPECT_TRUE(bar_->can_pause());
}

}  // namespace
