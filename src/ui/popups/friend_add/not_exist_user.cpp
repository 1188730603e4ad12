/*
 * Builds a hidden panel with a message bubble, its text and two companions, and adds the heroine
 * only while the panel shows. show() creates her on demand and hide() releases her again, whereas
 * the companions are built once and just shown or hidden. clear() releases everything and ends the
 * panel's use, since show() needs the companions.
 */
#include "ui/popups/friend_add/not_exist_user.h"

#include "common_lib/font/font_finder.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::friend_add {

namespace {
using ui::figure::friend_::friend_list;
using ui::util::gpu::util;
// The bubble over the middle, the heroine's feet near the panel's floor,
// a companion on each side of her.
constexpr double MSG_Y = 20, MSG_TEXT_SIZE = 26;
constexpr std::uint32_t MSG_COLOR = 0x6B4226;
constexpr double FEET_Y = 400;
constexpr double COMPANION_TOP_Y = 240;
constexpr double COOK_X = 40;
constexpr double LOCK_KILLER_X = 330;
}  // namespace

not_exist_user::not_exist_user(const std::shared_ptr<rt::texture_atlas>& in_atlas) {
    img_msg_ = util::init_img(nullptr, in_atlas, "msg");
    double msg_height = 0;
    if (img_msg_) {
        // Centres the bubble by its real width: one 301 wide would start at (501 - 301) / 2 = 100.
        img_msg_->set_position((WIDTH - img_msg_->width()) / 2, MSG_Y);
        msg_height = img_msg_->height();
        add_child(img_msg_);
    }
    // Without a bubble image the text spans the full 501 from x 0, but its box has height 0. With
    // one, the text takes the bubble's width and the upper 80 percent of its height, so 100 gives
    // 80.
    const double msg_width = img_msg_ ? img_msg_->width() : WIDTH;
    // The text stands in the bubble above its tail.
    txt_msg_ = util::init_text(nullptr, (WIDTH - msg_width) / 2, MSG_Y, msg_width, msg_height * 0.8, MSG_TEXT_SIZE,
                               MSG_COLOR, common_lib::font::font_finder::getInstance().string_font_gpu(),
                               rt::h_align::center, rt::v_align::center);
    txt_msg_->set_text(logic::lang::text_of(logic::lang::lang_enum::TXT_NOT_EXIST_ID));
    add_child(txt_msg_);
    friend_list_ = std::make_shared<friend_list>();
    friend_list_->set_item_pos(friend_list::TYPE_COOK, COOK_X, COMPANION_TOP_Y);
    friend_list_->set_item_pos(friend_list::TYPE_LOCK_KILLER, LOCK_KILLER_X, COMPANION_TOP_Y);
    friend_list_->hide();
    add_child(friend_list_);
    set_touchable(false);
    // The panel starts hidden, and show() reveals it after a failed search.
    set_visible(false);
}

void not_exist_user::show() {
    // A second show() without a hide() between keeps the present heroine. She cannot be made in
    // the constructor, because self() needs an owning shared_ptr.
    if (!character_) {
        character_ = std::make_unique<ui::figure::overview_character_front_gpu>(self<rt::container>(), WIDTH / 2, FEET_Y);
        character_->init_armature_set();
    }
    friend_list_->show();
    friend_list_->set_view(true);
    set_visible(true);
}

void not_exist_user::hide() {
    // Her view is cleared before the object is destroyed; a hide() with no heroine passes through,
    // as set_info() may call it before any search.
    if (character_) character_->clear();
    character_.reset();
    if (friend_list_) friend_list_->hide();
    set_visible(false);
}

void not_exist_user::clear() {
    if (character_) character_->clear();
    character_.reset();
    img_msg_ = util::clear_img(img_msg_, false);
    txt_msg_ = util::clear_text(txt_msg_);
    if (friend_list_) friend_list_->clear();
    friend_list_ = util::clear_sprite(friend_list_);
}

}  // namespace ui::popups::friend_add
