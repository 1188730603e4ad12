/*
 * Keeps one row whose text field and check mark are made once, in the constructor, while the icon
 * is replaced on each fill. set_info compares the two values first, and that one result picks the
 * text colour and the state handed to the check mark. The row starts hidden and a fill shows it,
 * so a list can hold spare rows. Fill it only before clear, which drops the check mark that
 * set_info needs.
 */
#include "stages/game/result/fail/mission/detail_gpu.h"

#include "common_lib/font/font_finder.h"
#include "common_lib/image/image_manager.h"
#include "logic/game/UserCurrency.h"
#include "logic/tile/tile_enum.h"
#include "logic/tile/tile_info_manager.h"
#include "ui/util/gpu/util.h"

namespace stages::game::result::fail::mission {

namespace {
using common_lib::image::image_manager;
using ui::util::gpu::util;

constexpr double TEXT_X = 66;
constexpr double TEXT_WIDTH = 260;
constexpr double TEXT_SIZE = 34;

std::shared_ptr<rt::texture> icon_texture(int in_type, std::uint32_t in_tile_index) {
    auto& images = image_manager::getInstance();
    switch (in_type) {
        case detail_gpu::TYPE_DISTANCE:
            return images.get_texture_from_atlas(image_manager::TEXTURE_ATLAS_COMMON, "etc/icon_distance");
        case detail_gpu::TYPE_SCORE:
            return images.get_texture_from_atlas(image_manager::TEXTURE_ATLAS_INGAME, "gauge/target/star");
        case detail_gpu::TYPE_ITEM: {
            // A tile without a picture path gives no texture, and the atlas is not asked for an
            // empty name.
            const std::string name =
                logic::tile::tile_info_manager::getInstance().get_normal_img_path(logic::tile::to_tile_index(in_tile_index));
            return name.empty() ? nullptr : images.get_texture_from_atlas(image_manager::TEXTURE_ATLAS_INGAME, name);
        }
        default:
            return nullptr;
    }
}
}  // namespace

detail_gpu::detail_gpu() {
    txt_ = util::init_text(nullptr, TEXT_X, 0, TEXT_WIDTH, ICON_HEIGHT, TEXT_SIZE, TEXT_COLOR_FAIL,
                           common_lib::font::font_finder::getInstance().number_font_gpu(), rt::h_align::center,
                           rt::v_align::center);
    add_child(txt_);
    check_ = std::make_shared<ui::gpu::check_gpu>();
    // 66 + 260 + 14 puts the check mark at x 340, just right of the text field.
    check_->set_position(TEXT_X + TEXT_WIDTH + 14, 0);
    add_child(check_);
    set_visible(false);
}

bool detail_gpu::set_info(int in_type, double in_my_value, double in_target_value, std::uint32_t in_tile_index) {
    // Reaching the target exactly counts: 3000 of 3000 is complete, 2999 is not.
    is_complete_ = in_my_value >= in_target_value;
    // The old icon goes first, so a refill that finds no texture does not keep the picture of the
    // previous target.
    img_icon_ = util::clear_img(img_icon_, false);
    if (auto texture = icon_texture(in_type, in_tile_index)) {
        img_icon_ = util::init_img_using_texture(self<rt::container>(), texture, 0, 0, 0);
        img_icon_->set_width(ICON_WIDTH);
        img_icon_->set_height(ICON_HEIGHT);
    }
    using logic::game::UserCurrency;
    txt_->set_text(UserCurrency::thousandsSeperate(in_my_value) + "/" + UserCurrency::thousandsSeperate(in_target_value));
    txt_->set_color(is_complete_ ? TEXT_COLOR_SUCCESS : TEXT_COLOR_FAIL);
    check_->set_info(is_complete_);
    set_visible(true);
    return true;
}

bool detail_gpu::clear() {
    img_icon_ = util::clear_img(img_icon_, false);
    txt_ = util::clear_text(txt_);
    if (check_) {
        check_->clear();
        check_->remove_from_parent();
    }
    check_.reset();
    return true;
}

}  // namespace stages::game::result::fail::mission
