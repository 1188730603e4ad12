/*
 * Keeps a bar in step with a gauge value that lives in the owner's game data. A gain raises the
 * value at once and lets a tween draw the bar after it; in a drain the tween moves the bar and
 * each update writes the value back from it. One tween object serves both, so starting one stops
 * the other. A full gauge can start fever, which empties it. The parts are built when the gauge
 * reaches the stage, and set_info() must supply a row before match kinds add anything or a drain
 * can start.
 */
#include "stages/game/fever/fever_gauge.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common_lib/font/font_finder.h"
#include "common_lib/image/image_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/lang/lang_manager.h"
#include "logic/tile/tile_enum.h"
#include "runtime/anim/juggler.h"
#include "runtime/display/display_object.h"
#include "stages/game/fever/logic/fever_data.h"
#include "stages/game/fever/logic/local_data.h"
#include "stages/game/game_data.h"
#include "stages/game/ibrain.h"
#include "stages/game/istage_field.h"
#include "ui/util/util.h"

namespace stages::game::fever {

namespace {
using common_lib::image::image_manager;
using ::logic::tile::tile_enum;

constexpr double FRAME_Y = 4;
// The level text sits inside the bar's left end, centred on the frame.
constexpr double TEXT_X = 12;
constexpr double TEXT_WIDTH = 105;
constexpr double TEXT_HEIGHT = 32;
constexpr double TEXT_SIZE = 24;
constexpr std::uint32_t TEXT_COLOR = 0xFFFFFF;

std::shared_ptr<rt::texture> picture(const std::string& in_name) {
    return image_manager::getInstance().get_texture_from_atlas(image_manager::TEXTURE_ATLAS_INGAME, in_name);
}

// The row's base gain and combo extra of a match kind; nothing for an unknown kind.
std::int32_t match_gain(const logic::fever_data& in_row, std::int32_t in_kind, bool in_in_combo) {
    // The extra counts only in a combo: a base of 10 and a plus of 3 give 13 there and 10
    // otherwise.
    switch (in_kind) {
        case tile_enum::MATCH_TILE_3: return in_row.tile3_base() + (in_in_combo ? in_row.tile3_plus() : 0);
        case tile_enum::MATCH_TILE_4: return in_row.tile4_base() + (in_in_combo ? in_row.tile4_plus() : 0);
        case tile_enum::MATCH_TILE_5: return in_row.tile5_base() + (in_in_combo ? in_row.tile5_plus() : 0);
        case tile_enum::MATCH_TILE_3x3: return in_row.tile33_base() + (in_in_combo ? in_row.tile33_plus() : 0);
        default: return 0;
    }
}
}  // namespace

fever_gauge::fever_gauge() {
    set_touchable(false);
    added_ = add_listener(rt::display_events::ADDED_TO_STAGE, [this](rt::event&) { build(); });
}

// The tween's callbacks use this object, so it has to leave the juggler here.
fever_gauge::~fever_gauge() { stop_tween(); }

// Either picture may be missing. Without the frame its size counts as 0; without the fill
// start_tween() refuses, so gains still count but nothing is drawn and no drain starts.
void fever_gauge::build() {
    added_.reset();
    ui::util::util::set_origin_scale3(this);
    double frame_w = 0, frame_h = 0;
    if (auto bg = picture("hud/survival/fever_bg")) {
        img_bg_ = std::make_shared<rt::image>(bg);
        img_bg_->set_position(0, FRAME_Y);
        img_bg_->set_touchable(false);
        frame_w = img_bg_->width();
        frame_h = img_bg_->height();
        add_child(img_bg_);
    }
    if (auto fill = picture("hud/survival/fever_gauge")) {
        bar_ = std::make_shared<rt::gauge_image>(fill, rt::gauge_image::direction::from_left);
        // The fill sits inside the frame's rim.
        bar_->set_position(std::max(0.0, (frame_w - bar_->width()) / 2),
                           FRAME_Y + std::max(0.0, (frame_h - bar_->height()) / 2));
        bar_->set_touchable(false);
        add_child(bar_);
    }
    txt_level_ = std::make_shared<rt::text_field>(TEXT_WIDTH, TEXT_HEIGHT, "",
                                                  common_lib::font::font_finder::getInstance().title_font_gpu(),
                                                  TEXT_SIZE, TEXT_COLOR, true);
    txt_level_->set_h_align(rt::h_align::left);
    txt_level_->set_v_align(rt::v_align::center);
    txt_level_->set_position(TEXT_X, FRAME_Y + (frame_h - TEXT_HEIGHT) / 2);
    txt_level_->set_touchable(false);
    add_child(txt_level_);
    tween_ = std::make_shared<rt::tween>();
    // Must be set before reset(), which does nothing until then.
    built_ = true;
    reset();
}

// Halts a drain first, so the value does not fall while the gauge is hidden. The mark of the drain
// stays for timer_resume().
void fever_gauge::hide() {
    timer_pause();
    rt::container::set_visible(false);
}

// Gains are refused while the gauge is hidden or fever is running.
bool fever_gauge::is_enable() const { return owner_ && visible() && !owner_->brain().is_fever_mode(); }

std::int32_t fever_gauge::value() const { return owner_ ? owner_->game_data().fever_gauge() : 0; }

void fever_gauge::set_value(std::int32_t in_value) {
    if (owner_) owner_->game_data().set_fever_gauge(in_value);
}

// The row is kept but the level text is emptied, so set_info() has to be called again to show it.
bool fever_gauge::reset() {
    if (!built_) return false;
    set_value(0);
    stop_tween();
    if (bar_) bar_->set_ratio(0);
    is_decreasing_ = false;
    if (txt_level_) txt_level_->set_text("");
    return true;
}

// The text names the fever to come: level 2 shows 3, or 2 when that is the maximum.
bool fever_gauge::set_info(std::uint32_t in_level, const logic::fever_data* in_row) {
    if (!in_row) return false;
    // Only the pointer is kept, so the row must live until another one replaces it or clear() is
    // called.
    row_ = in_row;
    // The last level's number stays: there is no fever beyond it.
    const std::uint32_t shown = in_level == logic::local_data::getInstance().max_level() ? in_level : in_level + 1;
    if (txt_level_)
        txt_level_->set_text(::logic::lang::lang_format::fill(
            ::logic::lang::text_of(::logic::lang::lang_enum::TXT_FEVER), {std::to_string(shown)}));
    return true;
}

// A positive in_amount replaces the gain of the match kind instead of adding to it. The combo
// extra counts from a combo of 2.
bool fever_gauge::add_gauge(std::int32_t in_match_kind, std::uint32_t in_combo_count, std::int32_t in_amount) {
    if (!is_enable()) return false;
    if (in_amount > 0)
        set_value(value() + in_amount);
    else if (row_)
        set_value(value() + match_gain(*row_, in_match_kind, in_combo_count >= 2));
    return apply_gain();
}

bool fever_gauge::add_gauge_using_item(std::uint32_t in_root_index) {
    if (!is_enable()) return false;
    const auto index = ::logic::tile::to_tile_index(in_root_index);
    if (index == tile_enum::TILE_ITEM_FEVER1)
        set_value(value() + FEVER1_GAUGE);
    else if (index == tile_enum::TILE_ITEM_FEVER2)
        set_value(value() + FEVER2_GAUGE);
    else
        return false;
    return apply_gain();
}

// A gain ends any drain; the bar draws up to the new value.
bool fever_gauge::apply_gain() {
    // When fever starts the gauge has just been emptied, so the bar must not be drawn up
    // afterwards.
    if (check_complete()) return true;
    is_decreasing_ = false;
    // No write-back here: the value is already at its target, and writing it from the lagging bar
    // would pull it down again.
    start_tween(value(), false);
    return true;
}

bool fever_gauge::check_complete(bool in_need_check_state) {
    if (!owner_ || !visible() || value() < MAX_GAUGE) return false;
    // If the owner refuses, the value is left as it is and a later check can try again.
    if (in_need_check_state && !owner_->check_start_fever()) return false;
    return start_fever();
}

bool fever_gauge::start_fever() {
    if (!owner_ || !visible()) return false;
    set_value(0);
    stop_tween();
    if (bar_) bar_->set_ratio(0);
    is_decreasing_ = false;
    // Called last, so that whatever the owner does in response finds the gauge empty and its tween
    // stopped.
    owner_->change_state_fever_start();
    return true;
}

// The row gives the points lost per second: 600 points at 50 a second drain in 12 seconds. Nothing
// starts for an empty gauge, a missing row or a rate of 0.
bool fever_gauge::start_decrease() {
    const std::int32_t from = value();
    if (from <= 0 || !row_ || row_->gauge_decrease() == 0) return false;
    if (!start_tween(0, true, static_cast<double>(from) / row_->gauge_decrease())) return false;
    is_decreasing_ = true;
    return true;
}

// Unlike timer_pause() this drops the mark, so a later timer_resume() does not bring the drain
// back.
bool fever_gauge::stop_decrease() {
    if (!is_decreasing_) return false;
    stop_tween();
    is_decreasing_ = false;
    return true;
}

// The drain's mark stays, so the resume picks it up from where it stopped.
bool fever_gauge::timer_pause() {
    if (is_decreasing_) stop_tween();
    return true;
}

bool fever_gauge::timer_resume() {
    // The time is worked out anew from the value that is left: 300 points at 50 a second take 6
    // seconds more.
    if (is_decreasing_) start_decrease();
    return true;
}

bool fever_gauge::start_tween(std::int32_t in_value, bool in_write_back, double in_duration) {
    if (!tween_ || !bar_) return false;
    const double target = std::clamp(static_cast<double>(in_value) / MAX_GAUGE, 0.0, 1.0);
    // A negative in_duration asks for constant speed: a move from a ratio of 0.25 to 0.75 takes
    // half of FULL_BAR_SECONDS.
    const double seconds = in_duration >= 0 ? in_duration : std::abs(target - bar_->ratio()) * FULL_BAR_SECONDS;
    stop_tween();
    // Held weakly because clear() may drop the bar.
    std::weak_ptr<rt::gauge_image> weak_bar = bar_;
    tween_->reset(bar_, seconds, rt::transition::linear);
    tween_->animate({[weak_bar] {
                         auto bar = weak_bar.lock();
                         return bar ? bar->ratio() : 0.0;
                     },
                     [weak_bar](double in_ratio) {
                         if (auto bar = weak_bar.lock()) bar->set_ratio(in_ratio);
                     }},
                    target);
    // Only a drain sets this: the value follows the bar, cut to a whole number.
    if (in_write_back)
        tween_->on_update([this] {
            if (bar_) set_value(static_cast<std::int32_t>(bar_->ratio() * MAX_GAUGE));
        });
    tween_->on_complete([this] {
        // Ending while hidden, paused or in fever leaves the mark as it is. The is_enable() test
        // comes first because it also rules out a null owner_.
        if (is_enable() && !owner_->game_data().is_pause()) is_decreasing_ = false;
    });
    // stop_tween() took the tween off the juggler, so it has to be added on each start.
    rt::juggler::main().add(tween_);
    return true;
}

// The bar stays where it is.
void fever_gauge::stop_tween() {
    // There is no tween before build() or after clear(), and the destructor can run in either
    // state.
    if (!tween_) return;
    tween_->stop();
    rt::juggler::main().remove(tween_.get());
}

bool fever_gauge::clear() {
    // The tween stops before the bar and the owner that its callbacks use are dropped. Afterwards
    // value() gives 0 and set_value() does nothing.
    stop_tween();
    tween_.reset();
    owner_ = nullptr;
    row_ = nullptr;
    remove_children(true);
    img_bg_.reset();
    bar_.reset();
    txt_level_.reset();
    return true;
}

}  // namespace stages::game::fever
