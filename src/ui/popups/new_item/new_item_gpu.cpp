/*
 * Shows one reward and offers to confirm or share it. show() keeps the reward, fills in the text,
 * starts loading the picture and arranges the buttons; the picture arrives later through
 * on_picture(), which also starts its pulse. Both buttons end in hide(), and onHide() or
 * on_build_failed() raises the event that the run's end waits for, with one flag shared between
 * them so that it goes out once. clear() lets the parts go.
 */
#include "ui/popups/new_item/new_item_gpu.h"

#include <string>

#include "common_lib/file_loader/file_loader.h"
#include "common_lib/font/font_finder.h"
#include "logic/event/event_manager.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/item/item_enum.h"
#include "logic/item/item_info_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/lang/lang_manager.h"
#include "logic/message/connect_manager.h"
#include "logic/reward/reward_enum.h"
#include "logic/reward/reward_info_manager.h"
#include "logic/util/position.h"
#include "runtime/render/bitmap.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_factory.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::new_item {

namespace {

using logic::lang::lang_enum;
using logic::reward::reward_enum;
using ui::util::gpu::util;

// Stands in for the body's width only when the common atlas gives no card picture.
constexpr double WIDTH = 391;
constexpr double HEIGHT = 526;
constexpr double DECO_Y = -62;
constexpr double REWARD_Y = 112;
constexpr double TXT_BG_X = 28;
constexpr double TXT_BG_Y = 244;
constexpr double TXT_BG_HEIGHT = 150;
// Kept free on all four sides between the text and its background: with a body 391 wide the text
// gets 391 - 2 * (28 + 16) = 303 by 150 - 2 * 16 = 118.
constexpr double TXT_MARGIN = 16;
constexpr double BTN_Y = 420;
constexpr double BTN_GAP = 12;
// The picture swings between these two scales: at a size of 102 it runs from about 100 to about
// 105.
constexpr double PULSE_LOW = 0.98;
constexpr double PULSE_HIGH = 1.03;
constexpr double PULSE_HALF_PERIOD = 1;
constexpr std::uint32_t TEXT_COLOR = 0xFFFFFF;

std::string text(std::int32_t in_id) { return logic::lang::text_of(in_id); }

// The share line of each booster item; "" for the others.
std::string item_share_desc(std::int32_t in_item_index) {
    using logic::item::item_enum;
    // A negative index means the reward is no item; it is sorted out before the cast, which would
    // turn it into a huge unsigned number.
    if (in_item_index < 0) return "";
    switch (static_cast<std::uint32_t>(in_item_index)) {
        case item_enum::ITEM_THUNDER: return text(lang_enum::TXT_ITEM_SHARE_THUNDER);
        case item_enum::ITEM_TIME_STOP: return text(lang_enum::TXT_ITEM_SHARE_TIME_STOP);
        case item_enum::ITEM_MAGIC_DICE: return text(lang_enum::TXT_ITEM_SHARE_MAGIC_DICE);
        case item_enum::ITEM_FIREWORK: return text(lang_enum::TXT_ITEM_SHARE_FIREWORK);
        case item_enum::ITEM_BRIDGE: return text(lang_enum::TXT_ITEM_SHARE_BRIDGE);
        case item_enum::ITEM_TILE_MINUS: return text(lang_enum::TXT_ITEM_SHARE_TILE_MINUS);
        default: return "";
    }
}

// The rewards that arrive in the message box rather than on the spot.
bool arrives_as_message(std::uint32_t in_type) {
    switch (in_type) {
        case reward_enum::TYPE_GOLD:
        case reward_enum::TYPE_RUBY:
        case reward_enum::TYPE_HEART:
        case reward_enum::TYPE_PICK_CARD_NORMAL:
        case reward_enum::TYPE_PICK_CARD_RARE: return true;
        default: return false;
    }
}

}  // namespace

// Removal once hidden matters for the state below: hide_event_raised_ is not set back by clear(),
// so each reward needs a new popup to raise its event.
new_item_gpu::new_item_gpu() : popup(true, true, 1) { set_removed_when_hidden(); }

new_item_gpu::~new_item_gpu() = default;

void new_item_gpu::install() {
    ui::popup::gpu::popup_factory::getInstance().add_kind<new_item_gpu>(ui::popup::gpu::popup_enums::POPUP_NEW_ITEM);
}

