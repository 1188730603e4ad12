/*
 * Shows the survival level and the distance run on a bar that slides in from above the screen. The
 * constructor builds the parts and parks the bar hidden at hidden_y(). The level picture is made
 * by the first set_info() that finds its texture, and the tween by the first show() or hide() that
 * needs it. Both directions share that one tween, which runs between y = 0 and hidden_y(). Showing
 * and hiding use the base container's set_visible(), as the bar's own version never shows.
 */
#include "stages/game/game_ui/hud/survival/hud_survival.h"

#include "common_lib/font/font_finder.h"
#include "common_lib/image/image_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "ui/tween/tween_move.h"

namespace stages::game::game_ui::hud::survival {

namespace {
using common_lib::image::image_manager;

constexpr double LEVEL_X = 24;
constexpr double LEVEL_Y = 32;
constexpr double LEVEL_TEXT_X = 100;
constexpr double LEVEL_TEXT_Y = 34;
constexpr double LEVEL_TEXT_WIDTH = 90;
constexpr double LEVEL_TEXT_HEIGHT = 36;
constexpr double LEVEL_TEXT_SIZE = 24;
// The distance stands under the score box, which the game screen puts at
// the bar's right end in survival runs.
constexpr double DIST_RIGHT_MARGIN = 20;
constexpr double DIST_Y = 83;
constexpr double DIST_WIDTH = 220;
constexpr double DIST_HEIGHT = 30;
constexpr double DIST_TEXT_SIZE = 24;
constexpr std::uint32_t TEXT_COLOR = 0xFFFFFF;
constexpr double DEFAULT_WIDTH = 768;
constexpr double DEFAULT_HEIGHT = 104;

std::shared_ptr<rt::texture> picture(const std::string& in_name) {
    return image_manager::getInstance().get_texture_from_atlas(image_manager::TEXTURE_ATLAS_INGAME, in_name);
}

std::shared_ptr<rt::text_field> title_text(double in_w, double in_h, double in_size) {
    auto text = std::make_shared<rt::text_field>(in_w, in_h, "",
                                                 common_lib::font::font_finder::getInstance().title_font_gpu(),
                                                 in_size, TEXT_COLOR, true);
    text->set_v_align(rt::v_align::center);
    text->set_touchable(false);
    return text;
}
}  // namespace

std::string hud_survival::level_picture_name(std::uint32_t in_level) {
    // Level 0 and level 9 both give "hud/survival/lv4", while level 8 keeps its own picture.
    if (in_level < 1 || in_level > 8) in_level = 4;
    return "hud/survival/lv" + std::to_string(in_level);
}

hud_survival::hud_survival() {
    set_touchable(false);
    double width = DEFAULT_WIDTH;
    if (auto bg = picture("hud/survival/bg")) {
        img_bg_ = std::make_shared<rt::image>(bg);
        width = img_bg_->width();
        add_child(img_bg_);
    }
    txt_level_ = title_text(LEVEL_TEXT_WIDTH, LEVEL_TEXT_HEIGHT, LEVEL_TEXT_SIZE);
    txt_level_->set_position(LEVEL_TEXT_X, LEVEL_TEXT_Y);
    add_child(txt_level_);
    txt_dist_ = title_text(DIST_WIDTH, DIST_HEIGHT, DIST_TEXT_SIZE);
    txt_dist_->set_h_align(rt::h_align::right);
    // DIST_Y is the middle of the line, so half the height is taken off: y = 83 - 15 = 68. With
    // the default width, x = 768 - 20 - 220 = 528.
    txt_dist_->set_position(width - DIST_RIGHT_MARGIN - DIST_WIDTH, DIST_Y - DIST_HEIGHT / 2);
    add_child(txt_dist_);
    set_y(hidden_y());
    rt::container::set_visible(false);
}

hud_survival::~hud_survival() = default;

// Without a background picture this is -(104 + 40) = -144. The constructor and the slide both take
// their hidden place from here, so the two agree.
double hud_survival::hidden_y() const { return -((img_bg_ ? img_bg_->height() : DEFAULT_HEIGHT) + HIDE_MARGIN); }

bool hud_survival::set_info(std::uint32_t in_level) {
    // The text is written before the picture is looked up, so it shows the real level number even
    // when the picture is a fallback or missing.
    if (txt_level_)
        txt_level_->set_text(logic::lang::text_of(logic::lang::lang_enum::TXT_LEVEL) + " " + std::to_string(in_level));
    auto texture = picture(level_picture_name(in_level));
    if (!texture) return true;  // the old picture stays
    if (img_level_) {
        img_level_->set_texture(texture);
        // The image keeps its old size when its texture is swapped, so it is fitted to the new
        // one.
        img_level_->readjust_size();
    } else {
        img_level_ = std::make_shared<rt::image>(texture);
        img_level_->set_position(LEVEL_X, LEVEL_Y);
        img_level_->set_touchable(false);
        // Index 1 is just above the background, which keeps the picture under the texts added in
        // the constructor.
        add_child_at(img_level_, img_bg_ ? 1 : 0);
    }
    return true;
}

bool hud_survival::set_dist(std::uint32_t in_dist) {
    if (txt_dist_) txt_dist_->set_text(std::to_string(in_dist) + "m");
    return true;
}

void hud_survival::reset() {
    if (txt_dist_) txt_dist_->set_text("");
}

bool hud_survival::is_sliding() const { return tween_ && tween_->is_playing(); }

// Made on first use: the bar must be owned before the slide can hold it.
ui::tween::tween_move& hud_survival::slide() {
    if (!tween_) {
        const logic::util::position shown{0, 0}, hidden{0, hidden_y()};
        tween_ = std::make_unique<ui::tween::tween_move>(self<rt::display_object>(), SLIDE_DURATION, hidden, shown,
                                                         rt::transition::linear, shown, hidden, rt::transition::linear);
    }
    return *tween_;
}

void hud_survival::show() {
    if (is_sliding()) return;
    // Made visible before the slide starts, so that the bar is seen coming in.
    rt::container::set_visible(true);
    slide().start_show();
}

void hud_survival::hide() {
    // Only visibility is tested, so unlike show() this also acts while a slide is running.
    if (!visible()) return;
    // The callback runs when the slide is over; the weak pointer neither keeps the bar alive nor
    // reaches it once it is gone.
    std::weak_ptr<rt::display_object> weak = self<rt::display_object>();
    slide().start_hide([weak] {
        if (auto me = weak.lock()) me->set_visible(false);
    });
}

bool hud_survival::clear() {
    // The tween is stopped and dropped first, so no slide is running while the parts are taken
    // away.
    if (tween_) tween_->stop();
    tween_.reset();
    remove_children(true);
    img_bg_.reset();
    img_level_.reset();
    txt_level_.reset();
    txt_dist_.reset();
    return true;
}

}  // namespace stages::game::game_ui::hud::survival
