#pragma once
// The card lessons played in the whole program as a player plays them:
// a tap on the screen wherever the lesson waits for one, and a tap in the
// middle of the mask's hole wherever it opens one over a control (the
// shop's buttons, a popup's button, a card of a list, the map's card-shop
// icon), each a moment after the step shows, as a reader would; steps that
// wait for the screens are watched. Header-only: the tests that use it link
// the game.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "common_lib/layer/gpu/layer_manager.h"
#include "common_lib/layer/layer_enum.h"
#include "runtime/display/image.h"
#include "runtime/display/stage.h"
#include "support/app/run_hands.h"
#include "support/app/whole_program.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/tutorial_manager.h"
#include "tutorial/ui/gpu_mask.h"
#include "tutorial/ui/tools/layer_card_shop.h"
#include "ui/gpu/decoration.h"
#include "tutorial/ui/tutorial.h"
#include "ui/card_shop/card_shop.h"

namespace kolu_test {

class card_lesson_player {
public:
    card_lesson_player(whole_program& in_program, std::uint32_t in_type) : program_(in_program), type_(in_type) {}

    // Called at each step as it shows, before the player acts on it.
    void on_step(std::function<void(std::uint32_t)> in_fn) { on_step_ = std::move(in_fn); }

    // From where the lesson stands until it has ended, or until it shows
    // in_stop_step (true then, the lesson left there); false when it does
    // neither in time.
    bool play_until(std::uint32_t in_stop_step = UINT32_MAX) {
        auto& lessons = tutorial::logic::tutorial_manager::getInstance();
        long shown_at = -1;
        long tapped_at = -1;
        return program_.run_until(
            [&] {
                if (!lessons.is_playing(type_)) return true;
                auto* overlay = lessons.tutorial();
                if (!overlay || !overlay->is_loaded()) return false;
                const std::uint32_t step = lessons.current_step();
                if (steps_.empty() || steps_.back() != step) {
                    steps_.push_back(step);
                    shown_at = program_.app().frame_count();
                    tapped_at = -1;
                    if (on_step_) on_step_(step);
                    if (!lessons.is_playing(type_)) return true;
                }
                if (now_read(shown_at)) note_frames_apart_from_the_hole(step);
                if (step >= in_stop_step) return true;
                const long now = program_.app().frame_count();
                // A reader's pause first; a tap that moved nothing is tried again later.
                if (now - shown_at < READ_FRAMES || (0 <= tapped_at && now - tapped_at < RETRY_FRAMES)) return false;
                if (message_up()) return false;
                if (overlay->listens_to_mask()) {
                    program_.tap(*lessons.gpu_mask()->rect(tutorial::ui::gpu_mask::TOP));
                    tapped_at = program_.app().frame_count();
                } else if (const auto centre = hole_centre()) {
                    program_.app().pointer_down(centre->first, centre->second);
                    program_.frames(1);
                    program_.app().pointer_up(centre->first, centre->second);
                    program_.frames(1);
                    tapped_at = program_.app().frame_count();
                }
                return false;
            },
            60 * 240);
    }

    // The steps shown, in order.
    const std::vector<std::uint32_t>& steps() const { return steps_; }
    // The steps at which a gold frame did not hug the hole the lesson opened
    // over its control (a frame that misses its target, stands round much
    // more than it or runs off the screen), each once.
    const std::vector<std::uint32_t>& frames_off_target() const { return frames_off_target_; }

    // The middle of the mask's hole, in stage pixels; none while the mask
    // has no hole.
    std::optional<std::pair<double, double>> hole_centre() const {
        const auto open = hole();
        if (!open) return std::nullopt;
        return std::make_pair(open->x + open->width / 2, open->y + open->height / 2);
    }

