/*
 * Draws the badge and fetches the picture for its reward type. set_info asks a lookup, shared by
 * all badges, for the picture's path, shows the badge and starts the load; the picture is swapped
 * in when the answer comes, if that path is still the wanted one.
 */
#include "ui/popups/noti_msg/noti_reward.h"

#include "common_lib/file_loader/file_loader.h"
#include "common_lib/font/font_finder.h"
#include "common_lib/image/image_manager.h"
#include "common_lib/owner/owners.h"

namespace ui::popups::noti_msg {

namespace {
// Returns a reference into the application's store, so the setter replaces the one function that
// later set_info calls read.
noti_reward::icon_path_fn& icon_path_lookup() {
    return common_lib::owner::value_in<noti_reward::icon_path_fn, noti_reward>(common_lib::owner::application());
}
}  // namespace

void noti_reward::set_icon_path_lookup(icon_path_fn in_lookup) { icon_path_lookup() = std::move(in_lookup); }

noti_reward::noti_reward() {
    icon_ = std::make_shared<rt::image>(
        common_lib::image::image_manager::getInstance().get_texture_from_atlas("common", "gold"));
    icon_->set_width(ICON_SIZE);
    icon_->set_height(ICON_SIZE);
    add_child(icon_);
    count_ = std::make_shared<rt::text_field>(120, ICON_SIZE, "", common_lib::font::font_finder::getInstance().title_font_gpu(),
                                              COUNT_SIZE, 0xFFFFFF);
    count_->set_h_align(rt::h_align::left);
    count_->set_v_align(rt::v_align::center);
    count_->set_x(ICON_SIZE + 4);
    count_->set_touchable(false);
    add_child(count_);
    set_touchable(false);
}

bool noti_reward::set_info(std::uint64_t in_reward_type, std::uint64_t in_count) {
    if (0 == in_count) {
        hide();
        return false;
    }
    const icon_path_fn& lookup = icon_path_lookup();
    // Calling an empty std::function throws, so an unset lookup is treated like a type without a
    // picture.
    const std::string path = lookup ? lookup(in_reward_type) : std::string();
    if (path.empty()) {
        hide();
        return false;
    }
    show();
    // Set before the load, so an answer that comes at once already matches. If path A is asked for
    // and then B, a late A is dropped.
    wanted_path_ = path;
    std::weak_ptr<noti_reward> me = self<noti_reward>();
    common_lib::file_loader::file_loader::getInstance().load_img(
        path,
        [me](const std::string& in_url, const rt::bitmap& in_bitmap) {
            auto self = me.lock();
            if (!self || !self->icon_ || in_url != self->wanted_path_) return;
            self->on_icon_loaded(in_bitmap);
        },
        true);
    if (count_) count_->set_text("+" + std::to_string(in_count));
    return true;
}

void noti_reward::on_icon_loaded(const rt::bitmap& in_bitmap) {
    // An empty bitmap leaves the current picture in place.
    if (0 == in_bitmap.width() || 0 == in_bitmap.height()) return;
    loaded_texture_ = rt::texture::from_bitmap(in_bitmap);
    // Drawn 37 by 37 whatever its size, also when the gold picture was missing.
    icon_->set_texture(loaded_texture_);
    // The width and height are set last, because readjusting the size or the scale afterwards
    // would undo them.
    icon_->readjust_size();
    icon_->set_scale(1);
    icon_->set_width(ICON_SIZE);
    icon_->set_height(ICON_SIZE);
}

void noti_reward::clear() {
    if (icon_) icon_->remove_from_parent(true);
    if (count_) count_->remove_from_parent(true);
    icon_ = nullptr;
    count_ = nullptr;
    loaded_texture_ = nullptr;
    wanted_path_.clear();
}

}  // namespace ui::popups::noti_msg
