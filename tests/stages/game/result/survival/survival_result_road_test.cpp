// A survival run on the real game screen from its start to its result form:
// the fail road's step 2 opens the survival form (never the fail form) over
// the survival ranking strip. Offline the strip shows the connect panel, the
// form reads zeros from the server's side and nobody is placed; the top
// button takes the run back into its survival wait, bound for the lobby.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../../../../ui/popups/built_art.h"
#include "common_lib/layer/layer_enum.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_end_data.h"
#include "logic/game/game_enum.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "stages/game/game_data.h"
#include "stages/game/result/survival/form_survival.h"
#include "stages/game/result/revival/chance_abstract.h"
#include "stages/game/scene/chance_scene.h"
#include "stages/game/scene/result_scene.h"
#include "stages/game/state/game_end/end_fixture.h"
#include "stages/game/state/ready/state_ready_survival.h"
#include "support/readable_text.h"
#include "support/screen_layout.h"
#include "support/screenshot_file.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/survival_result_detail/survival_result_detail.h"
#include "ui/popups/survival_set_league/survival_set_league.h"
#include "ui/ranking_survival/ranking_survival.h"
#include "ui/util/gpu/button.h"

namespace {

using stages::game::result::survival::form_survival;
using ui::popup::gpu::popup_enums;
namespace end_state = stages::game::state::game_end;

// The form is reached here through the real screen, not built by the test: play_and_lose() takes a
// run to its end, until_settled() waits for the form that follows, and form() and strip() look up
// what is on show at that moment.
class survival_result_road_test : public end_test::end_fixture {
protected:
    void SetUp() override {
        end_fixture::SetUp();
        // A fatal failure in the base SetUp returns from that function only, so it has to be asked
        // for here before its directories are used.
        if (HasFatalFailure()) return;
        ui_test::built_art art;
        art.unpack(dirs_.cache(), {"images/field/survival_result/survival_result.xml",
                                   "images/field/survival_result/survival_result.png",
                                   "images/ranking_survival/ranking_survival.xml",
                                   "images/ranking_survival/ranking_survival.png",
                                   "images/popups/survival_common_popup/survival_common_popup.xml",
                                   "images/popups/survival_common_popup/survival_common_popup.png",
                                   "images/skeleton_anim/game_result/light2.pack"});
        ui::ranking_survival::ranking_survival::install();
        ui::popups::survival_result_detail::survival_result_detail::install();
        ui::popups::survival_set_league::survival_set_league::install();
    }
    void TearDown() override {
        for (unsigned kind : {popup_enums::POPUP_RANKING_SURVIVAL, popup_enums::POPUP_SURVIVAL_RESULT_DETAIL,
                              popup_enums::POPUP_SURVIVAL_SET_LEAGUE})
            popups().remove_item(kind);
        end_fixture::TearDown();
    }
    static ui::popup::gpu::popup_manager& popups() { return ui::popup::gpu::popup_manager::getInstance(); }