    // The hole in stage pixels: between the mask's four rectangles; none
    // while the mask has no hole.
    std::optional<rt::rect> hole() const {
        using tutorial::ui::gpu_mask;
        const gpu_mask* mask = tutorial::logic::tutorial_manager::getInstance().gpu_mask();
        if (!mask) return std::nullopt;
        const auto& left = mask->rect(gpu_mask::LEFT);
        const auto& right = mask->rect(gpu_mask::RIGHT);
        const auto& top = mask->rect(gpu_mask::TOP);
        const auto& bottom = mask->rect(gpu_mask::BOTTOM);
        if (!left || !right || !top || !bottom || !left->visible() || !right->visible() || !bottom->visible())
            return std::nullopt;
        const rt::display_object* root = program_.app().get_stage().get();
        const rt::rect l = left->bounds_in(root), r = right->bounds_in(root), t = top->bounds_in(root),
                       b = bottom->bounds_in(root);
        if (r.x <= l.x + l.width || b.y <= t.y + t.height) return std::nullopt;
        return rt::rect{l.x + l.width, t.y + t.height, r.x - l.x - l.width, b.y - t.y - t.height};
    }

private:
    static constexpr long READ_FRAMES = 30;
    // A frame may fall short of the hole's edge by this much (stage
    // pixels), and stand round at most this much more than the hole.
    static constexpr double FRAME_SLACK = 4;
    static constexpr double MAX_FRAME_TO_HOLE = 2;

    bool now_read(long in_shown_at) const { return program_.app().frame_count() - in_shown_at == READ_FRAMES; }

    void note_frames_apart_from_the_hole(std::uint32_t in_step) {
        auto* overlay = tutorial::logic::tutorial_manager::getInstance().tutorial();
        const auto layer = overlay ? overlay->layer_card_shop() : nullptr;
        const auto open = hole();
        if (!layer || !layer->visible() || !open) return;
        const rt::display_object* root = program_.app().get_stage().get();
        for (int i = 0; i < layer->num_children(); ++i) {
            const auto child = layer->child_at(i);
            if (!child->visible() || child == std::static_pointer_cast<rt::display_object>(layer->help_point())) continue;
            const rt::rect frame = child->bounds_in(root);
            const bool holds = frame.x <= open->x + FRAME_SLACK && frame.y <= open->y + FRAME_SLACK &&
                               frame.right() >= open->right() - FRAME_SLACK &&
                               frame.bottom() >= open->bottom() - FRAME_SLACK &&
                               frame.width * frame.height <= MAX_FRAME_TO_HOLE * open->width * open->height &&
                               frame.x >= 0 && frame.y >= 0 && frame.right() <= program_.app().get_stage()->stage_width() &&
                               frame.bottom() <= program_.app().get_stage()->stage_height();
            if (!holds && (frames_off_target_.empty() || frames_off_target_.back() != in_step))
                frames_off_target_.push_back(in_step);
        }
    }

    static constexpr long RETRY_FRAMES = 120;

    // A message over the lesson (an error, a notice) is read by the caller first.
    static bool message_up() {
        using common_lib::layer::layer_enum;
        const auto& layers = common_lib::layer::gpu::layer_manager::getInstance();
        for (auto layer : {layer_enum::LAYER_ERROR_POPUP, layer_enum::LAYER_COMMON_POPUP})
            if (auto holder = layers->get_layer(layer); holder && 0 < holder->num_children()) return true;
        return false;
    }

    whole_program& program_;
    std::uint32_t type_;
    std::function<void(std::uint32_t)> on_step_;
    std::vector<std::uint32_t> steps_;
    std::vector<std::uint32_t> frames_off_target_;
};

// From the success form of the stage that opens the card shop, its lesson
// at the form: the form closed, the shop opened by itself on the map, and
// the lesson followed in it until it shows in_stop_step (or ends); false
// when the shop does not open or the lesson stops short. in_on_step as
// card_lesson_player's.
inline bool follow_the_card_shop_lesson(whole_program& io_program, run_hands& io_hands, std::uint32_t in_stop_step,
                                        std::function<void(std::uint32_t)> in_on_step = {}) {
    using common_lib::layer::layer_enum;
    if (!io_hands.close_the_form()) return false;
    if (!io_program.run_until(
            [] { return whole_program::popped_in<ui::card_shop::card_shop>(layer_enum::LAYER_POPUP_CARD_SHOP); }, 2400))
        return false;
    card_lesson_player pupil(io_program, tutorial::logic::tutorial_enum::TYPE_CARD_SHOP);
    if (in_on_step) pupil.on_step(std::move(in_on_step));
    return pupil.play_until(in_stop_step);
}

}  // namespace kolu_test
