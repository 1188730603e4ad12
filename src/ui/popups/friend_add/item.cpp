#include "ui/popups/friend_add/item.h"

#include <string>

#include "common_lib/font/font_finder.h"
#include "logic/dress_room/full_set/full_set_manager.h"
#include "logic/friend/friend_connect_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/lang/lang_manager.h"
#include "logic/user/user_data.h"
#include "logic/util/util.h"
#include "logic/world/world_manager.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/common/common_popup.h"
#include "ui/popups/common/common_popup_btn_data.h"
#include "ui/popups/friend_add/layer_list.h"
#include "ui/tween/tween_button_manager.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::friend_add {

namespace {
using gpu_util = ui::util::gpu::util;
using logic::lang::lang_enum;
using logic::lang::text_of;
using ui::popup::gpu::popup_enums;

constexpr double PIC_X = 14, PIC_Y = 14, PIC_SIZE = 80;
constexpr double NAME_X = 108, NAME_Y = 12, NAME_WIDTH = 190, NAME_HEIGHT = 34, NAME_SIZE = 24;
constexpr double STAGE_X = 104, STAGE_Y = 54;
constexpr double STAGE_TEXT_WIDTH = 56, STAGE_TEXT_HEIGHT = 36, STAGE_SIZE = 22;
constexpr double WORLD_WIDTH = 130, WORLD_SIZE = 18;
constexpr double HOME_X = 308, HOME_Y = 24;
constexpr double ADD_X = 420, ADD_Y = 26;
constexpr std::uint32_t NAME_COLOR = 0x452A16;
constexpr std::uint32_t STAGE_COLOR = 0xFFFFFF;
constexpr std::uint32_t WORLD_COLOR = 0xFFF3C4;

void press(const std::shared_ptr<rt::display_object>& in_button) {
    if (in_button) ui::tween::tween_button_manager::getInstance().add(in_button);
    sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_BUTTON);
}
}  // namespace

void item::init() {
    if (layer_) return;
    layer_ = std::make_shared<rt::container>();
    const std::string font = common_lib::font::font_finder::getInstance().string_font_gpu();
    img_bg_ = gpu_util::init_img(layer_, atlas_, "list_item");
    pic_ = std::make_shared<ui::user_pic::user_pic>(false);
    pic_->set_position(PIC_X, PIC_Y);
    pic_->set_scale(PIC_SIZE / ui::user_pic::user_pic::PIC_SIZE);
    layer_->add_child(pic_);
    txt_name_ = gpu_util::init_text(layer_, NAME_X, NAME_Y, NAME_WIDTH, NAME_HEIGHT, NAME_SIZE, NAME_COLOR, font,
                                    rt::h_align::left, rt::v_align::center);
    img_stage_ = gpu_util::init_img(layer_, atlas_, "stage_info", STAGE_X, STAGE_Y);
    txt_stage_ = gpu_util::init_text(layer_, STAGE_X, STAGE_Y, STAGE_TEXT_WIDTH, STAGE_TEXT_HEIGHT, STAGE_SIZE,
                                     STAGE_COLOR, font, rt::h_align::center, rt::v_align::center);
    txt_world_ = gpu_util::init_text(layer_, STAGE_X + STAGE_TEXT_WIDTH, STAGE_Y, WORLD_WIDTH, STAGE_TEXT_HEIGHT,
                                     WORLD_SIZE, WORLD_COLOR, font, rt::h_align::left, rt::v_align::center);
    std::weak_ptr<item> me = weak_from_this();
    btn_home_ = gpu_util::init_btn_using_texture(
        layer_, gpu_util::common_texture("social/btn_home"), nullptr,
        [me](rt::event&) {
            if (auto self = me.lock()) self->on_home();
        },
        HOME_X, HOME_Y, true);
    btn_add_friend_ = gpu_util::init_btn_using_texture(
        layer_, gpu_util::common_texture("social/add_friend"), nullptr,
        [me](rt::event&) {
            if (auto self = me.lock()) self->on_add_friend();
        },
        ADD_X, ADD_Y, true);
}

bool item::set_info(const rt::payload& in_info) {
    if (rt::payload::kind::object != in_info.type()) return false;
    const auto record = in_info.as_object<found_user>();
    if (!record) return false;
    record_ = *record;
    init();
    if (btn_add_friend_) btn_add_friend_->set_enabled(true);
    refresh();
    return true;
}

// Rows are not drawn while the list flies on by itself; the list redraws
// them all once it stops.
bool item::refresh() {
    if (!layer_) return false;
    if (const auto owner = owner_.lock(); owner && owner->is_strong_auto_move()) return false;
    txt_name_->set_text(logic::util::util::set_reduce_str(record_.uid));
    txt_stage_->set_text(std::to_string(record_.stage_level));
    // A level no world holds keeps the world name drawn before.
    if (const auto* world = logic::world::world_manager::getInstance().get_world_data_using_stage_level(record_.stage_level))
        txt_world_->set_text(world->name());
    const auto face = logic::dress_room::full_set::full_set_manager::getInstance().get_face_texture(record_.full_set_index);
    if (!face || !pic_->set_pic_using_texture(face)) pic_->reset();
    if (btn_home_) btn_home_->set_visible(true);
    if (btn_add_friend_) btn_add_friend_->set_visible(true);
    return true;
}

void item::on_home() {
    press(btn_home_);
    auto& popups = ui::popup::gpu::popup_manager::getInstance();
    if (record_.uid == logic::user::user_data::getInstance().uid())
        popups.show(popup_enums::POPUP_DRESS_ROOM);
    else
        popups.show(popup_enums::POPUP_PROFILE, rt::payload(record_.uid));
}

// The question names the uid, as the player searched it. The button
// disables itself only once the request went out.
void item::on_add_friend() {
    press(btn_add_friend_);
    const std::string uid = record_.uid;
    std::weak_ptr<item> me = weak_from_this();
    using btn_data = ui::popups::common::common_popup_btn_data;
    using ui::popups::common::common_popup;
    ui::popup::gpu::popup_manager::getInstance().show_common_popup(
        logic::lang::lang_format::fill(text_of(lang_enum::TXT_FRIEND_REQUEST_SEND),
                                       {logic::util::util::set_reduce_str(uid)}),
        {std::make_shared<btn_data>(common_popup::BTN_CANCEL, nullptr),
         std::make_shared<btn_data>(common_popup::BTN_OK, [me, uid] {
             if (!logic::friend_::friend_connect_manager::getInstance().send_friend_request_add_req(uid)) return;
             auto self = me.lock();
             if (self && self->record_.uid == uid && self->btn_add_friend_) self->btn_add_friend_->set_enabled(false);
         })});
}

bool item::reset() {
    record_ = {};
    return list_item::reset();
}

bool item::clear() {
    img_bg_ = gpu_util::clear_img(img_bg_, false);
    img_stage_ = gpu_util::clear_img(img_stage_, false);
    if (pic_) {
        pic_->clear();
        pic_->remove_from_parent();
    }
    pic_.reset();
    for (auto* field : {&txt_name_, &txt_stage_, &txt_world_}) *field = gpu_util::clear_text(*field);
    btn_home_ = gpu_util::clear_btn(btn_home_);
    btn_add_friend_ = gpu_util::clear_btn(btn_add_friend_);
    return list_item::clear();
}

}  // namespace ui::popups::friend_add
