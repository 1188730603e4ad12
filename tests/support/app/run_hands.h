#pragma once
// What a player does with the program around a run: plays it on the game
// screen to its success form (reading the board, doing what a lesson or a
// story asks, confirming the tips and the new-item popup of a first
// clear), reads the notices over the form, closes it and waits for the
// map, shown and loaded; and logs in again after a restart. Header-only: the tests that use it link the game.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common_lib/layer/layer_enum.h"
#include "common_lib/stage/stage_abstract.h"
#include "common_lib/stage/stage_enum.h"
#include "loading/loading_manager.h"
#include "logic/enums.h"
#include "logic/game/game_end_data.h"
#include "stages/game/game_data.h"
#include "stages/game/result/success/form_success.h"
#include "stages/game/scene/result_scene.h"
#include "stages/game/stage_field.h"
#include "stages/game/state/game_end/state_result.h"
#include "stages/game/state/state_play.h"
#include "stages/login/stage_login.h"
#include "stages/world/hud/msg_box_icon.h"
#include "stages/world/stage_world.h"
#include "support/app/common_notice.h"
#include "support/app/whole_program.h"
#include "support/game/board_player.h"
#include "support/game/lesson_player.h"
#include "ui/gpu/decoration.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/chapter_clear/chapter_clear.h"
#include "ui/popups/dress_challenge_complete/dress_challenge_complete.h"
#include "ui/popups/help/help.h"
#include "ui/popups/levelup/levelup_character.h"
#include "ui/popups/new_item/new_item_gpu.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/scale9_btn.h"

namespace kolu_test {

class run_hands {
public:
    // Frames between two swipes of a run: slower than a double tap, which
    // grabs the tile for a drag.
    static constexpr long SWIPE_FRAMES = 24;

    explicit run_hands(whole_program& in_program) : program_(in_program) {}

    // The run played by a player who reads the board (and does what a
    // lesson asks), confirms the tips that pause it and the new-item popup
    // of a first clear, until the success form has played in. The stars
    // won; 0 when the run ended otherwise.
    std::uint32_t play_to_the_success_form() { return to_the_success_form(false); }

    // The run won at once, as the game screen itself wins one: once it
    // plays, the first star's score added and the run ended at the goal;
    // then the end scene, its story and the success form played as in
    // play_to_the_success_form. For stages the board-reading player cannot
    // win. The stars won; 0 when the run ended otherwise.
    std::uint32_t win_this_run() { return to_the_success_form(true); }

    // The run played as play_to_the_success_form plays it, up to its result,
    // whatever screen follows (a trial's end offer, a form). False when it
    // did not end.
    bool play_to_the_result() { return nullptr != to_the_result(false); }

    // The success form's close, the notices the queue lets out read, and
    // the map shown and loaded.
    bool close_to_the_map() { return close_the_form() && map_loaded(); }

    // The success form's close, its chapter page, the level-ups and met
    // costume challenges and the notices the queue lets out read first;
    // false without a form.
    bool close_the_form() {
        if (!form_) return false;
        // A world's first clear shows its chapter's page over the form.
        using ui::popups::chapter_clear::chapter_clear;
        if (program_.run_until([] { return popped_top<chapter_clear>(); }, 120)) {
            program_.frames(30);
            program_.tap(*top_popup<chapter_clear>()->close_button());
            if (!program_.run_until([] { return !top_popup<chapter_clear>(); })) return false;
        }
        // The heroine's level-up, and the costume whose challenge it met.
        using ui::popups::levelup::levelup_character;
        using ui::popups::dress_challenge_complete::dress_challenge_complete;
        for (int told = 0; told < 4; ++told) {
            if (!program_.run_until([] { return popped_top<levelup_character>() || popped_top<dress_challenge_complete>(); },
                                    60))
                break;
            program_.frames(30);
            if (auto level_up = top_popup<levelup_character>()) program_.tap(*level_up->confirm_button());
            else if (auto challenge = top_popup<dress_challenge_complete>()) program_.tap(*challenge->close_button());
            program_.frames(40);
        }
        for (std::string told; !(told = confirm_common_notice(program_, 120)).empty();) notices_.push_back(told);
        program_.tap(*form_->close_button());
        form_ = nullptr;
        return true;
    }

    // The login screen's start, for a player whose prologue is behind
    // them, and the map shown and loaded.
    bool log_in_again() {
        using common_lib::stage::stage_enum;
        auto login = [] { return whole_program::screen<stages::login::stage_login>(stage_enum::ID_LOGIN); };
        if (!program_.run_until([&] { return login() && login()->start_button() && login()->start_button()->visible(); },
                                2400))
            return false;
        program_.tap(*login()->start_button());
        return map_loaded();
    }

    bool map_loaded() {
        using common_lib::stage::stage_enum;
        return program_.run_until(
            [] {
                auto shown = world();
                return stage_enum::ID_WORLD == whole_program::screens()->current_stage_id() && shown &&
                       shown->is_loaded_worldmap() && shown->visible() &&
                       common_lib::stage::stage_abstract::COMPLETE_LOAD == shown->loading_state() &&
                       shown->icon_msg_box() && shown->icon_msg_box()->deco() &&
                       !shown->icon_msg_box()->deco()->ani_name().empty() && !loading_in_the_way();
            },
            2400);
    }

