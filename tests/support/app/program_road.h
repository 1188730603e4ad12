#pragma once
// The whole program as a player meets it on a first start, for the frame
// benchmarks: started headless on the stepped clock from the built
// application directory with empty storage and cache (the shipped settings,
// so the phone's update unpacks the archive behind the gauge), then driven
// with real taps through the login screen and the prologue to the world map,
// whose first-visit story is tapped through and the start information it
// opens closed, then from the map's play marker into stage 1, whose lesson is played as it
// asks (taps through its messages, the eight swipes its guides point) to
// its success form and back to the map, and from the marker, now on
// stage 2, through the start information and the first-time tips into the
// player's first plain run. Nothing is set up behind the program's back:
// every frame is the application's own, with the game's root frame
// handler, skeletons, tweens, clips and listeners.
// Header-only: the benchmarks that use it link the game and the test app.
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "common_lib/layer/layer_enum.h"
#include "common_lib/stage/stage_enum.h"
#include "common_lib/stage/stage_manager.h"
#include "runtime/io/file_roots.h"
#include "stages/game/result/fail/form_fail_gpu.h"
#include "stages/game/result/revival/chance_abstract.h"
#include "stages/game/result/success/form_success.h"
#include "stages/game/scene/chance_scene.h"
#include "stages/game/scene/result_scene.h"
#include "stages/game/stage_field.h"
#include "stages/game/state/game_end/state_result.h"
#include "stages/game/state/state_play.h"
#include "stages/world/stage_world.h"
#include "stages/world/worldmap/stage_btn/btn_obj.h"
#include "stages/world/worldmap/stage_btn/play_stage.h"
#include "stages/world/worldmap/stage_btn/stage_btn.h"
#include "stages/world/worldmap/worldmap.h"
#include "support/app/common_notice.h"
#include "support/app/first_start_road.h"
#include "support/app/whole_program.h"
#include "support/game/board_player.h"
#include "support/game/lesson_player.h"
#include "support/game_settings.h"
#include "support/resource_dirs.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/tutorial_manager.h"
#include "ui/popups/help/help.h"
#include "ui/popups/start_info/start_info.h"
#include "ui/util/gpu/button.h"

namespace kolu_test {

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
    // leafed through to its end, and the world map shown with its tiles in,
    // its first-visit story played and the start information it opened
    // closed, so the map stands alone.
    bool to_world_map() {
        if (!road_.to_world_map()) return fail("the world map and its first-visit story");
        using info = ui::popups::start_info::start_info;
        auto opened = kolu_test::whole_program::on_layer<info>(layer_enum::LAYER_POPUP);
        if (!opened) return fail("the start information the first-visit story opens");
        // The first-visit story may take a close for its own next step: the
        // player closes again until the start information goes.
        int frames = 0;
        if (!until("the start information closed", [&] {
                auto still = kolu_test::whole_program::on_layer<info>(layer_enum::LAYER_POPUP);
                if (!still) return true;
                if (0 == ++frames % 60) program_.tap(*still->close_button());
                return false;
            }))
            return false;
        return map_ready();
    }

    // From the world map: stage 1 from the play marker and its lesson
    // played through to the success form, shown.
    bool through_lesson() {
        auto& lessons = tutorial::logic::tutorial_manager::getInstance();
        if (1 != road_.start_current_stage()) return fail("stage 1's start");
        if (!lessons.is_playing(tutorial::logic::tutorial_enum::TYPE_WORLD1_START)) return fail("stage 1's lesson");
        if (!until("the lesson's game screen", [] { return stage_enum::ID_FIELD == screens()->current_stage_id(); }))
            return false;
        auto screen = field();
        kolu_test::board_player board(program_.app(), *screen);
        kolu_test::lesson_player pupil(program_.app(), board);
        const auto* result = &stages::game::state::game_end::state_result::getInstance();
        const auto played = [&] {
            if (screen->state_machine() && result == screen->state_machine()->current_state()) return true;
            if (confirm_tip()) return false;
            // A look every few frames, as a person reads before tapping.
            if (0 == program_.app().frame_count() % 6) pupil.act();
            return false;
        };
        if (!until("the lesson's end", played, 60 * 240)) return false;
        auto* form = screen->result_scene()->result_success();
        if (!form) return fail("the lesson's success form");
        return until("the lesson's success form shown", [&] { return form->visible() && form->did_complete_ani(); });
    }

