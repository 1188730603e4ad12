#pragma once
// The whole program as a player meets it on a first start, for the frame
// benchmarks: started headless on the stepped clock from the built
// application directory with empty storage and cache (the shipped settings,
// so the phone's update unpacks the archive behind the gauge), then driven
// with real taps through the login screen and the prologue to the world map,
// and from the map's play marker through the start information and the
// first-time tips into the first run of stage 1. Nothing is set up behind
// the program's back: every frame is the application's own, with the
// game's root frame handler, skeletons, tweens, clips and listeners.
// Header-only: the benchmarks that use it link the game and the test app.
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "common_lib/layer/layer_enum.h"
#include "common_lib/stage/stage_enum.h"
#include "common_lib/stage/stage_manager.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "runtime/io/file_roots.h"
#include "stages/game/stage_field.h"
#include "stages/game/state/state_play.h"
#include "stages/login/stage_login.h"
#include "stages/prologue/prologue.h"
#include "stages/prologue/skip.h"
#include "stages/prologue/stage_prologue.h"
#include "stages/world/stage_world.h"
#include "stages/world/worldmap/stage_btn/btn_obj.h"
#include "stages/world/worldmap/stage_btn/play_stage.h"
#include "stages/world/worldmap/worldmap.h"
#include "support/app/whole_program.h"
#include "support/game_settings.h"
#include "support/resource_dirs.h"
#include "ui/popups/help/help.h"
#include "ui/popups/start_info/btn_start.h"
#include "ui/popups/start_info/start_info.h"
#include "ui/util/gpu/button.h"
#include "ui/util/scale9_btn.h"

namespace kolu_bench {

class program_road {
public:
    using stage_enum = common_lib::stage::stage_enum;
    using layer_enum = common_lib::layer::layer_enum;

    program_road() {
        rt::file_roots::current().set_application_dir(KOLU_APP_DIR);
        program_.start();
    }
    // The screen lets its visit go while the program still runs.
    ~program_road() {
        screens()->change_stage(stage_enum::ID_IDLE);
        program_.frames(2);
    }
    program_road(const program_road&) = delete;
    program_road& operator=(const program_road&) = delete;

    kolu_test::whole_program& program() { return program_; }
    rt::app& app() { return program_.app(); }
    // Why the last step failed, for the benchmark's error.
    const std::string& failure() const { return failure_; }

    // Splash, login with the update behind the gauge, start, the prologue
    // leafed through to its end, and the world map shown with its tiles in.
    bool to_world_map() {
        if (!until("the login screen", [] { return stage_enum::ID_LOGIN == screens()->current_stage_id(); })) return false;
        auto login = kolu_test::whole_program::screen<stages::login::stage_login>(stage_enum::ID_LOGIN);
        if (!login) return fail("no login screen");
        if (!until("the start button", [&] { return login->start_button() && login->start_button()->visible(); }, 6000))
            return false;
        program_.tap(*login->start_button());
        if (!until("the prologue", [] { return stage_enum::ID_PROLOGUE == screens()->current_stage_id(); })) return false;
        auto story = kolu_test::whole_program::screen<stages::prologue::stage_prologue>(stage_enum::ID_PROLOGUE);
        if (!until("the prologue's pages", [&] { return story->is_loaded_prologue() && story->visible(); })) return false;
        for (int page = 0; page < 40 && !story->pages()->is_last_page(); ++page) program_.tap(*story->right_arrow());
        if (!story->start_button()->visible()) return fail("the prologue's start button");
        program_.tap(*story->start_button());
        if (!until("the world map", [] { return stage_enum::ID_WORLD == screens()->current_stage_id(); })) return false;
        auto screen = world();
        if (!until("the world map shown", [&] { return screen->is_loaded_worldmap() && screen->visible(); })) return false;
        auto* map = screen->get_worldmap();
        if (!until("the map's tiles", [&] { return 0 == map->bg_loading_count(); })) return false;
        auto* marker = map->play_stage_btn();
        return until("the play marker", [&] { return marker->visible() && marker->plate()->visible(); });
    }

    // From the world map: the play marker, the start information, its items
    // step, every first-time tip, and the run's opening until play.
    bool to_play() {
        int starts = 0;
        rt::subscription counted = logic::game::game_bus::getInstance().add_listener(
            logic::game::game_enum::EVENT_START, [&](rt::event&) { ++starts; });
        program_.frames(60);
        program_.tap(*world()->get_worldmap()->play_stage_btn()->plate());
        using info = ui::popups::start_info::start_info;
        if (!until("the start information",
                   [] { return kolu_test::whole_program::popped_in<info>(layer_enum::LAYER_POPUP); }))
            return false;
        auto popup = kolu_test::whole_program::on_layer<info>(layer_enum::LAYER_POPUP);
        program_.frames(40);
        program_.tap(*popup->start_button()->button());
        program_.frames(40);
        if (info::STEP_ITEM != popup->current_step()) return fail("the start information's items");
        program_.tap(*popup->start_button()->button());
        for (int tip = 0; tip < 8 && 0 == starts; ++tip) {
            using tip_popup = ui::popups::help::help;
            if (!program_.run_until([&] {
                    return 0 < starts || kolu_test::whole_program::popped_in<tip_popup>(layer_enum::LAYER_POPUP);
                }))
                break;
            if (0 < starts) break;
            program_.frames(60);
            program_.tap(*kolu_test::whole_program::on_layer<tip_popup>(layer_enum::LAYER_POPUP)->confirm());
            program_.frames(30);
        }
        if (0 == starts) return fail("the run's start");
        if (!until("the game screen", [] { return stage_enum::ID_FIELD == screens()->current_stage_id(); })) return false;
        return until("play", [this] { return in_play(); }, 2400);
    }

    // Confirms a first-time tip that pauses the run; true when there was one.
    bool confirm_tip() {
        using tip_popup = ui::popups::help::help;
        if (!kolu_test::whole_program::popped_in<tip_popup>(layer_enum::LAYER_HELP)) return false;
        program_.tap(*kolu_test::whole_program::on_layer<tip_popup>(layer_enum::LAYER_HELP)->confirm());
        return true;
    }

    static const std::shared_ptr<common_lib::stage::stage_manager>& screens() {
        return kolu_test::whole_program::screens();
    }
    static std::shared_ptr<stages::world::stage_world> world() {
        return kolu_test::whole_program::screen<stages::world::stage_world>(stage_enum::ID_WORLD);
    }
    static std::shared_ptr<stages::game::stage_field> field() {
        return kolu_test::whole_program::screen<stages::game::stage_field>(stage_enum::ID_FIELD);
    }
    static bool in_play() {
        auto shown = field();
        auto* machine = shown ? shown->state_machine() : nullptr;
        return machine && machine->current_state() == &stages::game::state::state_play::getInstance();
    }

private:
    bool fail(const std::string& in_what) {
        failure_ = "the road stopped at " + in_what;
        std::fprintf(stderr, "%s\n", failure_.c_str());
        return false;
    }
    bool until(const char* in_what, const std::function<bool()>& in_done, int in_frames = 1200) {
        return program_.run_until(in_done, in_frames) || fail(in_what);
    }

    kolu_test::resource_dirs dirs_;
    kolu_test::game_settings settings_;
    kolu_test::whole_program program_;
    std::string failure_;
};

}  // namespace kolu_bench
