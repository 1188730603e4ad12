#pragma once
// A player for runs in a lesson, beside board_player: while a lesson plays
// it does what the lesson asks, as a person would: taps the screen when
// the lesson waits for a tap, presses the next button, and swipes the tile
// the registered guide points at, the way it points (first, when asked,
// the other way, which the board must refuse). Outside a lesson it does
// nothing and leaves the run to the board player.
#include <cstdint>
#include <functional>

#include "common_lib/layer/gpu/layer_manager.h"
#include "common_lib/layer/layer_enum.h"
#include "runtime/app/app.h"
#include "support/game/board_player.h"
#include "tutorial/logic/tile_swap_guide_data.h"
#include "tutorial/logic/tutorial_manager.h"
#include "tutorial/ui/tools/next_btn.h"
#include "tutorial/ui/tutorial.h"
#include "ui/util/gpu/button.h"

namespace kolu_test {

class lesson_player {
public:
    lesson_player(rt::app& in_app, board_player& in_board, bool in_try_wrong_first = false)
        : app_(in_app), board_(in_board), try_wrong_first_(in_try_wrong_first) {}

    // Called before the first guided swipe, with the guide on the board.
    void on_first_guide(std::function<void()> in_fn) { on_first_guide_ = std::move(in_fn); }

    // One look at the lesson; false when none plays.
    bool act() {
        auto& lessons = tutorial::logic::tutorial_manager::getInstance();
        if (!lessons.is_playing()) return false;
        auto* overlay = lessons.tutorial();
        if (!overlay || !overlay->is_loaded() || message_up()) return true;
        if (overlay->listens_to_mask()) {
            app_.pointer_down(TAP_X, TAP_Y);
            app_.pointer_up(TAP_X, TAP_Y);
            return true;
        }
        if (overlay->btn_next() && overlay->btn_next()->visible()) {
            tap(*overlay->btn_next()->button());
            return true;
        }
        const auto guides = lessons.swap_guides();
        if (guides.empty()) return true;
        if (on_first_guide_) {
            on_first_guide_();
            on_first_guide_ = nullptr;
        }
        const board_player::move right = guided(guides.front());
        if (try_wrong_first_) {
            const std::uint32_t step = lessons.current_step();
            board_player::move wrong = right;
            wrong.dcol = -wrong.dcol;
            wrong.drow = -wrong.drow;
            if (board_.play(wrong)) {
                for (int i = 0; i < 20; ++i) app_.frame();
                if (step == lessons.current_step()) ++refused_;
            }
        }
        if (board_.play(right)) ++guided_swaps_;
        return true;
    }

    int guided_swaps() const { return guided_swaps_; }
    int refused() const { return refused_; }

    // A swipe of the guide's tile one cell the way it points.
    static board_player::move guided(const tutorial::logic::tile_swap_guide_data& in_guide) {
        return board_player::toward(static_cast<int>(in_guide.tile_x), static_cast<int>(in_guide.tile_y),
                                    in_guide.move_dir);
    }

private:
    // A message over the lesson (an error, a notice, the pause) is read by
    // the caller first: a tap meant for the lesson would land on it.
    static bool message_up() {
        using common_lib::layer::layer_enum;
        const auto& layers = common_lib::layer::gpu::layer_manager::getInstance();
        for (auto layer : {layer_enum::LAYER_ERROR_POPUP, layer_enum::LAYER_COMMON_POPUP, layer_enum::LAYER_PAUSE})
            if (auto holder = layers->get_layer(layer); holder && 0 < holder->num_children()) return true;
        return false;
    }

    // Where a tap on the mask lands (pixels), away from every control.
    static constexpr double TAP_X = 300;
    static constexpr double TAP_Y = 300;

    void tap(const rt::display_object& in_object) {
        const rt::rect box = in_object.bounds_in(app_.get_stage().get());
        app_.pointer_down(box.x + box.width / 2, box.y + box.height / 2);
        app_.frame();
        app_.pointer_up(box.x + box.width / 2, box.y + box.height / 2);
        app_.frame();
    }

    rt::app& app_;
    board_player& board_;
    bool try_wrong_first_;
    std::function<void()> on_first_guide_;
    int guided_swaps_ = 0;
    int refused_ = 0;
};

}  // namespace kolu_test
