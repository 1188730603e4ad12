/*
 * Builds a framed panel with its companions hidden and its banner in place, then turns the whole
 * scene on and off. The companions and the banner last from construction to clear, while the
 * heroine exists only between show and hide. Both show and hide use the companion list unchecked,
 * so they belong before clear.
 */
#include "ui/popups/start_info/info/tuto_desc.h"

#include "ui/util/gpu/util.h"

namespace ui::popups::start_info::info {

namespace {
using ui::figure::friend_::friend_list;
using ui::util::gpu::util;
// The heroine stands on her origin, her feet near the panel's floor; the
// companions are placed by their top left corner, beside her.
constexpr double FEET_Y = 262;
constexpr double COMPANION_TOP_Y = 118;
constexpr double COOK_X = 22;
constexpr double LOCK_KILLER_X = 322;
constexpr double BANNER_Y = 14;
}  // namespace

tuto_desc::tuto_desc(const std::shared_ptr<rt::texture>& in_bg, const std::shared_ptr<rt::texture>& in_msg) {
    if (in_bg) {
        // The last two values follow the texture's size: a 60 by 60 texture gives 41 and 41, 19
        // short of the far edges.
        img_bg_ = util::init_scale9_img(nullptr, in_bg, 0, 0, WIDTH, HEIGHT, 19, 19, in_bg->width() - 19,
                                        in_bg->height() - 19);
        if (img_bg_) add_child(img_bg_);
    }
    friend_list_ = std::make_shared<friend_list>();
    friend_list_->set_item_pos(friend_list::TYPE_COOK, COOK_X, COMPANION_TOP_Y);
    friend_list_->set_item_pos(friend_list::TYPE_LOCK_KILLER, LOCK_KILLER_X, COMPANION_TOP_Y);
    friend_list_->hide();
    add_child(friend_list_);
    tuto_msg_ = std::make_shared<tuto_msg>(in_msg);
    // Centres the finished banner: a width of 308 gives (508 - 308) / 2 = 100.
    tuto_msg_->set_position((WIDTH - tuto_msg_->width()) / 2, BANNER_Y);
    add_child(tuto_msg_);
}

void tuto_desc::show() {
    // A second show without a hide keeps the heroine already made.
    if (!character_) {
        // Her native size, whatever the panel's own scale.
        const double scale = 0 != scale_x() ? 1 / scale_x() : 1;
        character_ = std::make_unique<ui::figure::overview_character_front_gpu>(self<rt::container>(), WIDTH / 2,
                                                                                    FEET_Y, scale);
        character_->init_armature_set();
    }
    friend_list_->show();
    friend_list_->set_view(true);
    set_visible(true);
}

void tuto_desc::hide() {
    if (character_) character_->clear();
    character_.reset();
    friend_list_->hide();
    set_visible(false);
}

bool tuto_desc::clear() {
    if (character_) character_->clear();
    character_.reset();
    img_bg_ = util::clear_scale9_img(img_bg_, false);
    if (friend_list_) friend_list_->clear();
    friend_list_ = util::clear_sprite(friend_list_);
    if (tuto_msg_) tuto_msg_->clear();
    tuto_msg_ = util::clear_sprite(tuto_msg_);
    return true;
}

}  // namespace ui::popups::start_info::info
