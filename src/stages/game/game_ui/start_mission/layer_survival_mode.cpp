/*
 * Shows the survival run's goal: a fixed title, the player's best score, a fixed line under it
 * and, when one is in use, the random box, with the equipped cards added last. The constructor
 * places everything and writes the fixed texts; set_info refreshes only what can differ between
 * runs, which is the box, the cards and the score. The two pictures are optional and stay null
 * when their texture is not found, so code that uses them has to test first.
 */
#include "stages/game/game_ui/start_mission/layer_survival_mode.h"

#include "common_lib/image/image_manager.h"
#include "logic/game/UserCurrency.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/lang/lang_manager.h"
#include "logic/random_box/random_box_enum.h"
#include "logic/random_box/random_box_manager.h"
#include "logic/survival/survival_my_info.h"
#include "stages/game/game_ui/start_mission/layer_stage_mode.h"
#include "stages/game/game_ui/start_mission/panel_cards.h"
#include "stages/game/game_ui/start_mission/panel_text.h"

namespace stages::game::game_ui::start_mission {

namespace {
using common_lib::image::image_manager;
using logic::lang::lang_enum;
using logic::lang::text_of;

// Taken from the stage layout so that both layers have the same width and the panel can centre
// them with one formula.
constexpr double WIDTH = layer_stage_mode::WIDTH;
constexpr std::uint32_t TEXT_COLOR = 0x6B4226;
constexpr std::uint32_t SCORE_COLOR = 0xFFFFFF;
constexpr double TITLE_Y = 28;
constexpr double SCORE_Y = 90;
constexpr double DESC_Y = 180;
constexpr double BOX_Y = 236;

}  // namespace

layer_survival_mode::layer_survival_mode() {
    set_touchable(false);
    txt_title_ = panel_text(TITLE_Y, 48, 32, TEXT_COLOR);
    txt_title_->set_text(text_of(lang_enum::TXT_BEST_SCORE_SURPASS1));
    add_child(txt_title_);
    // Without this texture the score is still shown, just with no plate behind it.
    if (auto bg = image_manager::getInstance().get_texture_from_atlas(image_manager::TEXTURE_ATLAS_INGAME,
                                                                      "hud/survival/score_bg")) {
        img_score_bg_ = std::make_shared<rt::image>(bg);
        // Centres the plate on the score's 64 high text box, not on its top edge: a plate 80 high
        // lands at 90 + (64 - 80) / 2 = 82.
        img_score_bg_->set_position((WIDTH - img_score_bg_->width()) / 2, SCORE_Y + (64 - img_score_bg_->height()) / 2);
        add_child(img_score_bg_);
    }
    txt_score_ = panel_text(SCORE_Y, 64, 38, SCORE_COLOR);
    add_child(txt_score_);
    txt_desc_ = panel_text(DESC_Y, 44, 26, TEXT_COLOR);
    txt_desc_->set_text(text_of(lang_enum::TXT_BEST_SCORE_SURPASS2));
    add_child(txt_desc_);
    // The box comes from the outgame atlas, unlike the score plate. It is made even when the run
    // has no box, because set_info decides by visibility alone.
    if (auto box = image_manager::getInstance().get_texture_from_atlas(image_manager::TEXTURE_ATLAS_OUTGAME,
                                                                       "mission/random_box")) {
        img_random_box_ = std::make_shared<rt::image>(box);
        img_random_box_->set_position((WIDTH - img_random_box_->width()) / 2, BOX_Y);
        add_child(img_random_box_);
    }
    card_group_ = panel_cards(WIDTH);
    add_child(card_group_);
}

// The box shows while one is in use for this run: the start has moved the
// drawn box into use (and cleared the pick) before this panel is set up.
// The score to beat is the player's best survival score.
bool layer_survival_mode::set_info(std::uint32_t) {
    // The picture is null when the constructor found no texture. Visibility is set both ways, so a
    // box shown for an earlier run disappears again.
    if (img_random_box_)
        img_random_box_->set_visible(logic::random_box::random_box_enum::NO_BOX !=
                                     logic::random_box::random_box_manager::getInstance().use_index());
    refresh_panel_cards(*card_group_);
    // Read at each call and not kept, so a record set in the last run is the score to beat in the
    // next.
    const double best = logic::survival::survival_my_info::getInstance().best_score();
    txt_score_->set_text(logic::lang::lang_format::fill(text_of(lang_enum::TXT_SCORE_SPECIFIC),
                                                        {logic::game::UserCurrency::thousandsSeperate(best)}));
    return true;
}

// The card group is cleared before it is detached and released. set_info writes to the score text
// and the cards without a test, so it must not follow this call.
bool layer_survival_mode::clear() {
    if (card_group_) card_group_->clear();
    remove_children(true);
    txt_title_.reset();
    img_score_bg_.reset();
    txt_score_.reset();
    txt_desc_.reset();
    img_random_box_.reset();
    card_group_.reset();
    return true;
}

}  // namespace stages::game::game_ui::start_mission
