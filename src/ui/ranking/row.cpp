/*
 * Supplies the steps from which a ranking row is assembled, filled and disposed. A derived row
 * creates its texts itself and calls init_face and init_buttons only if it wants those parts. The
 * show methods write straight into the parts, so the matching part must exist before a call.
 * clear_parts copes with rows that took only some of them.
 */
#include "ui/ranking/row.h"

#include <algorithm>
#include <initializer_list>

#include "logic/dress_room/full_set/full_set_manager.h"
#include "logic/game/UserCurrency.h"
#include "logic/user/nickname.h"
#include "logic/util/util.h"
#include "ui/util/gpu/util.h"

namespace ui::ranking {

namespace {
using gpu_util = ui::util::gpu::util;

constexpr double BTN_SCALE = 0.7;
constexpr double BTN_GAP = 6;
constexpr double BTN_RIGHT_MARGIN = 12;
}  // namespace

void row::init_face(double in_x, double in_y) {
    pic_ = std::make_shared<ui::user_pic::user_pic>(false);
    pic_->set_position(in_x, in_y);
    layer_->add_child(pic_);
}

void row::init_buttons(double in_width, double in_height) {
    btn_heart_ = std::make_shared<btn_heart>();
    btn_add_friend_ = std::make_shared<btn_add_friend>();
    btn_home_ = std::make_shared<btn_home>();
    // Buttons are placed from the right edge inwards. In a row 400 wide the edge is 388; a heart
    // 60 wide after scaling goes to x 328 and an add-friend button 50 wide to 338.
    double right = in_width - BTN_RIGHT_MARGIN;
    for (const auto& button : std::initializer_list<std::shared_ptr<rt::container>>{btn_heart_, btn_add_friend_}) {
        // The scale is set before width and height are read, so that the placement uses the scaled
        // size.
        button->set_scale(BTN_SCALE);
        button->set_position(right - button->width(), (in_height - button->height()) / 2);
        button->set_visible(false);
        layer_->add_child(button);
    }
    // The wider of the two buttons sharing the spot sets the house button's place, so it clears
    // both. With widths 60 and 50 its right edge is 388 - 60 - 6 = 322.
    right -= std::max(btn_heart_->width(), btn_add_friend_->width()) + BTN_GAP;
    btn_home_->set_scale(BTN_SCALE);
    btn_home_->set_position(right - btn_home_->width(), (in_height - btn_home_->height()) / 2);
    btn_home_->set_visible(false);
    layer_->add_child(btn_home_);
}

void row::show_rank(std::int64_t in_rank) { txt_rank_->set_text(0 == in_rank ? "-" : std::to_string(in_rank)); }

void row::show_score(double in_score) {
    // Negative scores are raised to 0 before the cast, since converting a negative double to
    // unsigned is undefined. Fractions are cut, so 0.9 also ends as an empty text.
    const auto score = static_cast<std::uint32_t>(std::max(0.0, in_score));
    txt_score_->set_text(0 == score ? "" : logic::game::UserCurrency::thousandsSeperate(score));
}

void row::show_name(const std::string& in_name, const std::string& in_uid) {
    txt_name_->set_text(logic::util::util::set_reduce_str(logic::user::nickname::shown(in_name, in_uid)));
}

void row::show_face(std::int64_t in_full_set_index) {
    if (auto face = logic::dress_room::full_set::full_set_manager::getInstance().get_face_texture(in_full_set_index))
        pic_->set_pic_using_texture(std::move(face));
}

// The face and the buttons are null in a row that never made them, hence the checks. Each part is
// cleared before its pointer is replaced, and the base class comes last.
bool row::clear_parts() {
    img_bg_ = gpu_util::clear_img(img_bg_, false);
    txt_rank_ = gpu_util::clear_text(txt_rank_);
    txt_name_ = gpu_util::clear_text(txt_name_);
    txt_score_ = gpu_util::clear_text(txt_score_);
    if (pic_) pic_->clear();
    pic_ = gpu_util::clear_sprite(pic_);
    if (btn_home_) btn_home_->clear();
    btn_home_ = gpu_util::clear_sprite(btn_home_);
    if (btn_heart_) btn_heart_->clear();
    btn_heart_ = gpu_util::clear_sprite(btn_heart_);
    if (btn_add_friend_) btn_add_friend_->clear();
    btn_add_friend_ = gpu_util::clear_sprite(btn_add_friend_);
    return list_item::clear();
}

}  // namespace ui::ranking
