/*
 * Builds one prize slot around its own origin and fills it from a prize record. The constructor
 * makes an empty picture holder and an empty label, set_info writes the label and loads the
 * picture into the holder, and clear takes both apart. As clear drops the label and the holder,
 * set_info must not follow it on the same item.
 */
#include "ui/popups/ticket_shop/roulette/item.h"

#include <string>

#include "common_lib/font/font_finder.h"
#include "logic/game/UserCurrency.h"
#include "logic/lang/lang_format.h"
#include "logic/reward/reward_enum.h"
#include "logic/reward/reward_info_manager.h"

namespace ui::popups::ticket_shop::roulette {

namespace {
using logic::reward::reward_enum;
// Narrow enough for the slice towards the wheel's middle: a longer name
// ("일반 뽑기권") breaks onto a second line instead of running into the
// next slice.
constexpr double LABEL_WIDTH = 92, LABEL_HEIGHT = 56;
constexpr std::uint32_t LABEL_COLOR = 0x5A3418;
}  // namespace

item::item() : picture_holder_(std::make_shared<rt::container>()) {
    // Half a picture, 102 / 2 = 51 units, up and to the left: the item's origin thus falls on the
    // middle of the picture.
    picture_holder_->set_position(-PICTURE_SIZE / 2, -PICTURE_SIZE / 2);
    add_child(picture_holder_);
    txt_label_ = std::make_shared<rt::text_field>(LABEL_WIDTH, LABEL_HEIGHT, "",
                                                  common_lib::font::font_finder::getInstance().string_font_gpu(), 22,
                                                  LABEL_COLOR);
    // The label spans x from -46 to 46 and starts at y = 51 - 6 = 45, so its box overlaps the
    // picture's lowest 6 units.
    txt_label_->set_position(-LABEL_WIDTH / 2, PICTURE_SIZE / 2 - 6);
    txt_label_->set_h_align(rt::h_align::center);
    txt_label_->set_v_align(rt::v_align::top);
    txt_label_->set_word_wrap(true);
    add_child(txt_label_);
    set_touchable(false);
}

item::~item() = default;

bool item::set_info(const logic::ticket_shop::ticket_shop_data* in_record) {
    // Without a record the label and the picture of an earlier call stay as they are.
    if (!in_record) return false;
    const auto& rewards = logic::reward::reward_info_manager::getInstance();
    const std::uint32_t type = in_record->reward_index();
    const std::string name = rewards.get_name_ticket_shop(type);
    const std::string count = logic::game::UserCurrency::thousandsSeperate(in_record->reward_count());
    if (reward_enum::TYPE_GOLD == type)
        txt_label_->set_text(logic::lang::lang_format::fill("{0}\n{1}", {count, name}));
    else if (reward_enum::TYPE_HEART == type)
        txt_label_->set_text(logic::lang::lang_format::fill("{0}\nx{1}", {name, count}));
    else
        txt_label_->set_text(name);
    const std::string path = rewards.get_file_path(type);
    // The result of the load is not looked at: true means that a record was given, not that its
    // picture is there.
    picture_.load_file(path, picture_holder_, 0, 0, PICTURE_SIZE);
    return true;
}

void item::clear() {
    // The picture goes first, while the holder it was loaded into still exists.
    picture_.clear();
    remove_children();
    picture_holder_.reset();
    txt_label_.reset();
}

}  // namespace ui::popups::ticket_shop::roulette
