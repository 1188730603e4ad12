// The back key (Escape on a desktop) before a survival run, the whole
// program offline: over the random box the start screen opened it closes
// the box as its close does; on the survival start screen it closes the
// screen and the lobby comes back; over a tip or a league notice on the
// lobby it closes them as their button does; never with a pause. Over the
// lobby's reward table and its grade guide it closes them as the lobby's
// close does, and the lobby's page comes back. On the lobby itself it
// opens the pause, which it does not close.
#include <gtest/gtest.h>

#include <memory>

#include "common_lib/layer/layer_enum.h"
#include "common_lib/stage/stage_enum.h"
#include "runtime/app/app.h"
#include "stages/world/hud/survival_mode_icon.h"
#include "stages/world/stage_world.h"
#include "support/app/past_stage_30.h"
#include "support/app/whole_program.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/help/help.h"
#include "ui/popups/random_box_pick/random_box_pick.h"
#include "ui/popups/survival_ready/grade.h"
#include "ui/popups/survival_ready/lobby_panel.h"
#include "ui/popups/survival_ready/survival_ready.h"
#include "ui/popups/survival_set_league/survival_set_league.h"
#include "ui/popups/survival_start_info/random_box/random_box.h"
#include "ui/popups/survival_start_info/survival_start_info.h"

namespace {

using common_lib::layer::layer_enum;
using common_lib::stage::stage_enum;
using kolu_test::whole_program;
using ui::popup::gpu::popup_enums;
using ui::popups::random_box_pick::random_box_pick;
using ui::popups::survival_ready::survival_ready;
using ui::popups::survival_start_info::survival_start_info;

ui::popup::gpu::popup_manager& popups() { return ui::popup::gpu::popup_manager::getInstance(); }

class survival_back_key_road_test : public kolu_test::past_stage_30_offline_test {
protected:
    void back() { program_->app().key_down(rt::app::BACK_KEY_CODE); }
    // Back closes the kind on top, as its button does, and opens no pause.
    void back_closes(unsigned in_kind, const char* in_what) {
        SCOPED_TRACE(in_what);
        back();
        ASSERT_TRUE(program_->run_until([&] { return !popups().is_show(in_kind); }, 240)) << "closed by back";
        program_->frames(30);
        EXPECT_FALSE(popups().is_show(popup_enums::POPUP_PAUSE)) << "no pause over it";
    }

