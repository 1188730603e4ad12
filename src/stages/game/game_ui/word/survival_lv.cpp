/*
 * Announces a survival level in two lines of text over an optional band picture. The constructor
 * builds the parts once with empty text; show() fills in the words and colours for the level and
 * then starts the word_cycle that fades them. After clear() the text fields are gone and show()
 * does nothing.
 */
#include "stages/game/game_ui/word/survival_lv.h"

#include <string>

#include "common_lib/font/font_finder.h"
#include "common_lib/image/image_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/lang/lang_manager.h"
#include "stages/game/game_ui/word/picture_banner.h"

namespace stages::game::game_ui::word {

namespace {
constexpr double TITLE_HEIGHT = 60;
constexpr double DESCRIPTION_HEIGHT = 44;
constexpr double BAND_MARGIN = 8;

// What differs from level to level; the title's wording is shared and only takes in the number.
struct level_look {
    std::int32_t description_id;
    std::uint32_t title_rgb;
    std::uint32_t description_rgb;
};

level_look look_of(std::int32_t in_level) {
    using logic::lang::lang_enum;
    constexpr std::uint32_t CREAM = 0xF1E6BB, TEAL = 0x0A9795, PURPLE = 0x7822D9, RED = 0xF60E45;
    switch (in_level) {
        case 2: return {lang_enum::TXT_SURVIVAL_GAME_LV_2, CREAM, TEAL};
        case 3: return {lang_enum::TXT_SURVIVAL_GAME_LV_3, CREAM, TEAL};
        case 4: return {lang_enum::TXT_SURVIVAL_GAME_LV_4, CREAM, TEAL};
        case 5: return {lang_enum::TXT_SURVIVAL_GAME_LV_5, PURPLE, PURPLE};
        case 6: return {lang_enum::TXT_SURVIVAL_GAME_LV_6, RED, RED};
        // From level 7 on there is no description row of its own, but the title still shows the
        // number.
        default: return {lang_enum::NO_ROW, CREAM, TEAL};
    }
}
}  // namespace

// The last flag makes a new show cancel the old hold. Without it, a banner shown at 0 ms would
// start fading out at 1500 ms, and a second one shown at 1200 ms would be cut off by that timer
// before its own fade-in ended at 1700 ms.
survival_lv::survival_lv() : cycle_(*this, {0.5, 1000, 0.5, rt::transition::quad_ease_out, true}) {
    set_touchable(false);
    // A dark band keeps both lines readable over the board's colours.
    if (auto band = common_lib::image::image_manager::getInstance().get_texture_from_atlas("ingame", "text/survival_lv_bg")) {
        band_ = std::make_shared<rt::image>(band);
        // Starts 8 above the title so that the band reaches past the text.
        band_->set_y(-BAND_MARGIN);
        add_child(band_);
    }
    const std::string font = common_lib::font::font_finder::getInstance().string_font_gpu();
    title_ = std::make_shared<rt::text_field>(picture_banner::SCREEN_WIDTH, TITLE_HEIGHT, "", font, 44, 0xF1E6BB, true);
    description_ = std::make_shared<rt::text_field>(picture_banner::SCREEN_WIDTH, DESCRIPTION_HEIGHT, "", font, 30,
                                                    0x0A9795, true);
    for (const auto& line : {title_, description_}) {
        line->set_h_align(rt::h_align::center);
        line->set_v_align(rt::v_align::center);
        add_child(line);
    }
    // Directly under the title, making a text block 60 + 44 = 104 high.
    description_->set_y(TITLE_HEIGHT);
    set_y(Y);
    rt::container::set_visible(false);
}

void survival_lv::show(std::int32_t in_level) {
    // The title_ test covers calls after clear().
    if (in_level < 2 || !title_) return;
    const level_look look = look_of(in_level);
    title_->set_text(logic::lang::lang_format::fill(logic::lang::text_of(logic::lang::lang_enum::TXT_SURVIVAL_GAME_LV),
                                                    {std::to_string(in_level)}));
    title_->set_color(look.title_rgb);
    description_->set_text(logic::lang::text_of(look.description_id));
    description_->set_color(look.description_rgb);
    cycle_.show();
}

bool survival_lv::clear() {
    cycle_.reset();
    remove_children(true);
    band_.reset();
    title_.reset();
    description_.reset();
    return true;
}

}  // namespace stages::game::game_ui::word
