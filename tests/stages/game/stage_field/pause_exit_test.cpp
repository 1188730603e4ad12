// Pause, resume and exit on the real game screen: the pause button stops
// the run with the board hidden until the popup's resume; the back key and
// the application going away open the same pause; the popup's exit leaves
// for the world map behind the curtain without uploading anything; a help
// popup's "event_resume" un-pauses; a pause popup whose art cannot load
// gives the run back.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "common_lib/stage/stage_enum.h"
#include "logic/EventIDManager.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/user/user_data.h"
#include "loading/loading_curtain.h"
#include "loading/loading_manager.h"
#include "stages/game/game_data.h"
#include "stages/game/game_ui/hud/btm/hud_btm.h"
#include "stages/game/scene/ui_scene.h"
#include "logic/enums.h"
#include "stages/game/state/game_end/state_result.h"
#include "stages/game/state/play_fixture.h"
#include "stages/game/tile/tile_list.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_factory.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/pause/pause.h"
#include "ui/util/gpu/button.h"
#include "ui/util/scale9_btn.h"

namespace {

using common_lib::stage::stage_enum;
using play_test::name_of;
using stages::game::state::state_play;
using ui::popup::gpu::popup_enums;

// Pauses, resumes and leaves a running game through taps and bus events, and checks the run flag,
// the board and the popup. SetUp registers a popup maker that remembers the pause popup it last
// made, opens a stage and waits for the play state, so every test starts with a moving board. A
// test then triggers a pause, waits for the popup with pause_shown and taps the popup's own
// buttons. Whether play goes on or stands still is read from the board's y.
class pause_exit_test : public play_test::play_fixture {
protected:
    void SetUp() override {
        play_fixture::SetUp();
        // A failed ASSERT in the base SetUp only returns from that function, so it is checked here
        // before the missing setup is used.
        if (HasFatalFailure()) return;
        // Must be registered before the first pause, or pause_ would stay empty. The popup is
        // handed on and only a weak pointer kept, so the test does not prolong its life.
        ui::popup::gpu::popup_factory::getInstance().add_kind(popup_enums::POPUP_PAUSE, [this] {
            auto made = std::make_shared<ui::popups::pause::pause>();
            pause_ = made;
            return made;
        });
        ASSERT_NO_FATAL_FAILURE(open_own_stage(stage_row(0, OPEN_ROAD)));
        ASSERT_EQ("play", states_until(&state_play::getInstance()).back());
        frames(10);
    }

    static void raise(const char* in_name) { logic::game::game_bus::dispatch_event(in_name); }
    // Taps the centre of the object's box in stage coordinates: a box at x 100 with width 40 is
    // hit at x 120. The 20 ms step is a little over one frame, so callers can check the effect at
    // once.
    void tap_on(const rt::display_object& in_object) {
        const rt::rect box = in_object.bounds_in(&phone_.app().stage());
        phone_.app().tap(box.x + box.width / 2, box.y + box.height / 2);
        phone_.step_ms(20);
    }
    // Waits up to 60 frames for the popup, then lets 20 more pass before a caller taps its
    // buttons. On a timeout the extra frames are skipped and the result is false.
    bool pause_shown() {
        return frames_until([this] { return pause_.lock() && pause_.lock()->visible(); }, 60) &&
               (frames(20), true);
    }
    static stages::game::tile::tile_list& board() { return *screen()->tile_list(); }
    // Three seconds of frames change neither the state, the board nor the distance.
    void expect_frozen() {
        const auto* state = current();
        // The board's y changes while the run plays, so an exactly equal y after the wait means
        // that the scrolling has stopped.
        const double y = board().y();
        const std::uint32_t dist = run().dist();
        frames(180);
        EXPECT_EQ(state, current());
        EXPECT_DOUBLE_EQ(y, board().y());
        EXPECT_EQ(dist, run().dist());
    }

