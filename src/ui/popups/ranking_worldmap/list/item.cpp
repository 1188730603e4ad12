#include "ui/popups/ranking_worldmap/list/item.h"

#include <algorithm>
#include <initializer_list>

#include "common_lib/font/font_finder.h"
#include "logic/dress_room/full_set/full_set_manager.h"
#include "logic/friend/friend_manager.h"
#include "logic/game/UserCurrency.h"
#include "logic/user/user_data.h"
#include "logic/util/util.h"
#include "logic/world/world_manager.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::ranking_worldmap::list {

namespace {
using gpu_util = ui::util::gpu::util;

constexpr double RANK_X = 6;
constexpr double RANK_WIDTH = 66;
constexpr double RANK_SIZE = 34;
constexpr double FACE_X = 72;
constexpr double FACE_Y = 14;
constexpr double TEXT_X = 160;
constexpr double NAME_Y = 12;
constexpr double NAME_WIDTH = 170;
constexpr double LINE_HEIGHT = 38;
constexpr double NAME_SIZE = 26;
constexpr double SECOND_Y = 58;
constexpr double STAGE_SIZE = 22;
constexpr double WORLD_GAP = 6;
constexpr double WORLD_SIZE = 20;
constexpr double SCORE_SIZE = 28;
constexpr std::uint32_t RANK_COLOR = 0x8A5A36;
constexpr std::uint32_t NAME_COLOR = 0x4A2C1A;
constexpr std::uint32_t STAGE_COLOR = 0xFFFFFF;
constexpr std::uint32_t WORLD_COLOR = 0x8A5A36;
constexpr std::uint32_t SCORE_COLOR = 0xE8436B;
constexpr double BTN_SCALE = 0.7;
constexpr double BTN_GAP = 6;
constexpr double BTN_RIGHT_MARGIN = 12;
constexpr const char* TEXTURE_BG = "list_item";
constexpr const char* TEXTURE_BG_ME = "list_item_me";
constexpr const char* TEXTURE_STAGE = "stage_info";
}  // namespace

item::item(row_kind in_kind, std::shared_ptr<rt::texture_atlas> in_atlas, fling_fn in_is_strong_auto_move)
    : list_item(std::move(in_atlas)), kind_(in_kind), is_strong_auto_move_(std::move(in_is_strong_auto_move)) {}

void item::init() {
    if (layer_) return;
    layer_ = std::make_shared<rt::container>();
    img_bg_ = gpu_util::init_img(layer_, atlas_, TEXTURE_BG);
    init_buttons();
    const auto& fonts = common_lib::font::font_finder::getInstance();
    txt_rank_ = gpu_util::init_text(layer_, RANK_X, 0, RANK_WIDTH, HEIGHT, RANK_SIZE, RANK_COLOR, fonts.title_font_gpu(),
                                    rt::h_align::center, rt::v_align::center);
    // The row's own frame: the face sits on the row's background.
    pic_ = std::make_shared<ui::user_pic::user_pic>(false);
    pic_->set_position(FACE_X, FACE_Y);
    layer_->add_child(pic_);
    txt_name_ = gpu_util::init_text(layer_, TEXT_X, NAME_Y, NAME_WIDTH, LINE_HEIGHT, NAME_SIZE, NAME_COLOR,
                                    fonts.string_font_gpu(), rt::h_align::left, rt::v_align::center);
    if (is_stage()) {
        img_stage_ = gpu_util::init_img(layer_, atlas_, TEXTURE_STAGE, TEXT_X, SECOND_Y);
        const double stage_width = img_stage_ ? img_stage_->width() : LINE_HEIGHT * 2;
        const double stage_height = img_stage_ ? img_stage_->height() : LINE_HEIGHT;
        txt_stage_ = gpu_util::init_text(layer_, TEXT_X, SECOND_Y, stage_width, stage_height, STAGE_SIZE, STAGE_COLOR,
                                         fonts.title_font_gpu(), rt::h_align::center, rt::v_align::center);
        // The world's name runs up to the house button.
        const double world_x = TEXT_X + stage_width + WORLD_GAP;
        txt_world_ = gpu_util::init_text(layer_, world_x, SECOND_Y, btn_home_->x() - WORLD_GAP - world_x, stage_height,
                                         WORLD_SIZE, WORLD_COLOR, fonts.string_font_gpu(), rt::h_align::left,
                                         rt::v_align::center);
    } else {
        txt_score_ = gpu_util::init_text(layer_, TEXT_X, SECOND_Y - 4, NAME_WIDTH, LINE_HEIGHT, SCORE_SIZE, SCORE_COLOR,
                                         fonts.title_font_gpu(), rt::h_align::left, rt::v_align::center);
    }
}

