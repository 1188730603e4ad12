/*
 * Shows the prize whose table index comes in as the payload. show keeps the index, lets the base
 * class open the popup, looks the prize up in the same local table the roulette uses, and fills in
 * picture, text and sound. An index the table does not know ends in a hide instead. Nothing is
 * added to the player's goods here.
 */
#include "ui/popups/ticket_shop_reward/ticket_shop_reward.h"

#include <string>

#include "common_lib/font/font_finder.h"
#include "logic/game/UserCurrency.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/lang/lang_manager.h"
#include "logic/reward/reward_enum.h"
#include "logic/reward/reward_info_manager.h"
#include "logic/ticket_shop/local_data.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_factory.h"
#include "ui/util/gpu/labelled_btn.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::ticket_shop_reward {

namespace {
using logic::lang::lang_enum;
using ui::util::gpu::util;
constexpr double WIDTH = 500;
constexpr double PICTURE_Y = 60;
constexpr double TEXT_Y = 190, TEXT_HEIGHT = 110, TEXT_INSET = 30;
constexpr double CONFIRM_Y = 336;
constexpr std::uint32_t TEXT_COLOR = 0x5A3418;
constexpr std::uint32_t LABEL_COLOR = 0xFFFFFF;
}  // namespace

ticket_shop_reward::ticket_shop_reward() : popup(true, true) { set_removed_when_hidden(); }

ticket_shop_reward::~ticket_shop_reward() = default;

void ticket_shop_reward::install() {
    ui::popup::gpu::popup_factory::getInstance().add_kind<ticket_shop_reward>(
        ui::popup::gpu::popup_enums::POPUP_TICKET_SHOP_REWARD);
}

void ticket_shop_reward::init() {
    show_loading_circle();
    util::set_origin_scale3(this);
    make_atlas(PATH);
}

void ticket_shop_reward::init_contents() {
    init_group();
    img_bg_ = util::init_img(group_, atlas_, "bg");
    const double width = img_bg_ ? img_bg_->width() : WIDTH;
    picture_holder_ = std::make_shared<rt::container>();
    // Centres the picture: on a background 500 wide it starts at (500 - 102) / 2 = 199.
    picture_holder_->set_position((width - PICTURE_SIZE) / 2, PICTURE_Y);
    group_->add_child(picture_holder_);
    const auto& fonts = common_lib::font::font_finder::getInstance();
    txt_reward_ = util::init_text(group_, TEXT_INSET, TEXT_Y, width - 2 * TEXT_INSET, TEXT_HEIGHT, 32, TEXT_COLOR,
                                  fonts.string_font_gpu(), rt::h_align::center, rt::v_align::center);
    // The button belongs to the popup, so its callback holds a weak pointer and does not keep its
    // owner alive.
    std::weak_ptr<ticket_shop_reward> me = self<ticket_shop_reward>();
    btn_confirm_ = ui::util::gpu::init_labelled_btn(
        group_, atlas_, "btn", width, CONFIRM_Y, logic::lang::text_of(lang_enum::TXT_CONFIRM), 34, LABEL_COLOR,
        [me](rt::event&) {
            if (auto popup = me.lock()) popup->close_by(popup->btn_confirm_);
        },
        txt_confirm_);
    set_back_button(btn_confirm_);
    complete_init();
}

bool ticket_shop_reward::show(const rt::payload& in_obj) {
    // The index is stored before the base class runs. A payload that is no number leaves the
    // earlier index in place.
    if (in_obj.is_number()) prize_index_ = in_obj.as_int(-1);
    if (!popup::show(in_obj)) return false;
    // Tests whether an index was given, not its value: index 0 is looked up like the others.
    const auto* prize =
        prize_index_ ? logic::ticket_shop::local_data::getInstance().get_data_using_index(*prize_index_) : nullptr;
    if (!prize) {
        // The base class has already opened the popup by now, so it has to be hidden again, here
        // without the animation; false tells the caller that no prize is on show.
        hide(false);
        return false;
    }
    const auto& rewards = logic::reward::reward_info_manager::getInstance();
    const std::uint32_t type = prize->reward_index();
    // A prize without a picture shows neither picture nor text.
    if (picture_.load_file(rewards.get_file_path(type), picture_holder_, 0, 0, PICTURE_SIZE)) {
        // "500 골드", spaced as the shop's gold lines are.
        const std::string what = logic::reward::reward_enum::TYPE_GOLD == type
                                     ? logic::game::UserCurrency::thousandsSeperate(prize->reward_count()) + " " +
                                           rewards.get_name(type)
                                     : rewards.get_name(type);
        txt_reward_->set_text(logic::lang::lang_format::fill(logic::lang::text_of(lang_enum::TXT_TICKET_SHOP_REWARD), {what}));
    }
    // Reached only with a prize from the table, whether or not its picture could be loaded.
    sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_LEVEL_UP);
    return true;
}

bool ticket_shop_reward::clear() {
    // Released before the holder that the picture was loaded into.
    picture_.clear();
    picture_holder_ = util::clear_sprite(picture_holder_);
    txt_reward_ = util::clear_text(txt_reward_);
    txt_confirm_ = util::clear_text(txt_confirm_);
    btn_confirm_ = util::clear_btn(btn_confirm_);
    // An index left here would let a later show without a number bring back the old prize.
    prize_index_.reset();
    return popup::clear();
}

}  // namespace ui::popups::ticket_shop_reward