void new_item_gpu::init() {
    show_loading_circle();
    util::set_origin_scale3(this);
    make_atlas(PATH);
}

// The parts are added from back to front: body, decoration, text background, text, then the
// buttons. Pictures may be missing and are checked for; show() uses the text field and the share
// button unchecked, so both have to be made here.
void new_item_gpu::init_contents() {
    init_group();
    img_bg_ = util::init_img_using_texture(group_, util::common_texture("card_back"));
    const double width = img_bg_ ? img_bg_->width() : WIDTH;
    img_deco_ = util::init_img(group_, atlas_, "deco");
    if (img_deco_) img_deco_->set_position((width - img_deco_->width()) / 2, DECO_Y);
    if (auto bg = atlas_ ? atlas_->get_texture("txt_bg") : nullptr)
        img_txt_bg_ = util::init_scale9_img(group_, bg, TXT_BG_X, TXT_BG_Y, width - 2 * TXT_BG_X, TXT_BG_HEIGHT, 22,
                                            22, bg->width() - 22, bg->height() - 22);
    txt_desc_ = util::init_text(group_, TXT_BG_X + TXT_MARGIN, TXT_BG_Y + TXT_MARGIN,
                                width - 2 * (TXT_BG_X + TXT_MARGIN), TXT_BG_HEIGHT - 2 * TXT_MARGIN, 27, TEXT_COLOR,
                                common_lib::font::font_finder::getInstance().title_font_gpu(), rt::h_align::center,
                                rt::v_align::center);

    // The buttons belong to the popup and hold these callbacks, so a shared pointer in them would
    // be a cycle that keeps the popup alive for good.
    std::weak_ptr<new_item_gpu> me = self<new_item_gpu>();
    if (auto texture = util::common_texture("btn/btn_type5")) {
        btn_confirm_ = util::init_text_btn(
            group_, texture,
            [me](rt::event&) {
                if (auto popup = me.lock()) popup->onClickConfirm();
            },
            text(lang_enum::TXT_CONFIRM2), 0, BTN_Y, 0, 0, texture->width(), texture->height() - 6, 30, TEXT_COLOR);
        if (btn_confirm_) {
            // The device's back button is given the confirm button, so going back takes the same
            // path as confirming.
            btn_confirm_->set_v_align(rt::v_align::center);
            set_back_button(btn_confirm_->btn());
        }
    }
    btn_share_ = std::make_shared<levelup::share_btn>([me] {
        if (auto popup = me.lock()) popup->onClickShare();
    });
    btn_share_->set_position(0, BTN_Y);
    // Hidden until show() knows whether the reward is an item.
    btn_share_->hide();
    group_->add_child(btn_share_);
    // Comes last, because a show that waited for the build relies on every part made above.
    complete_init();
}

std::string new_item_gpu::description_of(const logic::reward::reward_data& in_reward) {
    const std::string count = std::to_string(in_reward.count());
    auto with_count = [&](std::int32_t in_id) { return logic::lang::lang_format::fill(text(in_id), {count}); };
    const std::uint32_t type = in_reward.type();
    // Items are handled first and share one sentence with the name and the count; the switch below
    // only sees types that have no item index. A type found in neither gives an empty line.
    if (reward_enum::convert_to_item_index(type) >= 0)
        return logic::lang::lang_format::fill(
            text(lang_enum::TXT_NEW_GIFT_DESC),
            {logic::reward::reward_info_manager::getInstance().get_name(type), count});
    switch (type) {
        case reward_enum::TYPE_GOLD: return with_count(lang_enum::TXT_GET_REWARD_GOLD);
        case reward_enum::TYPE_RUBY: return with_count(lang_enum::TXT_GET_REWARD_RUBY);
        case reward_enum::TYPE_HEART: return with_count(lang_enum::TXT_GET_REWARD_HEART);
        case reward_enum::TYPE_PICK_CARD_NORMAL: return with_count(lang_enum::TXT_GET_REWARD_PICK_CARD_NORMAL);
        case reward_enum::TYPE_ADD_CARD_SLOT: return text(lang_enum::TXT_GET_REWARD_ADD_CARD_SLOT);
        case reward_enum::TYPE_PICK_CARD_RARE: return with_count(lang_enum::TXT_GET_REWARD_PICK_CARD_RARE);
        default: return "";
    }
}

