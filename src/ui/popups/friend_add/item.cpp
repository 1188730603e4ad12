/*
 * Draws one player of the add-friend list and keeps its views as the row passes from player to
 * player. set_info() checks the payload, stores the record, has init() build the views on first
 * use and lets refresh() copy the record into them. refresh() holds back while the owning panel
 * reports a strong automatic move, and a later refresh() then draws the stored record. Of this
 * class's own fields reset() drops just the record, while clear() takes the views apart.
 */
#include "ui/popups/friend_add/item.h"

#include <algorithm>
#include <string>

#include "common_lib/font/font_finder.h"
#include "logic/dress_room/full_set/full_set_manager.h"
#include "logic/util/util.h"
#include "logic/world/world_manager.h"
#include "ui/popups/friend_add/layer_list.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::friend_add {

namespace {
using gpu_util = ui::util::gpu::util;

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

}  // namespace

void item::init() {
    // set_info() calls this for every new player, so an existing layer means the views are built
    // and must not be added a second time.
    if (layer_) return;
    layer_ = std::make_shared<rt::container>();
    const std::string font = common_lib::font::font_finder::getInstance().string_font_gpu();
    img_bg_ = gpu_util::init_img(layer_, atlas_, "list_item");
    pic_ = std::make_shared<ui::user_pic::user_pic>(false);
    pic_->set_position(PIC_X, PIC_Y);
    // The divisor is user_pic's own PIC_SIZE, not the constant above, so the face comes out 80
    // units wide whatever size user_pic is laid out in.
    pic_->set_scale(PIC_SIZE / ui::user_pic::user_pic::PIC_SIZE);
    layer_->add_child(pic_);
    txt_name_ = gpu_util::init_text(layer_, NAME_X, NAME_Y, NAME_WIDTH, NAME_HEIGHT, NAME_SIZE, NAME_COLOR, font,
                                    rt::h_align::left, rt::v_align::center);
    img_stage_ = gpu_util::init_img(layer_, atlas_, "stage_info", STAGE_X, STAGE_Y);
    txt_stage_ = gpu_util::init_text(layer_, STAGE_X, STAGE_Y, STAGE_TEXT_WIDTH, STAGE_TEXT_HEIGHT, STAGE_SIZE,
                                     STAGE_COLOR, font, rt::h_align::center, rt::v_align::center);
    // The world name starts where the box of the stage number ends, at x 104 + 56 = 160, and
    // shares its y and height so both texts centre on one line.
    txt_world_ = gpu_util::init_text(layer_, STAGE_X + STAGE_TEXT_WIDTH, STAGE_Y, WORLD_WIDTH, STAGE_TEXT_HEIGHT,
                                     WORLD_SIZE, WORLD_COLOR, font, rt::h_align::left, rt::v_align::center);
    btn_home_ = std::make_shared<ui::ranking::btn_home>();
    btn_home_->set_position(HOME_X, HOME_Y);
    layer_->add_child(btn_home_);
    btn_add_friend_ = std::make_shared<ui::ranking::btn_add_friend>();
    btn_add_friend_->set_position(ADD_X, ADD_Y);
    layer_->add_child(btn_add_friend_);
}

bool item::set_info(const rt::payload& in_info) {
    if (rt::payload::kind::object != in_info.type()) return false;
    auto record = in_info.as_object<logic::stage_world_ranking::ranking_stage_info>();
    if (!record) return false;
    // Stored only after both checks, so a refused payload leaves the former player in place. It
    // must precede refresh(), which does nothing without a record.
    record_ = std::move(record);
    init();
    refresh();
    return true;
}

// Rows are not drawn while the list flies on by itself; the list redraws
// them all once it stops.
bool item::refresh() {
    if (!layer_ || !record_) return false;
    // A row whose panel is already gone draws normally. When drawing is held back here, set_info()
    // still returns true, since the record has been taken.
    if (const auto owner = owner_.lock(); owner && owner->is_strong_auto_move()) return false;
    txt_name_->set_text(logic::util::util::set_reduce_str(record_->uid()));
    txt_stage_->set_text(std::to_string(record_->stage_level()));
    // A level no world holds keeps the world name drawn before.
    const auto level = static_cast<std::uint32_t>(std::max(0, record_->stage_level()));
    // The level is raised to at least 0 before the cast, because -1 would turn into 4294967295 as
    // an unsigned number. The stage text above shows the level as it was received.
    if (const auto* world = logic::world::world_manager::getInstance().get_world_data_using_stage_level(level))
        txt_world_->set_text(world->name());
    const auto face = logic::dress_room::full_set::full_set_manager::getInstance().get_face_texture(record_->full_set_index());
    // A missing face or a texture the picture refuses resets the picture, so a reused row does not
    // go on showing the face of its former player.
    if (!face || !pic_->set_pic_using_texture(face)) pic_->reset();
    btn_home_->refresh(record_->uid());
    btn_home_->show();
    btn_add_friend_->refresh(record_->uid(), record_->name());
    btn_add_friend_->show();
    return true;
}

bool item::reset() {
    // The views stay built for the next player. Until set_info() brings one, refresh() returns
    // false at its first check.
    record_.reset();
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
    // The loop goes over the addresses of the members, so each member itself is overwritten with
    // what clear_text() returns.
    for (auto* field : {&txt_name_, &txt_stage_, &txt_world_}) *field = gpu_util::clear_text(*field);
    // Both buttons are cast to their common base so that one loop can detach them. A null button
    // stays null through the cast and is skipped.
    for (const auto& button : {std::static_pointer_cast<rt::container>(btn_home_),
                               std::static_pointer_cast<rt::container>(btn_add_friend_)})
        if (button) button->remove_from_parent();
    if (btn_home_) btn_home_->clear();
    if (btn_add_friend_) btn_add_friend_->clear();
    btn_home_.reset();
    btn_add_friend_.reset();
    // The base comes last, after the row has released what it had put under layer_.
    return list_item::clear();
}

}  // namespace ui::popups::friend_add
