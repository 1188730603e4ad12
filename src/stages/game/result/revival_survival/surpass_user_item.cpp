/*
 * Builds one ranking row from a background, a picture and four text fields, and refills those same
 * objects for a ranking entry. Filling sets the background and hides the arrow before it looks at
 * the gain, so nothing of that kind stays from an earlier entry. The parts are made in the
 * constructor alone, so a row is filled between construction and clear.
 */
#include "stages/game/result/revival_survival/surpass_user_item.h"

#include <cstdint>
#include <string>

#include "common_lib/font/font_finder.h"
#include "logic/dress_room/full_set/full_set_manager.h"
#include "logic/game/UserCurrency.h"
#include "logic/user/nickname.h"
#include "logic/user/user_data.h"
#include "logic/util/util.h"
#include "ui/util/gpu/util.h"

namespace stages::game::result::revival_survival {

namespace {
using ui::util::gpu::util;

// The row fits the panel: 103 units from one row to the next.
constexpr double WIDTH = 500, HEIGHT = 96;
constexpr std::uint32_t TEXT_COLOR = 0x5A3A1E, ARROW_COLOR = 0xE0452B;
}  // namespace

surpass_user_item::surpass_user_item() {
    img_bg_ = util::init_img_using_texture(nullptr, util::common_texture(BG));
    // The background is optional: the other parts have their own coordinates, and set_info checks
    // for the image again. It is added first so that the texts and the picture lie above it.
    if (img_bg_) {
        img_bg_->set_width(WIDTH);
        img_bg_->set_height(HEIGHT);
        add_child(img_bg_);
    }
    const std::string font = common_lib::font::font_finder::getInstance().string_font_gpu();
    txt_rank_ = util::init_text(nullptr, 6, 0, 64, HEIGHT, 34, TEXT_COLOR, font, rt::h_align::center,
                                rt::v_align::center);
    pic_ = std::make_shared<ui::user_pic::user_pic>(false);
    pic_->set_position(74, (HEIGHT - ui::user_pic::user_pic::PIC_SIZE) / 2);
    // Name and score share one column: with HEIGHT 96 the name takes y 8 to 48 and the score y 48
    // to 88.
    txt_name_ = util::init_text(nullptr, 166, 8, 250, HEIGHT / 2 - 8, 26, TEXT_COLOR, font, rt::h_align::left,
                                rt::v_align::center);
    txt_score_ = util::init_text(nullptr, 166, HEIGHT / 2, 250, HEIGHT / 2 - 8, 28, TEXT_COLOR, font, rt::h_align::left,
                                 rt::v_align::center);
    // The field runs from x 404 to 484, and its text is aligned right, so a longer number grows
    // towards the name.
    txt_arrow_ = util::init_text(nullptr, WIDTH - 96, 0, 80, HEIGHT, 30, ARROW_COLOR, font, rt::h_align::right,
                                 rt::v_align::center);
    txt_arrow_->set_visible(false);
    add_child(txt_rank_);
    add_child(pic_);
    add_child(txt_name_);
    add_child(txt_score_);
    add_child(txt_arrow_);
}

void surpass_user_item::set_info(const logic::score::ranking_info& in_row) {
    txt_rank_->set_text(std::to_string(in_row.rank()));
    txt_name_->set_text(logic::util::util::set_reduce_str(logic::user::nickname::shown(in_row.name(), in_row.uid())));
    txt_score_->set_text(logic::game::UserCurrency::thousandsSeperate(in_row.score()));
    // A row without an address, or one that cannot be fetched, shows the
    // face of the row's costume set.
    auto face = logic::dress_room::full_set::full_set_manager::getInstance().get_face_texture(in_row.full_set_index());
    if (in_row.pic().empty()) {
        if (face) pic_->set_pic_using_texture(face);
    } else {
        pic_->set_pic_using_url(in_row.pic(), face);
    }
    is_me_ = in_row.uid() == logic::user::user_data::getInstance().uid();
    txt_arrow_->set_visible(false);
    if (img_bg_) img_bg_->set_texture(util::common_texture(is_me_ ? BG_ME : BG));
    // Both ranks are widened to signed values first, because an unsigned difference would wrap
    // when the player fell. From 8 to 5 gives 3 and shows "+3"; from 3 to 5 gives -2 and no arrow.
    const std::int64_t gained = static_cast<std::int64_t>(in_row.prev_rank()) - static_cast<std::int64_t>(in_row.rank());
    if (is_me_ && gained > 0) {
        txt_arrow_->set_text("+" + std::to_string(gained));
        txt_arrow_->set_visible(true);
    }
}

void surpass_user_item::clear() {
    // The picture is cleared while its handle is still held.
    if (pic_) pic_->clear();
    remove_children();
    img_bg_ = nullptr;
    pic_ = nullptr;
    txt_rank_ = txt_name_ = txt_score_ = txt_arrow_ = nullptr;
    is_me_ = false;
}

}  // namespace stages::game::result::revival_survival
