/*
 * Shows one reward as an icon and a count. The constructor lays both out at once, with the
 * placeholder if there is one, and make then starts loading the real icon. When the image arrives,
 * on_icon_loaded swaps it in without moving the count.
 */
#include "ui/popups/achievement/reward_item.h"

#include "common_lib/file_loader/file_loader.h"
#include "common_lib/font/font_finder.h"
#include "logic/lang/lang_format.h"
#include "logic/reward/reward_info_manager.h"

namespace ui::popups::achievement {

namespace {
constexpr double COUNT_WIDTH = 90;
constexpr double GAP = 4;
constexpr double ALONE_GAP = 16;
}  // namespace

reward_item::reward_item(std::uint32_t in_type, std::uint32_t in_count, std::shared_ptr<rt::texture> in_placeholder)
    : path_(logic::reward::reward_info_manager::getInstance().get_file_path(in_type)) {
    set_touchable(false);
    // A known path is enough to create the icon: without a placeholder it stays hidden but holds
    // its space, so the count does not jump when the file arrives. With neither, the count starts
    // at x 0.
    if (in_placeholder || !path_.empty()) {
        icon_ = std::make_shared<rt::image>(in_placeholder);
        icon_->set_width(ICON_SIZE);
        icon_->set_height(ICON_SIZE);
        icon_->set_visible(nullptr != in_placeholder);
        add_child(icon_);
    }
    const double x = icon_ ? ICON_SIZE + GAP : 0;
    count_ = std::make_shared<rt::text_field>(COUNT_WIDTH, ICON_SIZE,
                                              logic::lang::lang_format::fill("x {0}", {std::to_string(in_count)}),
                                              common_lib::font::font_finder::getInstance().title_font_gpu(),
                                              SMALL_COUNT_SIZE, 0x6B4226);
    count_->set_h_align(rt::h_align::left);
    count_->set_v_align(rt::v_align::center);
    count_->set_x(x);
    count_->set_touchable(false);
    add_child(count_);
}

std::shared_ptr<reward_item> reward_item::make(std::uint32_t in_type, std::uint32_t in_count,
                                               std::shared_ptr<rt::texture> in_placeholder) {
    // Loading starts here and not in the constructor, because load_icon needs a pointer to an item
    // that already has a shared owner.
    auto item = std::make_shared<reward_item>(in_type, in_count, std::move(in_placeholder));
    item->load_icon();
    return item;
}

// A larger count with a wider gap: it starts 16 past the icon instead of 4, or at 16 when there is
// no icon.
void reward_item::set_alone() {
    if (!count_) return;
    count_->set_font_size(LARGE_COUNT_SIZE);
    count_->set_x((icon_ ? ICON_SIZE : 0) + ALONE_GAP);
}

void reward_item::load_icon() {
    if (path_.empty()) return;
    // Held weakly, so a pending load does not keep a dropped item alive; its late result is
    // ignored.
    std::weak_ptr<reward_item> me = self<reward_item>();
    common_lib::file_loader::file_loader::getInstance().load_img(
        path_,
        [me](const std::string&, const rt::bitmap& in_bitmap) {
            if (auto item = me.lock()) item->on_icon_loaded(in_bitmap);
        },
        true);
}

// A file that fails leaves the placeholder.
void reward_item::on_icon_loaded(const rt::bitmap& in_bitmap) {
    // The icon is also null after clear, so an image that arrives later changes nothing.
    if (!icon_ || 0 == in_bitmap.width() || 0 == in_bitmap.height()) return;
    loaded_texture_ = rt::texture::from_bitmap(in_bitmap);
    icon_->set_texture(loaded_texture_);
    // The size and scale left from the placeholder are undone first, so the fixed width and height
    // apply to the new texture's own size.
    icon_->readjust_size();
    icon_->set_scale(1);
    icon_->set_width(ICON_SIZE);
    icon_->set_height(ICON_SIZE);
    icon_->set_visible(true);
}

void reward_item::clear() {
    if (icon_) icon_->remove_from_parent(true);
    if (count_) count_->remove_from_parent(true);
    icon_ = nullptr;
    count_ = nullptr;
    loaded_texture_ = nullptr;
}

}  // namespace ui::popups::achievement
