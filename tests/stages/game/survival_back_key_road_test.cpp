// The back key (Escape on a desktop) before a survival run, the whole
// program offline: on the survival start screen it closes the screen as its
// close does and the lobby comes back, with no pause; on the lobby itself it
// opens the pause, whose exit leads to the map.
#include <gtest/gtest.h>

#include <memory>

#include "common_lib/layer/layer_enum.h"
#include "common_lib/stage/stage_enum.h"
#include "runtime/app/app.h"
#include "stages/world/hud/survival_mode_icon.h"
#include "stages/world/stage_world.h"
#include "support/app/first_start_road.h"
#include "support/app/package_offer.h"
#include "support/app/past_stage_30.h"
#include "support/app/program_restart.h"
#include "support/app/run_hands.h"
#include "support/app/whole_program.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/survival_ready/survival_ready.h"
#include "ui/popups/survival_start_info/survival_start_info.h"

namespace {

using common_lib::layer::layer_enum;
using common_lib::stage::stage_enum;
using kolu_test::whole_program;
using ui::popup::gpu::popup_enums;
using ui::popups::survival_ready::survival_ready;
using ui::popups::survival_start_info::survival_start_info;

ui::popup::gpu::popup_manager& popups() { return ui::popup::gpu::popup_manager::getInstance(); }

class survival_back_key_road_test : public kolu_test::past_stage_30_offline_test {
protected:
    void back() { program_->app().key_down(rt::app::BACK_KEY_CODE); }

    // From a first start to the survival lobby, ready to be tapped.
    std::shared_ptr<survival_ready> to_the_lobby() {
        kolu_test::first_start_road road(*program_);
        if (!road.to_world_map()) return nullptr;
        seed_past_stage_30();
        kolu_test::restart_program(program_);
        if (!kolu_test::run_hands(*program_).log_in_again()) return nullptr;
        kolu_test::close_package_offer(*program_);
        if (!program_->run_until([] { return !kolu_test::run_hands::top_popup<ui::popup::gpu::popup>(); })) return nullptr;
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

TEST_F(survival_back_key_road_test, on_the_start_screen_it_goes_back_to_the_lobby_and_on_the_lobby_it_pauses) {
    auto lobby = to_the_lobby();
    ASSERT_TRUE(lobby) << "the lobby over the survival stage";
    program_->tap(*lobby->ready_button()->btn());
    std::shared_ptr<survival_start_info> info;
    ASSERT_TRUE(program_->run_until(
        [&] { return nullptr != (info = whole_program::shown_on<survival_start_info>(layer_enum::LAYER_POPUP)); }, 600))
        << "the start screen after the lobby's slide";

    back();
    ASSERT_TRUE(program_->run_until([] { return whole_program::popped_in<survival_ready>(layer_enum::LAYER_POPUP); }, 600))
        << "the lobby comes back";
    EXPECT_FALSE(popups().is_show(popup_enums::POPUP_SURVIVAL_START_INFO));
    EXPECT_FALSE(popups().is_show(popup_enums::POPUP_PAUSE)) << "no pause over the start screen";
    EXPECT_EQ(stage_enum::ID_FIELD, whole_program::screens()->current_stage_id());

    back();
    ASSERT_TRUE(program_->run_until([] { return popups().is_show(popup_enums::POPUP_PAUSE); }, 120))
        << "on the lobby the key pauses, as the game screen does";
    back();
    program_->frames(30);
    EXPECT_TRUE(popups().is_show(popup_enums::POPUP_PAUSE)) << "the pause closes only by resume or exit";
}

}  // namespace
