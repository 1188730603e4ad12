/*
 * Fills one large card face from a card record. init builds the pieces and ends in reset, so a new
 * face shows its back. set_info looks the record up and hands it to set_info_using_data, which
 * writes the texts at once and asks request_ for the picture; that arrives later through
 * show_picture. img_pic_ doubles as the sign that the pieces exist: it is null before init and
 * after clear, and set_info_using_data then only drops the pending request and returns false.
 */
#include "ui/card_frame/big/card_frame.h"

#include <string>

#include "common_lib/font/font_finder.h"
#include "common_lib/image/image_manager.h"
#include "logic/card/card_enum.h"
#include "logic/card/card_info_manager.h"
#include "logic/card/local_data.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/lang/lang_manager.h"
#include "ui/card_frame/card_grade_look.h"
#include "ui/util/gpu/caption_rim.h"
#include "ui/util/gpu/util.h"

namespace ui::card_frame::big {

namespace {
using gpu_util = ui::util::gpu::util;
using logic::card::card_enum;
using logic::lang::lang_enum;
// Centres the picture across the face: (391 - 334) / 2 = 28.5. The widths are doubles, so the half
// unit is kept.
constexpr double PIC_X = (card_frame::WIDTH - card_frame::IMG_WIDTH) / 2;
constexpr double PIC_Y = 78;
constexpr double BADGE_SIZE = 70;
constexpr double GRADE_FONT = 30;
constexpr double GRADE_FONT_SS = 25;
// The description box ends at 78 + 204 + 14 + 96 = 392, so the ability line starts 8 units below
// it. A taller picture or description needs this line and the score line moved too.
constexpr double ABILITY_Y = 400;
constexpr double SCORE_Y = 446;
// Without an ability line the score line takes part of its place.
constexpr double SCORE_RISE = 16;
constexpr double TEXT_PAD = 30;

std::shared_ptr<rt::texture> outgame(const std::string& in_name) {
    return common_lib::image::image_manager::getInstance().get_texture_from_atlas(
        common_lib::image::image_manager::TEXTURE_ATLAS_OUTGAME, in_name);
}

// Null when no image could be made, so the members filled from here are checked before use.
std::shared_ptr<rt::image> sized(const std::shared_ptr<rt::container>& in_parent, const std::shared_ptr<rt::texture>& in_texture,
                                 double in_x, double in_y, double in_w, double in_h) {
    auto image = gpu_util::init_img_using_texture(in_parent, in_texture, in_x, in_y);
    if (!image) return nullptr;
    image->set_width(in_w);
    image->set_height(in_h);
    return image;
}

// The number is the only argument of the fill, so the text itself decides where it stands in the
// sentence.
std::string with_value(std::int32_t in_text, std::uint32_t in_value) {
    return logic::lang::lang_format::fill(logic::lang::text_of(in_text), {std::to_string(in_value)});
}
}  // namespace

void card_frame::init() {
    auto me = self<rt::container>();
    const auto& fonts = common_lib::font::font_finder::getInstance();
    img_back_ = sized(me, gpu_util::common_texture("card_back"), 0, 0, WIDTH, HEIGHT);
    img_front_ = sized(me, gpu_util::common_texture("card_front"), 0, 0, WIDTH, HEIGHT);
    // An owner may listen on the face.
    for (const auto& face : {img_back_, img_front_})
        if (face) face->set_touchable(true);
    // Starts hidden and without a texture; show_picture supplies both. It is added before the copy
    // count, which overlaps it.
    img_pic_ = std::make_shared<rt::image>(nullptr);
    img_pic_->set_position(PIC_X, PIC_Y);
    img_pic_->set_touchable(false);
    img_pic_->set_visible(false);
    add_child(img_pic_);
    img_grade_ = sized(me, outgame("card_big/grade_c"), -12, -12, BADGE_SIZE, BADGE_SIZE);
    txt_grade_ = gpu_util::init_text(me, -12, -12, BADGE_SIZE, BADGE_SIZE, GRADE_FONT, 0xFFFFFF, fonts.title_font_gpu(),
                                     rt::h_align::center, rt::v_align::center);
    txt_title_ = gpu_util::init_text(me, 60, 20, WIDTH - 120, 46, 32, 0xFFF3D6, fonts.title_font_gpu(), rt::h_align::center,
                                     rt::v_align::center);
    // Right-aligned in a box that ends at 28.5 + 334 - 110 + 100 = 352.5, 10 units inside the
    // picture's right edge.
    txt_count_ = gpu_util::init_text(me, PIC_X + IMG_WIDTH - 110, PIC_Y + 6, 100, 34, 28, 0xFFFFFF,
                                     fonts.title_font_gpu(), rt::h_align::right, rt::v_align::top);
    txt_desc_ = gpu_util::init_text(me, TEXT_PAD, PIC_Y + IMG_HEIGHT + 14, WIDTH - 2 * TEXT_PAD, 96, 24, 0xFFF3D6,
                                    fonts.string_font_gpu(), rt::h_align::center, rt::v_align::center);
    txt_desc_->set_word_wrap(true);
    txt_ability_ = gpu_util::init_text(me, TEXT_PAD, ABILITY_Y, WIDTH - 2 * TEXT_PAD, 40, 26, TXT_COLOR_ABILITY_NORMAL,
                                       fonts.title_font_gpu(), rt::h_align::center, rt::v_align::center);
    // The score box ends at 30 + 261 = 291, just where the arrow begins; the arrow ends at 319 and
    // the rise starts at 321. Widening one of the three means moving the others.
    txt_score_ = gpu_util::init_text(me, TEXT_PAD, SCORE_Y, WIDTH - 2 * TEXT_PAD - 70, 40, 26, TXT_COLOR_SCORE_NORMAL,
                                     fonts.title_font_gpu(), rt::h_align::center, rt::v_align::center);
    img_arrow_ = sized(me, outgame("card_big/buff_arrow"), WIDTH - TEXT_PAD - 70, SCORE_Y + 6, 28, 28);
    txt_rise_ = gpu_util::init_text(me, WIDTH - TEXT_PAD - 40, SCORE_Y, 60, 40, 24, TXT_COLOR_SCORE_NORMAL,
                                    fonts.title_font_gpu(), rt::h_align::left, rt::v_align::center);
    // The texts take no touches, so that these fall to the front or back, where an owner listens.
    for (const auto& text : {txt_grade_, txt_title_, txt_count_, txt_desc_, txt_ability_, txt_score_, txt_rise_})
        text->set_touchable(false);
    // The copy count stands on the card's picture, whatever its colours.
    ui::util::gpu::caption_rim::apply(*txt_count_, ui::util::gpu::caption_rim::OVER_PICTURE);
    if (img_grade_) img_grade_->set_touchable(false);
    if (img_arrow_) img_arrow_->set_touchable(false);
    // Comes last because reset writes to each text without a null check.
    reset();
}

bool card_frame::set_info(std::int64_t in_card, bool in_load_one_by_one, std::int64_t in_count) {
    return set_info_using_data(logic::card::local_data::getInstance().get_data_using_index(in_card), in_load_one_by_one,
                               in_count);
}

bool card_frame::set_info_using_data(const logic::card::card_data* in_card, bool in_load_one_by_one,
                                     std::int64_t in_count) {
    if (!in_card || !img_pic_) {
        reset();
        return false;
    }
    auto& infos = logic::card::card_info_manager::getInstance();
    // The score line and its rise follow this number. With in_count 5 and 2 copies owned, the face
    // reads "x5" but scores as for 2.
    const auto owned = static_cast<std::int64_t>(infos.get_count(in_card->index()));
    if (img_back_) img_back_->set_visible(false);
    if (img_front_) img_front_->set_visible(true);
    txt_title_->set_text(in_card->name());
    txt_title_->set_visible(true);
    txt_desc_->set_text(in_card->desc());
    txt_desc_->set_visible(true);

    const std::int64_t count = card_grade_look::shown_copies(in_card->index(), in_count);
    txt_count_->set_text(card_grade_look::copies_text(count));
    txt_count_->set_visible(0 < count);
    // The result is not needed: for a grade without a look the badge and letter are hidden, and
    // the rest of the card is filled all the same.
    card_grade_look::show_badge(in_card->grade(), "card_big/", {BADGE_SIZE, GRADE_FONT, GRADE_FONT_SS}, img_grade_, txt_grade_);

    // The former picture goes before the new one is requested, so it does not stand beside the new
    // card's texts during the load. Hiding it after the request could undo a callback that had
    // already run.
    img_pic_->set_visible(false);
    img_pic_->set_texture(nullptr);
    // The pending load holds the face only weakly: it neither keeps a dropped face alive nor calls
    // into one that is gone.
    std::weak_ptr<card_frame> weak = self<card_frame>();
    request_.request(in_card->filename_big(), in_load_one_by_one, [weak](const std::shared_ptr<rt::texture>& in_texture) {
        if (auto me = weak.lock()) me->show_picture(in_texture);
    });

    // A gold card shows the gold text whatever its ability code.
    std::string ability;
    if (card_enum::TYPE_ADD_GOLD == in_card->type()) {
        // A code of -1 means the ability has no text. The string then stays empty, which hides the
        // line and lifts the score.
        ability = with_value(lang_enum::TXT_CARD_ABILITY_ADD_GOLD, in_card->ability_value());
    } else if (const std::int32_t text = card_enum::get_ability_lang_enum(in_card->ability_type()); -1 != text) {
        ability = with_value(text, in_card->ability_value());
    }
    txt_ability_->set_text(ability);
    txt_ability_->set_visible(!ability.empty());
    txt_ability_->set_color(in_card->is_bold_ability() ? TXT_COLOR_ABILITY_BOLD : TXT_COLOR_ABILITY_NORMAL);
    // Without an ability line the score and its rise stand at 446 - 16 = 430 and the arrow at 436.
    // The positions are set for each card because the card before may have left the other ones.
    const double score_y = ability.empty() ? SCORE_Y - SCORE_RISE : SCORE_Y;
    txt_score_->set_y(score_y);
    txt_rise_->set_y(score_y);
    if (img_arrow_) img_arrow_->set_y(score_y + 6);

    const logic::card::reinforcement_data* first = in_card->get_reinforcement_data(1);
    // Zero copies and one copy both read entry 1, so a card not owned shows its first score. With
    // a score of 5 for one copy and 12 for four, an owner of four sees "+12%" and a rise of "+7".
    const logic::card::reinforcement_data* now = in_card->get_reinforcement_data(owned < 2 ? 1 : owned);
    const std::int64_t r1 = first ? first->score : 0;
    // When no entry is found for the copies owned, the first score stands in, which makes the rise
    // 0 and hides it.
    const std::int64_t rn = now ? now->score : r1;
    txt_score_->set_text(logic::lang::text_of(lang_enum::TXT_SCORE) + " +" + std::to_string(rn) + "%");
    txt_score_->set_color(in_card->is_bold_score() ? TXT_COLOR_SCORE_BOLD : TXT_COLOR_SCORE_NORMAL);
    txt_score_->set_visible(true);
    const std::int64_t rise = rn - r1;
    const bool show_rise = 2 <= owned && 0 != rise;
    txt_rise_->set_text(show_rise ? std::string("+").append(std::to_string(rise)) : std::string());
    txt_rise_->set_visible(show_rise);
    if (img_arrow_) img_arrow_->set_visible(show_rise);
    return true;
}

// The fixed size is set after readjust_size, so the picture ends at 334 x 204 whatever the texture
// measures. Both a finished load and set_pic_texture come through here.
void card_frame::show_picture(const std::shared_ptr<rt::texture>& in_texture) {
    if (!img_pic_) return;
    img_pic_->set_texture(in_texture);
    img_pic_->readjust_size();
    img_pic_->set_width(IMG_WIDTH);
    img_pic_->set_height(IMG_HEIGHT);
    img_pic_->set_visible(true);
}

bool card_frame::set_pic_texture(const std::shared_ptr<rt::texture>& in_texture) {
    if (!in_texture || !img_pic_) return false;
    // Drops the picture still on its way, which would otherwise replace the given one when it
    // arrived. A null texture returns earlier and leaves that load running.
    request_.cancel();
    show_picture(in_texture);
    return true;
}

// A hidden picture counts as none, so the result is null while a load is pending. The static empty
// pointer gives the returned reference something lasting to refer to.
const std::shared_ptr<rt::texture>& card_frame::card_texture() const {
    static const std::shared_ptr<rt::texture> none;
    return img_pic_ && img_pic_->visible() ? img_pic_->get_texture() : none;
}

void card_frame::reset() {
    // Cancelled before the check for pieces, so a request is dropped even on a face that has none.
    request_.cancel();
    if (!img_pic_) return;
    for (const auto& text : {txt_grade_, txt_title_, txt_count_, txt_desc_, txt_ability_, txt_score_, txt_rise_}) {
        text->set_text("");
        text->set_visible(false);
    }
    if (img_arrow_) img_arrow_->set_visible(false);
    if (img_grade_) img_grade_->set_visible(false);
    if (img_back_) img_back_->set_visible(true);
    if (img_front_) img_front_->set_visible(false);
    img_pic_->set_visible(false);
    img_pic_->set_texture(nullptr);
}

// Leaves the members null, so the face holds no card again until init has rebuilt its pieces.
bool card_frame::clear() {
    request_.cancel();
    // Walks over the members' addresses because each must be overwritten; a list of the pointers
    // themselves would hold only copies.
    for (auto* text : {&txt_grade_, &txt_title_, &txt_count_, &txt_desc_, &txt_ability_, &txt_score_, &txt_rise_})
        *text = gpu_util::clear_text(*text);
    img_arrow_ = gpu_util::clear_img(img_arrow_, false);
    img_grade_ = gpu_util::clear_img(img_grade_, false);
    img_pic_ = gpu_util::clear_img(img_pic_, true);
    img_front_ = gpu_util::clear_img(img_front_, false);
    img_back_ = gpu_util::clear_img(img_back_, false);
    return true;
}

}  // namespace ui::card_frame::big