    // The lesson's success form closed, and the map shown again.
    bool lesson_to_map() {
        auto screen = field();
        auto* form = screen ? screen->result_scene()->result_success() : nullptr;
        if (!form) return fail("the lesson's success form");
        // The lesson's end tells its reward over the form; a player reads it first.
        if (kolu_test::confirm_common_notice(program_, 120).empty()) return fail("the lesson's reward notice");
        program_.tap(*form->close_button());
        if (!road_.map_shown()) return fail("the world map after the lesson");
        return map_ready();
    }

    // From the world map after the lesson: the play marker, now on stage 2,
    // its start information and first-time tips, and the run's opening
    // until play.
    bool to_play() {
        const auto& marked = world()->get_worldmap()->current_stage_btn();
        if (!marked || SECOND_STAGE != marked->level()) return fail("the map's marker on stage 2");
        if (1 != road_.start_current_stage()) return fail("stage 2's start");
        if (tutorial::logic::tutorial_manager::getInstance().is_playing()) return fail("stage 2 (a lesson played)");
        if (!until("the game screen", [] { return stage_enum::ID_FIELD == screens()->current_stage_id(); })) return false;
        return until("play", [this] { return in_play(); }, 2400);
    }

    // The run left alone, its tips confirmed, until the chaser ends it and
    // its revival offer stands with its close up.
    bool run_to_revival_offer(int in_frames) {
        for (int frame = 0; frame < in_frames; ++frame) {
            confirm_tip();
            program_.frames(1);
            if (shown_with_close(revival_offer().get())) return true;
        }
        return fail("the revival offer");
    }

    // The revival offer given up, and the fail form shown with its close up.
    bool revival_to_fail_form() {
        program_.tap(*revival_offer()->close_button());
        return until("the fail form", [] { return shown_with_close(fail_form()); });
    }

    // The fail form closed, and the map back with its tiles in.
    bool fail_form_to_map() {
        program_.tap(*fail_form()->close_button());
        return until("the world map after the run", [] { return map_back(); });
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
    // The map is the screen again, loaded and shown, its tiles in.
    static bool map_back() {
        auto map = world();
        return stage_enum::ID_WORLD == screens()->current_stage_id() && map && map->is_loaded_worldmap() &&
               map->visible() && 0 == map->get_worldmap()->bg_loading_count();
    }
    static std::shared_ptr<stages::game::result::revival::chance_abstract> revival_offer() {
        auto shown = field();
        auto* layer = shown ? shown->chance_scene() : nullptr;
        return layer ? layer->revival() : nullptr;
    }
    static stages::game::result::fail::form_fail_gpu* fail_form() {
        auto shown = field();
        auto* layer = shown ? shown->result_scene() : nullptr;
        return layer ? layer->result_fail() : nullptr;
    }
    // True when the popup shows, popped in, with its close button up.
    template <class T>
    static bool shown_with_close(const T* in_popup) {
        return in_popup && in_popup->visible() && 0 == in_popup->tween_state() && in_popup->close_button() &&
               in_popup->close_button()->visible();
    }
    static bool in_play() {
        auto shown = field();
        auto* machine = shown ? shown->state_machine() : nullptr;
        return machine && machine->current_state() == &stages::game::state::state_play::getInstance();
    }

private:
    static constexpr std::uint32_t SECOND_STAGE = 2;

    // The map's tiles in and its play marker up.
    bool map_ready() {
        auto* map = world()->get_worldmap();
        if (!until("the map's tiles", [&] { return 0 == map->bg_loading_count(); })) return false;
        auto* marker = map->play_stage_btn();
        return until("the play marker", [&] { return marker->visible() && marker->plate()->visible(); });
    }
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
    kolu_test::first_start_road road_{program_};
    std::string failure_;
};

}  // namespace kolu_test