std::string new_item_gpu::share_text_of(std::int32_t in_item_index, std::uint32_t in_count) {
    // The three pieces are joined before filling, so one argument list serves them all and a
    // placeholder may stand in any piece. The order of the arguments is fixed: name, count, the
    // item's own share line.
    const std::string joined =
        text(lang_enum::TXT_SHARE_FIRST) + text(lang_enum::TXT_ITEM_SHARE) + text(lang_enum::TXT_SHARE_END);
    const std::string name =
        in_item_index < 0 ? "" : logic::item::item_info_manager::getInstance().get_name(static_cast<std::uint32_t>(in_item_index));
    return logic::lang::lang_format::fill(joined, {name, std::to_string(in_count), item_share_desc(in_item_index)});
}

bool new_item_gpu::show(const rt::payload& in_obj) {
    // Kept before the base show, which returns false while the popup is still building. A later
    // call whose payload holds no reward leaves the one kept here in place.
    if (auto reward = in_obj.as_object<logic::reward::reward_data>()) reward_data_ = reward;
    if (!popup::show(in_obj)) return false;
    // Checked only after the base show has succeeded, so there is an open popup for hide() to
    // close.
    if (!reward_data_) {
        hide(false);
        return false;
    }
    const std::uint32_t type = reward_data_->type();
    item_index_ = reward_enum::convert_to_item_index(type);
    txt_desc_->set_text(description_of(*reward_data_));
    load_reward_picture(type);
    // Only the buttons close it.
    remove_click_event();

    const double width = group_width_;
    const double btn_width = btn_confirm_ ? btn_confirm_->width() : 0;
    if (item_index_ >= 0) {
        // Both buttons are centred as one block. With a group 391 wide and two buttons of 150, the
        // block is 150 + 12 + 150 = 312, so confirm starts at 39.5 and share at 201.5.
        const double both = btn_width + BTN_GAP + btn_share_->width();
        const double left = (width - both) / 2;
        if (btn_confirm_) btn_confirm_->set_x(left);
        btn_share_->set_x(left + btn_width + BTN_GAP);
        btn_share_->show();
        // The item won is ready for the next run, whether shared or not.
        logic::item::item_info_manager::getInstance().set_use_state(static_cast<std::uint32_t>(item_index_), 0);
    } else {
        // Alone, the confirm button takes the middle: 150 wide in 391 gives x = 120.5.
        if (btn_confirm_) btn_confirm_->set_x((width - btn_width) / 2);
        btn_share_->hide();
    }
    // The server has put the reward in the box: its list is asked for again
    // (nothing is sent offline, where the device already holds it).
    if (arrives_as_message(type)) logic::message::connect_manager::getInstance().send_get_message_req();
    sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_LEVEL_UP);
    return true;
}

void new_item_gpu::load_reward_picture(std::uint32_t in_type) {
    // Remembered so that on_picture() can tell the awaited picture from another. A reward without
    // a picture leaves the path empty and the popup shows its text only.
    wanted_picture_ = logic::reward::reward_info_manager::getInstance().get_file_path(in_type);
    if (wanted_picture_.empty()) return;
    std::weak_ptr<new_item_gpu> me = self<new_item_gpu>();
    common_lib::file_loader::file_loader::getInstance().load_img(
        wanted_picture_,
        [me](const std::string& in_url, const rt::bitmap& in_bitmap) {
            if (auto popup = me.lock()) popup->on_picture(in_url, in_bitmap);
        },
        true);
}

