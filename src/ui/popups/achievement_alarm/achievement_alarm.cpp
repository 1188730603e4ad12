/*
 * Shows one achievement's progress and keeps the world map hidden meanwhile. The init step asks
 * for the atlas, init_contents builds the empty texts, gauge and reward row, and show stores the
 * index and has set_info fill them from the progress record and the table row. Since set_info uses
 * those parts without testing them, it must not run before init_contents. The flag
 * did_hide_worldmap_ pairs each hiding of the map with one showing, whichever of onHide and clear
 * comes first.
 */
#include "ui/popups/achievement_alarm/achievement_alarm.h"

#include "common_lib/font/font_finder.h"
#include "logic/achievement/achievement_enum.h"
#include "logic/achievement/achievement_info_manager.h"
#include "logic/achievement/achievement_manager.h"
#include "logic/achievement/local_data.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/world/world_manager.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::achievement_alarm {

namespace {
using logic::lang::lang_enum;
using logic::lang::text_of;
using ui::util::gpu::util;

constexpr double TITLE_Y = 34, TITLE_HEIGHT = 46;
constexpr double DESC_Y = 86, DESC_HEIGHT = 40;
constexpr double GAUGE_Y = 146;
constexpr double REWARD_Y = 238;
constexpr double BUTTON_Y = 318;
}  // namespace

achievement_alarm::achievement_alarm() : popup(true, true, 0.5) { set_removed_when_hidden(); }

achievement_alarm::~achievement_alarm() = default;

void achievement_alarm::init() {
    show_loading_circle();
    util::set_origin_scale3(this);
    make_atlas(PATH);
}

void achievement_alarm::init_contents() {
    init_group();
    img_deco_ = util::init_img_using_texture(group_, util::common_texture("etc/roni"));
    img_bg_ = util::init_img(group_, atlas_, "bg");
    // The parts below are laid out on the background's width; without the picture 520 is used,
    // which makes the title and description 460 wide.
    const double width = img_bg_ ? img_bg_->width() : 520;
    if (img_deco_) img_deco_->set_position(-img_deco_->width() / 3, -img_deco_->height() / 2);
    const auto& fonts = common_lib::font::font_finder::getInstance();
    txt_title_ = util::init_text(group_, 30, TITLE_Y, width - 60, TITLE_HEIGHT, 32, 0x6B4226, fonts.title_font_gpu(),
                                 rt::h_align::center, rt::v_align::center);
    txt_desc_ = util::init_text(group_, 30, DESC_Y, width - 60, DESC_HEIGHT, 24, 0x8A5A36, fonts.string_font_gpu(),
                                rt::h_align::center, rt::v_align::center);
    gauge_ = std::make_shared<gauge>(atlas_);
    // Centred by the gauge's own width, so the gauge has to be built first: 400 wide on 520, it
    // starts at x 60.
    gauge_->set_position((width - gauge_->width()) / 2, GAUGE_Y);
    group_->add_child(gauge_);
    reward_ = std::make_shared<reward>();
    reward_->set_position(60, REWARD_Y);
    group_->add_child(reward_);
    // The popup holds the button and the button holds its handler, so a shared pointer captured
    // here would keep the popup alive through itself.
    std::weak_ptr<achievement_alarm> me = self<achievement_alarm>();
    if (atlas_)
        if (auto texture = atlas_->get_texture("btn"))
            btn_confirm_ = util::init_text_btn(
                group_, texture,
                [me](rt::event&) {
                    auto popup = me.lock();
                    if (!popup || !popup->act_once()) return;
                    press(popup->btn_confirm_);
                    popup->hide();
                },
                text_of(lang_enum::TXT_CONFIRM), (width - texture->width()) / 2, BUTTON_Y, 0, 0, texture->width(),
                texture->height() - 6, 30, 0xFFFFFF);
    if (btn_confirm_) {
        btn_confirm_->set_v_align(rt::v_align::center);
        set_back_button(btn_confirm_->btn());
    }
    complete_init();
}

bool achievement_alarm::show(const rt::payload& in_obj) {
    // A null argument keeps the index stored before; at first that is -1, which set_info rejects.
    if (!in_obj.is_null()) achievement_index_ = in_obj.as_int(-1);
    if (!popup::show(in_obj)) return false;
    // Filled before the map is touched: when this fails, did_hide_worldmap_ has not been set by
    // this call, so closing does not bring back a map this popup never hid.
    if (!set_info()) {
        hide(false);
        return false;
    }
    // Showing the popup again while the map is hidden does not hide it twice, so a single
    // show_worldmap_obj is enough later.
    if (!did_hide_worldmap_) {
        logic::world::world_manager::getInstance().hide_worldmap_obj();
        did_hide_worldmap_ = true;
    }
    return true;
}

// The level in hand, or the last one once every level is done.
bool achievement_alarm::set_info() {
    using logic::achievement::achievement_enum;
    if (achievement_index_ < 0) return false;
    const auto index = static_cast<std::int32_t>(achievement_index_);
    const auto* info = logic::achievement::achievement_info_manager::getInstance().get_info(index);
    const auto* row = logic::achievement::local_data::getInstance().get_data_using_index(index);
    // An empty level list has to stop here, since the last index worked out below would be 0 - 1.
    if (!info || !row || 0 == row->detail_vec_length()) return false;
    // LEVEL_COMPLETE_ALL is a marker, not an index, so it becomes the last entry: 4 in a row of 5
    // levels.
    const std::int32_t level = achievement_enum::LEVEL_COMPLETE_ALL == info->level()
                                   ? static_cast<std::int32_t>(row->detail_vec_length()) - 1
                                   : info->level();
    const auto* detail = row->get_detail_data(level);
    if (!detail) return false;
    // Every lookup is done before the first text changes, so a false return leaves the display as
    // it was.
    txt_title_->set_text(row->name());
    txt_desc_->set_text(
        logic::achievement::achievement_manager::str_condition(detail->condition_index(), detail->condition_value()));
    gauge_->set_info(info);
    // The result is not used: a number of rewards other than 1 or 2 leaves the label alone, and
    // the popup still opens.
    reward_->set_info(&detail->reward_vec());
    return true;
}

void achievement_alarm::onHide() {
    popup::onHide();
    if (did_hide_worldmap_) {
        logic::world::world_manager::getInstance().show_worldmap_obj();
        did_hide_worldmap_ = false;
    }
}

bool achievement_alarm::clear() {
    // Covers a clear that comes without onHide; after onHide the flag is already false and the map
    // is left alone.
    if (did_hide_worldmap_) {
        logic::world::world_manager::getInstance().show_worldmap_obj();
        did_hide_worldmap_ = false;
    }
    if (reward_) reward_->clear();
    reward_ = nullptr;
    gauge_ = nullptr;
    txt_title_ = util::clear_text(txt_title_);
    txt_desc_ = util::clear_text(txt_desc_);
    btn_confirm_ = util::clear_text_btn(btn_confirm_);
    img_deco_ = util::clear_img(img_deco_, false);
    return popup::clear();
}

}  // namespace ui::popups::achievement_alarm