// The heart and the add-friend button share the spot at the row's end, the
// house button stands before them.
void item::init_buttons() {
    btn_heart_ = std::make_shared<ui::ranking::btn_heart>();
    btn_add_friend_ = std::make_shared<ui::ranking::btn_add_friend>();
    btn_home_ = std::make_shared<ui::ranking::btn_home>();
    double right = WIDTH - BTN_RIGHT_MARGIN;
    for (const auto& button : std::initializer_list<std::shared_ptr<rt::container>>{btn_heart_, btn_add_friend_}) {
        button->set_scale(BTN_SCALE);
        button->set_position(right - button->width(), (HEIGHT - button->height()) / 2);
        button->set_visible(false);
        layer_->add_child(button);
    }
    right -= std::max(btn_heart_->width(), btn_add_friend_->width()) + BTN_GAP;
    btn_home_->set_scale(BTN_SCALE);
    btn_home_->set_position(right - btn_home_->width(), (HEIGHT - btn_home_->height()) / 2);
    btn_home_->set_visible(false);
    layer_->add_child(btn_home_);
}

void item::refresh_buttons() {
    btn_home_->refresh(info_.uid);
    btn_home_->show();
    // On an all-players row a stranger gets the add-friend button instead.
    const bool offers_heart =
        !is_all() || is_me() || logic::friend_::friend_manager::getInstance().get_friend(info_.uid) != nullptr;
    if (offers_heart) {
        btn_add_friend_->hide();
        btn_heart_->refresh(info_.uid);
        btn_heart_->show();
    } else {
        btn_heart_->hide();
        btn_add_friend_->refresh(info_.uid, info_.name);
        btn_add_friend_->show();
    }
}

bool item::set_info(const rt::payload& in_info) {
    auto info = in_info.as_object<row_info>();
    if (!info) return false;
    info_ = *info;
    has_info_ = true;
    return true;
}

bool item::is_me() const { return has_info_ && info_.uid == logic::user::user_data::getInstance().uid(); }

bool item::refresh() {
    if (!has_info_) return false;
    if (is_strong_auto_move_ && is_strong_auto_move_()) return false;
    init();
    txt_rank_->set_text(0 == info_.rank ? "-" : std::to_string(info_.rank));
    txt_name_->set_text(logic::util::util::set_reduce_str(info_.name));
    if (is_stage()) {
        txt_stage_->set_text(std::to_string(info_.stage_level));
        // A level no world holds keeps the name it had.
        if (const auto* world = logic::world::world_manager::getInstance().get_world_data_using_stage_level(info_.stage_level))
            txt_world_->set_text(world->name());
    } else {
        // The score as the server's unsigned 32-bit number; none for 0.
        const auto score = static_cast<std::uint32_t>(info_.score < 0 ? 0 : info_.score);
        txt_score_->set_text(0 == score ? "" : logic::game::UserCurrency::thousandsSeperate(score));
    }
    if (auto face = logic::dress_room::full_set::full_set_manager::getInstance().get_face_texture(info_.full_set_index))
        pic_->set_pic_using_texture(std::move(face));
    if (img_bg_ && atlas_) {
        if (auto texture = atlas_->get_texture(is_me() ? TEXTURE_BG_ME : TEXTURE_BG)) img_bg_->set_texture(texture);
    }
    refresh_buttons();
    return true;
}

bool item::clear() {
    img_bg_ = gpu_util::clear_img(img_bg_, false);
    img_stage_ = gpu_util::clear_img(img_stage_, false);
    txt_rank_ = gpu_util::clear_text(txt_rank_);
    txt_name_ = gpu_util::clear_text(txt_name_);
    txt_stage_ = gpu_util::clear_text(txt_stage_);
    txt_world_ = gpu_util::clear_text(txt_world_);
    txt_score_ = gpu_util::clear_text(txt_score_);
    if (pic_) pic_->clear();
    pic_ = gpu_util::clear_sprite(pic_);
    if (btn_home_) btn_home_->clear();
    btn_home_ = gpu_util::clear_sprite(btn_home_);
    if (btn_heart_) btn_heart_->clear();
    btn_heart_ = gpu_util::clear_sprite(btn_heart_);
    if (btn_add_friend_) btn_add_friend_->clear();
    btn_add_friend_ = gpu_util::clear_sprite(btn_add_friend_);
    has_info_ = false;
    is_strong_auto_move_ = nullptr;
    return list_item::clear();
}

}  // namespace ui::popups::ranking_worldmap::list