    // Empty before the first pause and again once the popup is destroyed, so lock() has to be
    // tested wherever the popup may not exist.
    std::weak_ptr<ui::popups::pause::pause> pause_;
};

TEST_F(pause_exit_test, pause_resume_back_key_and_exit_to_the_world_map_without_upload) {
    auto* bar = screen()->ui_scene()->hud_btm();
    tap_on(*bar->btn_pause());
    EXPECT_TRUE(run().is_pause());
    EXPECT_FALSE(board().visible());
    ASSERT_TRUE(pause_shown());
    expect_frozen();

    tap_on(*pause_.lock()->btn_resume());
    EXPECT_FALSE(run().is_pause());
    EXPECT_TRUE(board().visible());
    const double y = board().y();
    frames(30);
    EXPECT_NE(y, board().y()) << "play goes on";
    EXPECT_EQ("play", name_of(current()));

    // The event is dispatched straight to its listeners, so the pause flag is checked without
    // stepping a frame.
    raise(logic::game::game_enum::EVENT_TOUCH_BACK_BTN);
    EXPECT_TRUE(run().is_pause()) << "the back key pauses as the button does";
    EXPECT_FALSE(board().visible());
    ASSERT_TRUE(pause_shown());
    // The back key does not toggle: with the pause open it neither resumes nor closes the popup.
    raise(logic::game::game_enum::EVENT_TOUCH_BACK_BTN);
    EXPECT_TRUE(pause_.lock()->visible()) << "a second back key leaves the pause as it is";
    expect_frozen();

    // The user's gold is the witness for an upload: it must be the same once the world map is
    // reached.
    const double gold = logic::user::user_data::getInstance().gold();
    tap_on(*pause_.lock()->btn_exit());
    ASSERT_NE(nullptr, loading::loading_manager::getInstance().curtain());
    EXPECT_TRUE(loading::loading_manager::getInstance().curtain()->visible()) << "the curtain comes in";
    // The field is still the current screen while the curtain comes in, so it must refuse touches
    // until the change.
    EXPECT_FALSE(screen()->touchable());
    EXPECT_EQ(stage_enum::ID_FIELD, screens()->current_stage_id());
    // Allows 120 frames, two seconds, for a change expected after about one.
    ASSERT_TRUE(frames_until([this] { return stage_enum::ID_WORLD == screens()->current_stage_id(); }, 120))
        << "the world map after the curtain's second";
    EXPECT_EQ(nullptr, screen()->brain_if_built()) << "the game screen was cleared";
    EXPECT_DOUBLE_EQ(gold, logic::user::user_data::getInstance().gold()) << "nothing uploaded";
    // Both events are raised after the screen's brain is gone; a listener left behind would act on
    // a cleared screen.
    raise(logic::EventIDManager::BACK);
    raise(logic::game::game_enum::EVENT_TOUCH_BACK_BTN);
    EXPECT_EQ(stage_enum::ID_WORLD, screens()->current_stage_id()) << "the screen no longer listens";
}

TEST_F(pause_exit_test, leaving_the_application_pauses_and_a_closed_help_resumes) {
    raise(logic::game::game_enum::EVENT_DEACTIVATE);
    EXPECT_TRUE(run().is_pause());
    ASSERT_TRUE(pause_shown());
    tap_on(*pause_.lock()->btn_resume());
    EXPECT_FALSE(run().is_pause());

    // A help popup pauses the run; its close raises "event_resume".
    screen()->set_is_pause(true);
    // No popup is open here, so the event alone must lift the pause.
    raise(logic::game::game_enum::EVENT_RESUME);
    EXPECT_FALSE(run().is_pause());
    const double y = board().y();
    frames(10);
    EXPECT_NE(y, board().y());
}

TEST_F(pause_exit_test, the_result_state_ignores_the_back_key_the_pause_button_and_leaving_the_application) {
    ASSERT_TRUE(screen()->set_game_end(logic::enums::DEAD_REASON_CHASER));
    // The end passes through other states first, so up to 600 frames, ten seconds, are allowed.
    ASSERT_TRUE(frames_until([] { return &stages::game::state::game_end::state_result::getInstance() == current(); }, 600));
    raise(logic::game::game_enum::EVENT_TOUCH_BACK_BTN);
    raise(logic::game::game_enum::EVENT_DEACTIVATE);
    auto* bar = screen()->ui_scene()->hud_btm();
    // The button and its bar are shown by hand; otherwise the tap might miss only because they are
    // hidden, and prove nothing about the state.
    bar->btn_pause()->set_visible(true);
    bar->set_visible(true);
    tap_on(*bar->btn_pause());
    frames(30);
    EXPECT_FALSE(run().is_pause());
    // The popup may never have been made, so the pointer is tested before use.
    EXPECT_FALSE(pause_.lock() && pause_.lock()->visible());
    EXPECT_EQ(&stages::game::state::game_end::state_result::getInstance(), current());
}

TEST_F(pause_exit_test, a_pause_popup_whose_art_cannot_load_gives_the_run_back_at_every_try) {
    // remove_all returns how many entries it deleted; 0 would mean the art was not there and the
    // failure not caused by this step.
    ASSERT_LT(0u, std::filesystem::remove_all(dirs_.cache() / "images/popups/pause"));
    auto* bar = screen()->ui_scene()->hud_btm();
    // The second try shows that the first failure leaves nothing behind that blocks a new pause or
    // keeps the run stopped.
    for (int attempt = 1; attempt <= 2; ++attempt) {
        SCOPED_TRACE(attempt);
        // The load fails within the tap's step already.
        tap_on(*bar->btn_pause());
        frames(30);
        EXPECT_FALSE(run().is_pause()) << "not left frozen";
        EXPECT_TRUE(board().visible()) << "nor with the board hidden";
        EXPECT_FALSE(pause_.lock() && pause_.lock()->visible());
        const double y = board().y();
        frames(10);
        EXPECT_NE(y, board().y()) << "play goes on";
        EXPECT_EQ("play", name_of(current()));
    }
}

}  // namespace
