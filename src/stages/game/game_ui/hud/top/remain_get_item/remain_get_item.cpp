/*
 * Counts down the tiles still to collect and shows the tile's picture beside the number. The text
 * is written at once, but the picture is loaded when the target reaches the stage and may arrive
 * after a layout was chosen. Both layout methods and the load callback therefore end in
 * place_picture().
 */
#include "stages/game/game_ui/hud/top/remain_get_item/remain_get_item.h"

#include "common_lib/file_loader/file_loader.h"
#include "logic/tile/tile_info_manager.h"
#include "runtime/display/display_object.h"
#include "runtime/display/texture.h"
#include "runtime/render/bitmap.h"

namespace stages::game::game_ui::hud::top::remain_get_item {

remain_get_item::remain_get_item(logic::tile::tile_index in_index, std::uint32_t in_target_count)
    : tile_index_(in_index), target_count_(in_target_count) {
    refresh_text();
    added_ = add_listener(rt::display_events::ADDED_TO_STAGE, [this](rt::event&) { on_added(); });
}

void remain_get_item::on_added() {
    added_.reset();
    const std::string path = logic::tile::tile_info_manager::getInstance().get_normal_img_full_path(tile_index_);
    // Without a picture path the target shows just its number.
    if (path.empty()) return;
    auto watch = alive_.watch();
    common_lib::file_loader::file_loader::getInstance().load_img(
        path, [this, watch](const std::string&, const rt::bitmap& in_bitmap) {
            // A picture that comes after the target went is not shown.
            if (!watch) return;
            picture_ = std::make_shared<rt::image>(rt::texture::from_bitmap(rt::bitmap(in_bitmap)));
            picture_->set_touchable(false);
            // Goes in below the check mark if that is already there, otherwise on top.
            add_child_at(picture_, check_ ? child_index(check_.get()) : num_children());
            place_picture();
        });
}

void remain_get_item::place_picture() {
    if (!picture_) return;
    place_icon(*picture_, is_many_ ? MANY_PICTURE_SIZE : NORMAL_PICTURE_SIZE);
}

void remain_get_item::clear() {
    // Ends the watches handed out so far, so a load still under way adds no picture after this.
    alive_.renew();
    picture_.reset();
    remain_target::clear();
}

bool remain_get_item::add_tile_count(std::uint32_t in_added) {
    current_count_ += in_added;
    refresh_text();
    // Stays true for further tiles, so pop_check() is called again on each of them.
    if (target_count_ <= current_count_) pop_check();
    return true;
}

void remain_get_item::refresh_text() {
    // The counts are unsigned, so the test comes before the subtraction: 12 collected of 10 shows
    // 0, not a huge number.
    set_text(std::to_string(current_count_ < target_count_ ? target_count_ - current_count_ : 0));
}

void remain_get_item::set_pos_normal() {
    is_many_ = false;
    lay_out(WIDTH);
    text_->set_font_size(NORMAL_TEXT_SIZE);
    place_picture();
}

void remain_get_item::set_pos_many() {
    // Kept for place_picture(), which may run only later, when the picture has loaded.
    is_many_ = true;
    lay_out(MANY_WIDTH);
    text_->set_font_size(MANY_TEXT_SIZE);
    place_picture();
}

}  // namespace stages::game::game_ui::hud::top::remain_get_item
