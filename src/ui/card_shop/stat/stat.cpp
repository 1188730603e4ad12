/*
 * Builds the panel's title, its two boxes and their texts in init(), which leaves both boxes
 * without text until refresh() fills them. refresh() takes its strings from ability_text() and
 * score_text(), and these read the card manager anew at each call. Nothing here follows a change
 * of cards by itself, so the owner has to call refresh() after one. The two text functions are
 * static and need no built panel.
 */
#include "ui/card_shop/stat/stat.h"

#include "common_lib/font/font_finder.h"
#include "logic/card/card_enum.h"
#include "logic/card/card_manager.h"
#include "logic/card/local_data.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/lang/lang_manager.h"
#include "ui/util/gpu/util.h"
#include "ui/util/scale9_image.h"

namespace ui::card_shop::stat {

namespace {
using gpu_util = ui::util::gpu::util;
using logic::card::card_enum;
using logic::lang::lang_enum;
// The title's box is 36 high and starts 43 above the ability box, so it ends 7 above it.
constexpr double TITLE_RISE = 43;
}  // namespace

void stat::init() {
    auto me = self<rt::container>();
    const auto& fonts = common_lib::font::font_finder::getInstance();
    txt_title_ = gpu_util::init_text(me, 0, -TITLE_RISE, BOX_WIDTH, 36, 26, 0xFFF3D6, fonts.title_font_gpu(),
                                     rt::h_align::center, rt::v_align::center);
    txt_title_->set_text(logic::lang::text_of(lang_enum::TXT_ADD_EFFECT));
    auto frame = gpu_util::common_texture("scale9/layer2");
    // The boxes are added before their texts, so that the texts are drawn over them.
    box_ability_ = gpu_util::init_scale9_img(me, frame, 0, 0, BOX_WIDTH, ABILITY_HEIGHT, 12, 12, 16, 16);
    box_score_ = gpu_util::init_scale9_img(me, frame, 0, SCORE_Y, BOX_WIDTH, SCORE_HEIGHT, 12, 12, 16, 16);
    txt_ability_ = gpu_util::init_text(me, 8, 0, BOX_WIDTH - 16, ABILITY_HEIGHT, 24, 0x4A2C1A, fonts.string_font_gpu(),
                                       rt::h_align::center, rt::v_align::center);
    txt_ability_->set_word_wrap(true);
    txt_score_ = gpu_util::init_text(me, 8, SCORE_Y, BOX_WIDTH - 16, SCORE_HEIGHT, 24, 0x4A2C1A, fonts.string_font_gpu(),
                                     rt::h_align::center, rt::v_align::center);
}

std::string stat::ability_text() {
    const auto& cards = logic::card::card_manager::getInstance();
    std::string joined;
    for (std::uint32_t slot = 0; slot < card_enum::MAX_SLOT; ++slot) {
        // A slot whose index finds no card adds nothing, not even a gap.
        const logic::card::card_data* card =
            logic::card::local_data::getInstance().get_data_using_index(cards.get_equip_index(slot));
        if (!card) continue;
        // A gold card has a sentence of its own; for the other types the ability type picks it,
        // and -1 means there is none to show.
        std::int32_t text = card_enum::TYPE_ADD_GOLD == card->type() ? lang_enum::TXT_CARD_ABILITY_ADD_GOLD
                                                                      : card_enum::get_ability_lang_enum(card->ability_type());
        if (-1 == text) continue;
        // The gap goes in only before a later text: with no card in slot 0 and one in slot 1, the
        // result starts directly with the second card's text.
        if (!joined.empty()) joined += "\n\n";
        joined += logic::lang::lang_format::fill(logic::lang::text_of(text), {std::to_string(card->ability_value())});
    }
    return joined;
}

std::string stat::score_text() {
    // A bonus of 15 gives the score word followed by " +15%".
    return logic::lang::text_of(lang_enum::TXT_SCORE) + " +" +
           std::to_string(logic::card::card_manager::getInstance().calc_score_add()) + "%";
}

void stat::refresh() {
    // Without its fields, as before init(), the panel ignores a refresh.
    if (!txt_ability_) return;
    txt_ability_->set_text(ability_text());
    txt_score_->set_text(score_text());
}

void stat::clear() {
    txt_title_ = gpu_util::clear_text(txt_title_);
    txt_ability_ = gpu_util::clear_text(txt_ability_);
    txt_score_ = gpu_util::clear_text(txt_score_);
    box_ability_ = gpu_util::clear_scale9_img(box_ability_, false);
    box_score_ = gpu_util::clear_scale9_img(box_score_, false);
}

}  // namespace ui::card_shop::stat