    // The loading circle or the tips screen still over the screen, which
    // takes no touches meanwhile.
    static bool loading_in_the_way() {
        const auto& loading = loading::loading_manager::getInstance();
        return (loading.circle() && loading.circle()->blocking()) || (loading.tuto() && loading.tuto()->blocking());
    }

    static std::shared_ptr<stages::world::stage_world> world() {
        return whole_program::screen<stages::world::stage_world>(common_lib::stage::stage_enum::ID_WORLD);
    }
    static std::shared_ptr<stages::game::stage_field> field() {
        return whole_program::screen<stages::game::stage_field>(common_lib::stage::stage_enum::ID_FIELD);
    }
    template <class T>
    static std::shared_ptr<T> top_popup() {
        return std::dynamic_pointer_cast<T>(ui::popup::gpu::popup_manager::getInstance().top_open_popup());
    }
    // The kind of the popup on top, for a road that stopped; 0 for none.
    static unsigned top_kind() {
        auto top = ui::popup::gpu::popup_manager::getInstance().top_open_popup();
        return top ? top->kind() : 0;
    }
    // A tip standing over the screen or the run, popped in or not; none.
    static std::shared_ptr<ui::popups::help::help> tip() {
        using common_lib::layer::layer_enum;
        using tip_popup = ui::popups::help::help;
        return whole_program::popped_in<tip_popup>(layer_enum::LAYER_HELP)
                   ? whole_program::on_layer<tip_popup>(layer_enum::LAYER_HELP)
                   : top_popup<tip_popup>();
    }
    // A tip met on the way, read at a player's pace (a tap every half second).
    void read_tip() {
        auto shown = tip();
        if (shown && shown->visible() && 0 == shown->tween_state() && 0 == program_.app().frame_count() % 30)
            program_.tap(*shown->confirm());
    }

    // That popup on top, popped in.
    template <class T>
    static bool popped_top() {
        auto shown = top_popup<T>();
        return shown && shown->visible() && 0 == shown->tween_state();
    }

    // That popup once it stands on top, popped in; none when it does not come.
    template <class T>
    std::shared_ptr<T> popped() {
        std::shared_ptr<T> shown;
        program_.run_until([&] { return popped_top<T>() && (shown = top_popup<T>()); });
        return shown;
    }

    // The success form the last run played in; null once closed.
    stages::game::result::success::form_success* form() const { return form_; }
    const std::vector<std::string>& rewards_shown() const { return rewards_shown_; }
    const std::vector<std::string>& notices() const { return notices_; }

protected:
    whole_program& program_;

private:
    std::uint32_t to_the_success_form(bool in_win) {
        auto field = to_the_result(in_win);
        if (!field) return 0;
        const std::uint32_t stars = field->game_data().game_end_data().star_count();
        form_ = field->result_scene()->result_success();
        if (!form_ || !program_.run_until([&] { return form_->visible() && form_->did_complete_ani(); })) return 0;
        return stars;
    }

    // The game screen once its run reached its result; null otherwise.
    std::shared_ptr<stages::game::stage_field> to_the_result(bool in_win) {
        using common_lib::layer::layer_enum;
        using common_lib::stage::stage_enum;
        if (!program_.run_until([] { return stage_enum::ID_FIELD == whole_program::screens()->current_stage_id(); }))
            return nullptr;
        auto field = whole_program::screen<stages::game::stage_field>(stage_enum::ID_FIELD);
        if (in_win) {
            const auto* play = &stages::game::state::state_play::getInstance();
            if (!program_.run_until([&] { return field->state_machine() && play == field->state_machine()->current_state(); }))
                return nullptr;
            field->add_score(field->game_data().condition_star1(), -1);
            if (!field->set_game_end(logic::enums::DEAD_REASON_NONE)) return nullptr;
        }
        board_player board(program_.app(), *field);
        lesson_player pupil(program_.app(), board);
        const auto* result = &stages::game::state::game_end::state_result::getInstance();
        using tip_popup = ui::popups::help::help;
        using ui::popups::new_item::new_item_gpu;
        // The board is read at frames counted from here, not from the
        // program's start, so a start-up that takes a turn more or less
        // plays the same moves.
        const auto first_frame = program_.app().frame_count();
        const bool ended = program_.run_until(
            [&] {
                auto* machine = field->state_machine();
                if (machine && result == machine->current_state()) return true;
                if (whole_program::popped_in<tip_popup>(layer_enum::LAYER_HELP)) {
                    program_.tap(*whole_program::on_layer<tip_popup>(layer_enum::LAYER_HELP)->confirm());
                } else if (auto won = top_popup<new_item_gpu>(); won && won->visible() && 0 == won->tween_state()) {
                    rewards_shown_.push_back(won->txt_desc()->text());
                    program_.frames(30);
                    program_.tap(*won->confirm_button());
                } else if (machine && 0 == (program_.app().frame_count() - first_frame) % 6 && !pupil.act() &&
                           !in_win && 0 == (program_.app().frame_count() - first_frame) % SWIPE_FRAMES) {
                    if (auto move = board.pick()) board.play(*move);
                }
                return false;
            },
            60 * 240);
        return ended ? field : nullptr;
    }

    stages::game::result::success::form_success* form_ = nullptr;
    std::vector<std::string> rewards_shown_;
    std::vector<std::string> notices_;
};

}  // namespace kolu_test
