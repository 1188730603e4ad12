/*
 * Draws the player's hearts from states pushed by the heart manager rather than from a value read
 * here. refresh subscribes once and asks the manager to send its state, and on_heart_info turns
 * each state into texts, colour and icon. is_infinite_ remembers which of the two looks is on, so
 * the icon and colour change only when the mode does.
 */
#include "stages/world/stat/item/heart.h"

#include <string>

#include "common_lib/font/font_finder.h"
#include "common_lib/image/image_manager.h"
#include "logic/heart/heart_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/log/log_connect_manager.h"
#include "logic/shop/shop_enum.h"
#include "ui/util/gpu/util.h"

namespace stages::world::stat::item {

namespace {
using common_lib::image::image_manager;
constexpr std::uint32_t COUNT_COLOR = 0xFFFFFF;
}  // namespace

void heart::init_img() { init_icon("stat/heart"); }

void heart::init_desc_txt() {
    stat_item::init_desc_txt();
    if (txt_desc_) txt_desc_->set_color(NORMAL_COLOR);
    // The count's box is the icon's width but only 0.92 of its height, 58 by 53.36, so the centred
    // number sits slightly above the icon's middle.
    txt_count_ = ui::util::gpu::util::init_text(self<rt::container>(), 0, 0, ICON_SIZE, ICON_SIZE * 0.92, COUNT_SIZE,
                                                COUNT_COLOR, common_lib::font::font_finder::getInstance().title_font_gpu(),
                                                rt::h_align::center, rt::v_align::center);
    // Lets a touch on the number reach the icon under it.
    if (txt_count_) txt_count_->set_touchable(false);
}

bool heart::refresh() {
    logic::heart::heart_manager& hearts = logic::heart::heart_manager::getInstance();
    // Subscribes before the dispatch below, so that the first state is already heard; the active()
    // test keeps later refreshes from subscribing again.
    if (!heart_listener_.active()) heart_listener_ = hearts.listen_refresh([this](const rt::payload& in_info) { on_heart_info(in_info); });
    hearts.dispatch_heart_info();
    return true;
}

void heart::on_heart_info(const rt::payload& in_info) {
    // A state that comes before init has built the texts is dropped.
    if (!txt_desc_ || !txt_count_) return;
    const std::string unlimited = in_info["unlimited_time"].as_text();
    if (!unlimited.empty()) {
        txt_count_->set_text("");
        txt_desc_->set_text(unlimited);
        // The remaining time is written at every state, the look only on entering the mode.
        if (!is_infinite_) {
            is_infinite_ = true;
            txt_count_->set_visible(false);
            txt_desc_->set_color(INFINITE_COLOR);
            if (img_item_)
                img_item_->set_texture(image_manager::getInstance().get_texture_from_atlas(
                    image_manager::TEXTURE_ATLAS_OUTGAME, "stat/heart_infinite"));
        }
        return;
    }
    // The first state without an unlimited time undoes the whole look before the ordinary texts
    // are written.
    if (is_infinite_) {
        is_infinite_ = false;
        txt_count_->set_visible(true);
        txt_desc_->set_color(NORMAL_COLOR);
        if (img_item_)
            img_item_->set_texture(
                image_manager::getInstance().get_texture_from_atlas(image_manager::TEXTURE_ATLAS_OUTGAME, "stat/heart"));
    }
    const std::int64_t count = in_info["heart"].as_int();
    const std::int64_t max = in_info["max_heart"].as_int();
    txt_count_->set_text(std::to_string(count));
    // A count above the maximum also reads as full: 5 of 5 and 7 of 5 show the word, 4 of 5 the
    // time. The 0 < count test keeps 0 of 0 from reading as full.
    txt_desc_->set_text(0 < count && count >= max ? logic::lang::text_of(logic::lang::lang_enum::TXT_MAX)
                                                  : in_info["time"].as_text());
}

void heart::onClick() {
    click_btn(logic::shop::shop_enum::TAB_HEART);
    logic::log::log_connect_manager::getInstance().send_action(ACTION, "");
}

}  // namespace stages::world::stat::item
