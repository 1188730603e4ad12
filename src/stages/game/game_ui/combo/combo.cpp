/*
 * Counts scoring steps that fall within a time window and shows the count with the last bonus.
 * add_combo refills the timer and update runs it down; when it reaches zero the chain ends and the
 * fever gauge starts to drain. The display follows on one tween: show_counter pops the counter in,
 * and its completion starts a fade lasting as long as the timer has left. set_info supplies the
 * window and the max combo, and the children exist only once the widget has been added to the
 * stage.
 */
#include "stages/game/game_ui/combo/combo.h"

#include <algorithm>

#include "common_lib/image/image_manager.h"
#include "runtime/display/tween_props.h"
#include "stages/game/fever/fever_gauge.h"
#include "stages/game/fever/logic/fever_data.h"
#include "stages/game/game_data.h"
#include "stages/game/game_ui/combo/combo_count.h"
#include "stages/game/game_ui/word/animated_banner.h"
#include "stages/game/istage_field.h"
#include "stages/game/scene/ui_scene.h"
#include "stages/game/state/fastup/state_fastup.h"

namespace stages::game::game_ui::combo {

namespace {
constexpr double DIGIT_WIDTH = 37;
constexpr double WORD_X = 2 * DIGIT_WIDTH + 6;
constexpr double BONUS_Y = 54;
constexpr int BONUS_PLACES = 4;
// The bonus ends under the end of the count.
constexpr double BONUS_UNITS_X = WORD_X + 40;
}  // namespace

combo::combo(istage_field& in_owner) : owner_(&in_owner) {
    set_touchable(false);
    rt::container::set_visible(false);
    added_ = add_listener(rt::display_events::ADDED_TO_STAGE, [this](rt::event&) { build(); });
}

combo::~combo() = default;

void combo::build() {
    // Dropping the subscription makes this run once; adding the widget to the stage again would
    // otherwise create a second set of children.
    added_.reset();
    const auto names = digit_names("text/combo/");
    for (int place = 0; place < 2; ++place) {
        auto digit = std::make_shared<combo_count>(names);
        // Place 0 is the units digit, as write_number expects: units at x 37, tens at 0.
        digit->set_x((1 - place) * DIGIT_WIDTH);
        add_child(digit);
        count_vec_.push_back(digit);
    }
    auto& images = common_lib::image::image_manager::getInstance();
    word_ = std::make_shared<rt::image>(images.get_texture_from_atlas("ingame", "text/combo/Combo"));
    word_->set_x(WORD_X);
    add_child(word_);
    for (int place = 0; place < BONUS_PLACES; ++place) {
        auto digit = std::make_shared<combo_count>(names);
        // From the units leftwards the places stand at x 120, 83, 46 and 9.
        digit->set_position(BONUS_UNITS_X - place * DIGIT_WIDTH, BONUS_Y);
        add_child(digit);
        score_vec_.push_back(digit);
    }
    plus_ = std::make_shared<rt::image>(images.get_texture_from_atlas("ingame", "text/combo/plus"));
    plus_->set_y(BONUS_Y);
    plus_->set_visible(false);
    add_child(plus_);
    // The position the owner gave the widget before adding it becomes the rest position that each
    // showing returns to.
    rest_x_ = x();
    rest_y_ = y();
    tween_ = std::make_unique<tween_combo>();
    hide();
}

void combo::reset() {
    combo_count_ = 0;
    combo_time_ = 0;
    hide();
}

std::int32_t combo::add_combo() {
    ++combo_count_;
    combo_time_ = combo_interval_;
    // A lone match starts the timer and shows nothing.
    if (combo_count_ < 2) {
        hide();
        return combo_count_;
    }
    combo_count_ = std::min(combo_count_, MAX_COUNT);
    // A max combo of 0 means there is none. With 20, the 20th step pays the bonus, resets the
    // chain and answers 0. The count is already capped at 99 here, so a larger max combo would not
    // be reached.
    if (0 != max_combo_ && static_cast<std::uint32_t>(combo_count_) >= max_combo_) {
        if (owner_) {
            stages::game::state::fastup::state_fastup::getInstance().set_is_max_combo_ui(true);
            owner_->add_combo_score(max_combo_score_);
            owner_->game_data().set_combo_max(max_combo_);
            // In fever the sweep is refused: the banner shows at once.
            if (!owner_->start_fastup_mode())
                if (auto* hud = dynamic_cast<scene::ui_scene*>(owner_->ui_scene()); hud && hud->max_combo())
                    hud->max_combo()->show();
        }
        // This also zeroes the timer, so update does not go on to call end_combo, and the gauge's
        // drain is not started from here.
        reset();
        return 0;
    }
    write_number(count_vec_, static_cast<std::uint32_t>(combo_count_));
    show_counter();
    return combo_count_;
}

void combo::show_counter() {
    if (!tween_) return;
    auto me = self<rt::display_object>();
    // A hidden counter starts 62 below its rest position, fully transparent, and rises into place.
    if (!visible()) {
        set_position(rest_x_, rest_y_ + RISE);
        set_alpha(0);
        rt::container::set_visible(true);
        tween_->start(me, SHOW_SEC, rt::transition::ease_out_back, [this] { check_show_invisible_ani(); })
            .animate(rt::props::y(me), rest_y_)
            .animate(rt::props::alpha(me), 1);
        return;
    }
    // An already visible counter may be partly faded or still rising, so it is put back at rest
    // and only its alpha is brought back to 1.
    set_position(rest_x_, rest_y_);
    tween_->start(me, SHOW_SEC, rt::transition::linear, [this] { check_show_invisible_ani(); })
        .animate(rt::props::alpha(me), 1);
}

// Fades over exactly the time left, so the counter vanishes about when update ends the chain.
// While paused it does nothing; resume_combo_timer calls it again to pick the fade up from the
// current alpha.
bool combo::check_show_invisible_ani() {
    if (!visible() || is_pause_combo_timer_ || combo_time_ <= 0 || !tween_) return false;
    auto me = self<rt::display_object>();
    tween_->start(me, combo_time_, rt::transition::linear, [this] { hide(); }).animate(rt::props::alpha(me), 0);
    return true;
}

bool combo::add_combo_score(std::uint32_t in_score) {
    const std::uint32_t digits = write_number(score_vec_, std::min(in_score, MAX_SCORE));
    if (!plus_) return false;
    if (0 == digits) {
        plus_->set_visible(false);
        return false;
    }
    // The last digit written is the leftmost. A bonus of 250 fills three places, so the plus goes
    // to 46 - 37 = 9. The zero case has to return before this, or digits - 1 would wrap around.
    plus_->set_x(score_vec_[digits - 1]->x() - PLUS_GAP);
    plus_->set_visible(true);
    return true;
}

bool combo::refresh_combo_time() {
    combo_time_ = combo_interval_;
    return true;
}

bool combo::update(double in_seconds) {
    // Once the time has run out this returns early, so end_combo runs once per chain.
    if (is_pause_combo_timer_ || combo_time_ <= 0) return true;
    combo_time_ -= in_seconds;
    if (combo_time_ <= 0) end_combo();
    return true;
}

// The chain is over: the fever gauge starts to drain.
void combo::end_combo() {
    combo_count_ = 0;
    combo_time_ = 0;
    hide();
    if (auto* gauge = owner_ ? owner_->fever_gauge() : nullptr) gauge->start_decrease();
}

// A null row keeps the old settings. A new interval counts from the next step or refresh; the time
// already running is not changed.
bool combo::set_info(const fever::logic::fever_data* in_row) {
    if (!in_row) return false;
    combo_interval_ = in_row->combo_interval();
    const bool is_survival = owner_ && owner_->game_data().is_survival_mode();
    max_combo_ = is_survival ? in_row->max_combo() : 0;
    max_combo_score_ = is_survival ? in_row->max_combo_score() : 0;
    return true;
}

bool combo::pause_combo_timer() {
    is_pause_combo_timer_ = true;
    if (visible()) stop_tween();
    return true;
}

bool combo::resume_combo_timer() {
    is_pause_combo_timer_ = false;
    check_show_invisible_ani();
    return true;
}

bool combo::stop_tween() { return tween_ && tween_->stop(); }

void combo::hide() {
    if (!visible()) return;
    if (tween_) tween_->stop();
    if (plus_) plus_->set_visible(false);
    for (const auto& each : count_vec_) each->hide();
    for (const auto& each : score_vec_) each->hide();
    // The base call avoids endless recursion, since this class's set_visible(false) calls hide().
    rt::container::set_visible(false);
}

bool combo::clear() {
    added_.reset();
    if (tween_) tween_->stop();
    tween_.reset();
    for (const auto& each : count_vec_) each->clear();
    for (const auto& each : score_vec_) each->clear();
    count_vec_.clear();
    score_vec_.clear();
    remove_children(true);
    word_.reset();
    plus_.reset();
    owner_ = nullptr;
    return true;
}

}  // namespace stages::game::game_ui::combo