    // A survival run from its opening into play, then caught by the chaser.
    void play_and_lose(std::uint32_t in_score) {
        ASSERT_NO_FATAL_FAILURE(open_own_stage(stage_row(2, OPEN_ROAD)));
        // The start event is sent only once the run has reached its survival wait, as it is this
        // state that the event is meant to move on into play.
        states_until(&stages::game::state::ready::state_ready_survival::getInstance());
        logic::game::game_bus::dispatch_event(logic::game::game_enum::EVENT_START);
        states_until(&stages::game::state::state_play::getInstance());
        ASSERT_EQ("play", now());
        // The score is set while the run is in play and before it is ended, so that the end data
        // made from the run includes it.
        run().set_score(in_score);
        ASSERT_TRUE(screen()->set_game_end(logic::enums::DEAD_REASON_CHASER));
        // The run is offered its survival revival first: turned down, it ends.
        ASSERT_TRUE(frames_until(
            [] {
                // The offer may not exist yet in the first frames, so the pointer is tested before
                // anything is asked of it. It counts as open when it is built and its tween has
                // ended.
                const auto& offer = screen()->chance_scene()->revival();
                return offer && offer->visible() && offer->is_built() && 0 == offer->tween_state();
            },
            600));
        frames(60);
        const auto close = screen()->chance_scene()->revival()->close_button();
        tap_on(*close);
        // The second tap follows the first with no wait between them; turning the offer down twice
        // must still lead to one ordinary end of the run.
        tap_on(*close);
    }
    // Null while there is no result scene or no survival form in it. Callers fetch it anew each
    // time and keep no copy, since the form goes away when the run starts again.
    static form_survival* form() {
        auto* results = screen()->result_scene();
        return results ? results->result_survival() : nullptr;
    }
    // Frames (and answers) until the form's buttons have popped in.
    bool until_settled() {
        return frames_until(
            [] {
                // The form appears some time after the run is lost, so the form and its retry
                // button are each tested for null before they are used.
                auto* shown = form();
                return shown && shown->visible() && shown->retry_button() && shown->retry_button()->visible() &&
                       shown->is_retry_pulsing();
            },
            3000);
    }
    std::shared_ptr<ui::ranking_survival::ranking_survival> strip() {
        auto holder = phone_.gpu()->get_layer(common_lib::layer::layer_enum::LAYER_POPUP);
        // A missing layer ends the loop before it begins and gives null, as does a layer without
        // the strip. The cast picks the strip out by its type, so its position among the children
        // does not matter.
        for (int i = 0; holder && i < holder->num_children(); ++i)
            if (auto found = std::dynamic_pointer_cast<ui::ranking_survival::ranking_survival>(holder->child_at(i)))
                return found;
        return nullptr;
    }

    void tap_on(const rt::display_object& in_object) {
        // The box is taken in stage coordinates and tapped at its centre: x 100 with a width of 40
        // is tapped at 120.
        const rt::rect box = in_object.bounds_in(&phone_.app().stage());
        phone_.app().tap_px(box.x + box.width / 2, box.y + box.height / 2);
    }
};

TEST_F(survival_result_road_test, offline_the_run_ends_in_the_survival_form_with_the_connect_panel_and_zeros) {
    ASSERT_NO_FATAL_FAILURE(play_and_lose(4000));
    ASSERT_TRUE(until_settled());
    EXPECT_EQ(nullptr, screen()->result_scene()->result_fail()) << "never the stage's fail form";
    const double total = run().game_end_data().total_score();
    EXPECT_LT(0, total);
    EXPECT_EQ(logic::lang::text_of(logic::lang::lang_enum::TXT_TOTAL_RANK) + " ??",
              form()->record_lines()->txt_rank()->text())
        << "no place among all players offline";
    EXPECT_FALSE(form()->need_fall_ani());
    auto shown = strip();
    ASSERT_TRUE(shown);
    EXPECT_TRUE(popups().is_show(popup_enums::POPUP_RANKING_SURVIVAL));
    // The connect panel tells the two cases apart: it is on show offline, and hidden when the
    // player is logged in.
    EXPECT_TRUE(shown->connect()->visible());
    frames(40);
    kolu_test::save_screenshot(phone_.app().screenshot(), "survival_result_form.png");
    kolu_test::expect_clear_screen(phone_.app().stage(), *form(), "survival result form");
    kolu_test::expect_readable_texts(phone_.app().stage(), *form(), [&] { return phone_.app().screenshot(); }, "survival result form");
    // Asked only after the form has settled and another 40 frames have passed, so a placement
    // popup would have had time to come up.
    EXPECT_FALSE(popups().is_show(popup_enums::POPUP_SURVIVAL_SET_LEAGUE)) << "offline nobody is placed";

    // Top: back into the survival wait, bound for the lobby.
    tap_on(*form()->top_button());
    // The states are compared by address, so the wait ends as soon as the run is in any state
    // other than its result.
    ASSERT_TRUE(frames_until([] { return &end_state::state_result::getInstance() != current(); }, 1200))
        << "the run has left its result";
    // The same flag that the form's own test expects for the top button: the run waits for a
    // survival start without asking for the start popup, where retry would ask for it.
    EXPECT_FALSE(stages::game::state::ready::state_ready_survival::getInstance().need_show_start_popup());
    EXPECT_EQ(nullptr, form()) << "a new start drops the form";
}

}  // namespace
