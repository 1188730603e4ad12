#pragma once
// A new player's road in the whole program, offline: the splash, the login
// screen's start once the update is in, the prologue leafed through to its
// start, the world map with its first-visit story tapped through (it opens
// the first stage's start information; other stories of the map are
// tapped through the same way), and that start information pressed on
// through its item step and the first-time tips until the run starts.
#include <functional>
#include <memory>

#include "common_lib/layer/layer_enum.h"
#include "common_lib/stage/stage_enum.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "stages/login/stage_login.h"
#include "stages/prologue/prologue.h"
#include "stages/prologue/skip.h"
#include "stages/prologue/stage_prologue.h"
#include "stages/world/stage_world.h"
#include "stages/world/worldmap/stage_btn/btn_obj.h"
#include "stages/world/worldmap/stage_btn/play_stage.h"
#include "stages/world/worldmap/stage_btn/stage_btn.h"
#include "stages/world/worldmap/worldmap.h"
#include "support/app/whole_program.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/tutorial_manager.h"
#include "tutorial/ui/gpu_mask.h"
#include "tutorial/ui/tutorial.h"
#include "ui/popups/help/help.h"
#include "ui/popups/start_info/btn_start.h"
#include "ui/popups/start_info/start_info.h"
#include "ui/util/gpu/button.h"
#include "ui/util/scale9_btn.h"

namespace kolu_test {

class first_start_road {
public:
    explicit first_start_road(whole_program& in_program) : program_(in_program) {}

    // From the start of the program to the world map, shown and loaded,
    // its first-visit story played through.
    bool to_world_map() { return to_first_map_visit() && play_intro(); }

    // From the start of the program to the first look at the world map,
    // shown and loaded, its first-visit story just begun.
    bool to_first_map_visit() {
        using common_lib::stage::stage_enum;
        if (!until([] { return stage_enum::ID_LOGIN == whole_program::screens()->current_stage_id(); })) return false;
        auto login = whole_program::screen<stages::login::stage_login>(stage_enum::ID_LOGIN);
        if (!until([&] { return login && login->start_button() && login->start_button()->visible(); })) return false;
        program_.tap(*login->start_button());
        if (!until([] { return stage_enum::ID_PROLOGUE == whole_program::screens()->current_stage_id(); })) return false;
        auto story = whole_program::screen<stages::prologue::stage_prologue>(stage_enum::ID_PROLOGUE);
        if (!until([&] { return story && story->is_loaded_prologue() && story->visible(); })) return false;
        while (!story->pages()->is_last_page()) program_.tap(*story->right_arrow());
        program_.tap(*story->start_button());
        return map_shown();
    }

    // The map's first-visit story played through (play_map_story).
    bool play_intro(const std::function<bool(std::uint32_t)>& in_before_tap = {}) {
        return play_map_story(tutorial::logic::tutorial_enum::TYPE_INTRO, in_before_tap);
    }

    // A story of the map as a player meets it: a tap on the screen wherever
    // it waits for one, until it has ended and the start information it
    // closes on stands. in_before_tap is told the step before each tap;
    // false from it leaves the story there (and play_map_story false). True
    // at once when that story does not play.
    bool play_map_story(std::uint32_t in_type, const std::function<bool(std::uint32_t)>& in_before_tap = {}) {
        using common_lib::layer::layer_enum;
        auto& lessons = tutorial::logic::tutorial_manager::getInstance();
        if (!lessons.is_playing(in_type)) return true;
        bool left = false;
        const bool ended = until([&] {
            if (left || !lessons.is_playing(in_type)) return true;
            auto* overlay = lessons.tutorial();
            if (!overlay || !overlay->is_loaded() || !overlay->listens_to_mask()) return false;
            program_.frames(30);  // read before the tap
            left = in_before_tap && !in_before_tap(lessons.current_step());
            if (left) return true;
            program_.tap(*lessons.gpu_mask()->rect(tutorial::ui::gpu_mask::TOP));
            return false;
        });
        return ended && !left &&
               until([] { return whole_program::popped_in<ui::popups::start_info::start_info>(layer_enum::LAYER_POPUP); });
    }

    bool map_shown() {
        using common_lib::stage::stage_enum;
        if (!until([] { return stage_enum::ID_WORLD == whole_program::screens()->current_stage_id(); })) return false;
        world_ = whole_program::screen<stages::world::stage_world>(stage_enum::ID_WORLD);
        return until([&] { return world_->is_loaded_worldmap() && world_->visible(); });
    }

    // Opens the map's current stage (or the stage of that index, as its
    // button's tap does) and presses START until the run starts; the number
    // of "event_start" heard.
    int start_current_stage(std::int32_t in_stage_index = -1) {
        using common_lib::layer::layer_enum;
        using info = ui::popups::start_info::start_info;
        using tip_popup = ui::popups::help::help;
        int starts = 0;
        auto heard = logic::game::game_bus::getInstance().add_listener(logic::game::game_enum::EVENT_START,
                                                                        [&](rt::event&) { ++starts; });
        // The map's first-visit story leaves the first stage's start
        // information open.
        if (!whole_program::popped_in<info>(layer_enum::LAYER_POPUP)) {
            // The play marker stands on the current stage; none stands when
            // the world's last stage is cleared and the next world is shut.
            auto* marker = world_->get_worldmap()->play_stage_btn();
            if (0 > in_stage_index && !until([&] { return marker->visible() && marker->plate()->visible(); })) return 0;
            program_.frames(60);
            if (0 > in_stage_index) program_.tap(*marker->plate());
            else if (auto button = world_->get_worldmap()->get_stage_btn(in_stage_index)) button->click_btn();
            if (!until([] { return whole_program::popped_in<info>(layer_enum::LAYER_POPUP); })) return 0;
        }
        auto popup = whole_program::on_layer<info>(layer_enum::LAYER_POPUP);
        program_.frames(40);
        program_.tap(*popup->start_button()->button());  // to the items
        program_.frames(40);
        program_.tap(*popup->start_button()->button());
        // First-time tips come before the start; each is confirmed.
        for (int tip = 0; tip < 8 && 0 == starts; ++tip) {
            if (!until([&] { return 0 < starts || whole_program::popped_in<tip_popup>(layer_enum::LAYER_POPUP); }))
                break;
            if (0 < starts) break;
            auto shown = whole_program::on_layer<tip_popup>(layer_enum::LAYER_POPUP);
            program_.frames(60);
            program_.tap(*shown->confirm());
            program_.frames(30);
        }
        until([&] { return 0 < starts; });
        return starts;
    }

    const std::shared_ptr<stages::world::stage_world>& world() const { return world_; }

private:
    bool until(const std::function<bool()>& in_done) { return program_.run_until(in_done); }

    whole_program& program_;
    std::shared_ptr<stages::world::stage_world> world_;
};

}  // namespace kolu_test