void new_item_gpu::on_picture(const std::string& in_url, const rt::bitmap& in_bitmap) {
    // A load can end after clear(), which empties wanted_picture_ and so makes the late address
    // differ. An empty bitmap is passed over too, leaving the popup without a picture.
    if (in_url != wanted_picture_ || !group_ || 0 == in_bitmap.width() || 0 == in_bitmap.height()) return;
    // The first picture stays; a second delivery would otherwise add another holder and tween.
    if (img_reward_) return;
    // The picture is sized inside a holder at scale 1, which is what pulses.
    reward_holder_ = std::make_shared<rt::container>();
    reward_holder_->set_touchable(false);
    img_reward_ = util::init_img_using_texture(reward_holder_, rt::texture::from_bitmap(in_bitmap));
    if (!img_reward_) return;
    img_reward_->set_width(REWARD_SIZE);
    img_reward_->set_height(REWARD_SIZE);
    // Centred from the fixed size, not the bitmap's own: (391 - 102) / 2 = 144.5 in a group 391
    // wide.
    const double x = (group_width_ - REWARD_SIZE) / 2;
    reward_holder_->set_position(x, REWARD_Y);
    group_->add_child(reward_holder_);
    // The tween is given the same x and y as the holder, so these must change together if the
    // picture is moved.
    reward_tween_ = std::make_unique<ui::tween::tween_scale_repeat>(reward_holder_, PULSE_LOW, PULSE_HIGH,
                                                                    PULSE_HALF_PERIOD, x, REWARD_Y);
    reward_tween_->start_up();
}

void new_item_gpu::onClickConfirm() {
    // Asked before anything else, here and in onClickShare(), so a refused press neither animates
    // a button nor hides the popup again.
    if (!act_once()) return;
    press(btn_confirm_);
    hide();
}

void new_item_gpu::onClickShare() {
    if (!act_once()) return;
    press(btn_share_ ? btn_share_->btn() : nullptr);
    // Runs before hide(), since it reads the group's place and size and the reward, all of which
    // must still be there.
    share();
    hide();
}

void new_item_gpu::share() {
    // The corner is taken in root coordinates, while the width and height are the group's own;
    // together they mark out the panel for the share menu.
    logic::util::position corner;
    util::get_root_pos(group_.get(), corner);
    // No picture address: the share menu takes a screenshot of the panel.
    logic::event::event_manager::getInstance().share(share_text_of(item_index_, reward_data_ ? reward_data_->count() : 0),
                                                     "", corner.x, corner.y, group_width_, group_height_);
}

void new_item_gpu::stop_pulse() {
    // There is no tween until the picture has arrived. Both onHide() and clear() come through
    // here, so stopping has to work more than once.
    if (reward_tween_) reward_tween_->stop(true);
}

void new_item_gpu::onHide() {
    // Holds the popup through this call: a listener to the event, or the base's onHide(), may drop
    // the last other reference to it.
    auto keep = self<new_item_gpu>();
    set_visible(false);
    stop_pulse();
    if (!hide_event_raised_) {
        // Set before the event goes out, so a listener that leads back here does not raise it a
        // second time.
        hide_event_raised_ = true;
        logic::game::game_bus::dispatch_event(logic::game::game_enum::EVENT_HIDE_NEW_ITEM_POPUP);
    }
    popup::onHide();
}

void new_item_gpu::on_build_failed() {
    // The run's end waits for the popup to go, built or not.
    if (!hide_event_raised_) {
        hide_event_raised_ = true;
        logic::game::game_bus::dispatch_event(logic::game::game_enum::EVENT_HIDE_NEW_ITEM_POPUP);
    }
    // The base comes after the event here, as in onHide(), so listeners hear of it before the base
    // does its own part.
    popup::on_build_failed();
}

bool new_item_gpu::clear() {
    // The tween is stopped and released before the holder it scales is cleared.
    stop_pulse();
    if (reward_tween_) reward_tween_->clear();
    reward_tween_.reset();
    // This texture was made from the loaded bitmap for this popup alone, so it is cleared without
    // the false that leaves the atlas pictures below with their atlas.
    img_reward_ = util::clear_img(img_reward_);
    reward_holder_ = util::clear_sprite(reward_holder_);
    img_deco_ = util::clear_img(img_deco_, false);
    img_txt_bg_ = util::clear_scale9_img(img_txt_bg_, false);
    txt_desc_ = util::clear_text(txt_desc_);
    btn_confirm_ = util::clear_text_btn(btn_confirm_);
    // The share button lets its own contents go before it is taken off the group.
    if (btn_share_) btn_share_->clear();
    btn_share_ = util::clear_sprite(btn_share_);
    reward_data_.reset();
    item_index_ = -1;
    wanted_picture_.clear();
    // The body is the shared common atlas's picture: it stays with the atlas.
    img_bg_ = util::clear_img(img_bg_, false);
    // The base is cleared last, after the parts that sit in its group.
    return popup::clear();
}

}  // namespace ui::popups::new_item