    // From a first start to the survival lobby, ready to be tapped.
    std::shared_ptr<survival_ready> to_the_lobby() {
        if (!to_calm_map_past_stage_30()) return nullptr;
        auto map = whole_program::screen<stages::world::stage_world>(stage_enum::ID_WORLD);
        program_->tap(*map->icon_survival_mode());
        std::shared_ptr<survival_ready> lobby;
        const bool shown = program_->run_until(
            [&] {
                lobby = whole_program::shown_on<survival_ready>(layer_enum::LAYER_POPUP);
                return stage_enum::ID_FIELD == whole_program::screens()->current_stage_id() && lobby &&
                       lobby->ready_button()->btn()->enabled();
            },
            60 * 30);
        return shown ? lobby : nullptr;
    }
};

TEST_F(survival_back_key_road_test, popups_and_panels_over_the_lobby_close_by_their_buttons_and_the_lobby_itself_pauses) {
    auto lobby = to_the_lobby();
    ASSERT_TRUE(lobby) << "the lobby over the survival stage";
    program_->tap(*lobby->ready_button()->btn());
    std::shared_ptr<survival_start_info> info;
    ASSERT_TRUE(program_->run_until(
        [&] { return nullptr != (info = whole_program::shown_on<survival_start_info>(layer_enum::LAYER_POPUP)); }, 600))
        << "the start screen after the lobby's slide";

    // The random box's first tip over the start screen.
    ASSERT_TRUE(program_->run_until([] { return whole_program::popped_in<ui::popups::help::help>(layer_enum::LAYER_HELP); }, 240))
        << "the tip over the start screen";
    // Its confirm shows a moment later; the key does nothing meanwhile.
    auto tip = whole_program::on_layer<ui::popups::help::help>(layer_enum::LAYER_HELP);
    ASSERT_FALSE(tip->confirm()->visible());
    back();
    program_->frames(10);
    EXPECT_TRUE(popups().is_show(popup_enums::POPUP_HELP));
    EXPECT_FALSE(popups().is_show(popup_enums::POPUP_PAUSE)) << "no pause over the tip";
    ASSERT_TRUE(program_->run_until([&] { return tip->confirm()->visible() && 1 == tip->confirm()->scale_x(); }, 240));
    back_closes(popup_enums::POPUP_HELP, "the tip, as its confirm does");
    EXPECT_TRUE(popups().is_show(popup_enums::POPUP_SURVIVAL_START_INFO)) << "the start screen stays";

    // The random box itself.
    program_->tap(*info->box_slot()->button());
    ASSERT_TRUE(program_->run_until([] { return whole_program::popped_in<random_box_pick>(layer_enum::LAYER_POPUP); }, 600))
        << "the random box";
    back_closes(popup_enums::POPUP_RANDOM_BOX_PICK, "the box, as its close does");
    EXPECT_TRUE(popups().is_show(popup_enums::POPUP_SURVIVAL_START_INFO)) << "the start screen stays";

    back();
    ASSERT_TRUE(program_->run_until([] { return whole_program::popped_in<survival_ready>(layer_enum::LAYER_POPUP); }, 600))
        << "the lobby comes back";
    EXPECT_FALSE(popups().is_show(popup_enums::POPUP_SURVIVAL_START_INFO));
    EXPECT_FALSE(popups().is_show(popup_enums::POPUP_PAUSE)) << "no pause over the start screen";
    EXPECT_EQ(stage_enum::ID_FIELD, whole_program::screens()->current_stage_id());

    // The league the player was put in, told over the lobby.
    ASSERT_TRUE(popups().show(popup_enums::POPUP_SURVIVAL_SET_LEAGUE,
                              rt::payload(rt::payload_record{{"current_league", 2}, {"prev_league", 1}})));
    ASSERT_TRUE(program_->run_until(
        [] { return whole_program::popped_in<ui::popups::survival_set_league::survival_set_league>(layer_enum::LAYER_POPUP_TOP); },
        600))
        << "the league notice";
    back_closes(popup_enums::POPUP_SURVIVAL_SET_LEAGUE, "the notice, as its confirm does");
    ASSERT_TRUE(whole_program::popped_in<survival_ready>(layer_enum::LAYER_POPUP));

    // The reward table and the grade guide, each closed by back as by the lobby's close.
    const auto panel_closes = [&](const ui::popups::survival_ready::lobby_panel& in_panel, const char* in_what) {
        SCOPED_TRACE(in_what);
        ASSERT_TRUE(program_->run_until([&] { return in_panel.visible(); }, 60)) << "open";
        program_->frames(10);
        back();
        ASSERT_TRUE(program_->run_until([&] { return !in_panel.visible(); }, 120)) << "closed by back";
        program_->frames(30);
        EXPECT_FALSE(popups().is_show(popup_enums::POPUP_PAUSE)) << "no pause over the lobby";
        EXPECT_TRUE(lobby->tab(1)->visible()) << "the lobby's page and tabs come back";
        EXPECT_TRUE(whole_program::popped_in<survival_ready>(layer_enum::LAYER_POPUP));
    };
    program_->tap(*lobby->reward_button());
    panel_closes(*lobby->reward_panel(), "the reward table");
    program_->tap(*lobby->grade_widget()->info_button());
    panel_closes(*lobby->guide_panel(), "the grade guide");

    // The lobby leaves the key to the game screen: the pause, which back does not close.
    back();
    ASSERT_TRUE(program_->run_until([] { return popups().is_show(popup_enums::POPUP_PAUSE); }, 120))
        << "on the lobby the key pauses, as the game screen does";
    back();
    program_->frames(30);
    EXPECT_TRUE(popups().is_show(popup_enums::POPUP_PAUSE)) << "the pause closes only by resume or exit";
}

}  // namespace
