/*
 * Draws a card from the atlas and lays a reward's picture over its middle once the file loader
 * delivers it. set_item() records the wanted path and starts the load, and the loader's callback
 * passes the bitmap to on_loaded() only if that path is still the wanted one.
 */
#include "ui/popups/new_item/item_card.h"

#include "common_lib/file_loader/file_loader.h"
#include "common_lib/image/image_manager.h"
#include "logic/reward/reward_info_manager.h"
#include "runtime/render/bitmap.h"

namespace ui::popups::new_item {

item_card::item_card() {
    if (auto tex = common_lib::image::image_manager::getInstance().get_texture_from_atlas(ATLAS, CARD_TEXTURE)) {
        img_bg_ = std::make_shared<rt::image>(tex);
        add_child(img_bg_);
    }
}

bool item_card::set_item(std::int32_t in_index) {
    // A new or cleared card holds -1, so set_item(-1) on it also ends here.
    if (in_index == reward_index_) return false;
    reward_index_ = in_index;
    const std::string path =
        in_index < 0 ? std::string()
                     : logic::reward::reward_info_manager::getInstance().get_file_path(static_cast<std::uint32_t>(in_index));
    // Set before the load starts, since the callback compares against it.
    wanted_path_ = path;
    if (path.empty()) return false;
    std::weak_ptr<item_card> me = self<item_card>();
    common_lib::file_loader::file_loader::getInstance().load_img(
        path,
        [me](const std::string& in_url, const rt::bitmap& in_bitmap) {
            // The weak pointer lets the card go while a load is running; the late picture is then
            // dropped.
            auto card = me.lock();
            if (card && in_url == card->wanted_path_) card->on_loaded(in_bitmap);
        },
        true);
    return true;
}

void item_card::on_loaded(const rt::bitmap& in_bitmap) {
    if (0 == in_bitmap.width() || 0 == in_bitmap.height()) return;
    auto texture = rt::texture::from_bitmap(in_bitmap);
    // Later pictures reuse the image already on the card, so it is placed and added only once.
    if (img_item_) {
        img_item_->set_texture(texture);
        return;
    }
    img_item_ = std::make_shared<rt::image>(texture);
    img_item_->set_width(ITEM_SIZE);
    img_item_->set_height(ITEM_SIZE);
    const double card_width = img_bg_ ? img_bg_->width() : ITEM_SIZE;
    const double card_height = img_bg_ ? img_bg_->height() : ITEM_SIZE;
    img_item_->set_position((card_width - ITEM_SIZE) / 2, (card_height - ITEM_SIZE) / 2);
    add_child(img_item_);
}

bool item_card::clear() {
    if (img_bg_) img_bg_->remove_from_parent(true);
    if (img_item_) img_item_->remove_from_parent(true);
    img_bg_.reset();
    img_item_.reset();
    // Back to -1, so that asking for the same type again is not taken for a repeat.
    reward_index_ = -1;
    wanted_path_.clear();
    return true;
}

}  // namespace ui::popups::new_item
