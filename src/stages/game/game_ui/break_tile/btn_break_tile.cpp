/*
 * Runs a picture button with a pointing hand that pulses around its resting scale. set_info picks
 * the face, places the button and starts the pulse but does not make it visible; show does that. A
 * tap or hide stops the pulse and hides the button, and during a struggle the tap also tries to
 * use a shield and change the stage's state.
 */
#include "stages/game/game_ui/break_tile/btn_break_tile.h"

#include <string>

#include "common_lib/image/image_manager.h"
#include "obj/character/hero/ihero.h"
#include "stages/game/ibrain.h"
#include "stages/game/istage_field.h"
#include "ui/tween/tween_scale_repeat.h"
#include "ui/util/gpu/button.h"
#include "ui/util/gpu/util.h"

namespace stages::game::game_ui::break_tile {

namespace {
using common_lib::image::image_manager;

constexpr double PULSE = 0.05;
constexpr double PULSE_DURATION = 0.2;
// The hand points at the button from its right.
constexpr double POINT_GAP = 4;

std::shared_ptr<rt::texture> face(std::int32_t in_count) {
    return image_manager::getInstance().get_texture_from_atlas(
        image_manager::TEXTURE_ATLAS_INGAME, "game/ui/break_tile/btn_" + std::to_string(in_count));
}
}  // namespace

btn_break_tile::btn_break_tile(stages::game::istage_field& in_owner) : owner_(in_owner) {
    if (auto up = face(MAX_COUNT)) {
        btn_ = std::make_shared<ui::util::gpu::button>(up);
        btn_->set_click_callback([this](rt::event&) { on_click(); });
        // The pulse already moves it; a press does not shrink it too.
        btn_->set_scale_when_down(1);
        add_child(btn_);
    }
    if (auto point = image_manager::getInstance().get_texture_from_atlas(image_manager::TEXTURE_ATLAS_INGAME,
                                                                         "game/ui/break_tile/point")) {
        img_point_ = std::make_shared<rt::image>(point);
        img_point_->set_x((btn_ ? btn_->width() : 0) + POINT_GAP);
        img_point_->set_y(btn_ ? (btn_->height() - img_point_->height()) / 2 : 0);
        img_point_->set_touchable(false);
        add_child(img_point_);
    }
    rt::container::set_visible(false);
}

// Defined here because unique_ptr needs the complete tween type to delete it, and the header only
// declares that type.
btn_break_tile::~btn_break_tile() = default;

bool btn_break_tile::set_info(std::int32_t in_count, double in_x, double in_y) {
    if (in_count < 1 || in_count > MAX_COUNT) return false;
    count_ = in_count;
    if (btn_) {
        if (auto up = face(in_count)) btn_->set_up_texture(up);
        btn_->set_enabled(true);
    }
    // The old pulse has to be back at rest before scale_x() is read, or a scale caught mid-pulse
    // would become the new middle. From a rest of 1 the pulse runs between 0.95 and 1.05.
    if (tween_) tween_->stop(true);
    set_x(in_x);
    set_y(in_y);
    const double rest = scale_x();
    tween_ = std::make_unique<ui::tween::tween_scale_repeat>(self<rt::display_object>(), rest - PULSE, rest + PULSE,
                                                             PULSE_DURATION, in_x, in_y);
    tween_->start();
    return true;
}

void btn_break_tile::hide() {
    if (tween_) tween_->stop(true);
    // The base call matters: this class's own set_visible(false) calls hide() and would recurse
    // without end.
    rt::container::set_visible(false);
}

bool btn_break_tile::is_pulsing() const { return tween_ && tween_->is_playing(); }

void btn_break_tile::clear() {
    if (tween_) tween_->stop(false);
    tween_.reset();
    btn_ = ui::util::gpu::util::clear_btn(btn_);
    img_point_.reset();
    remove_children(true);
}

void btn_break_tile::on_click() {
    // Disabled until the next set_info, so one offer takes one tap.
    if (btn_) btn_->set_enabled(false);
    hide();
    if (!owner_.brain().is_struggle_mode()) return;
    obj::character::hero::ihero* heroine = owner_.hero();
    // A refused shield leaves the stage's state alone, but the button is already gone.
    if (!heroine || !heroine->use_shield_one_tile()) return;
    owner_.change_state_shield_one_tile();
}

}  // namespace stages::game::game_ui::break_tile
