/*
 * Shows the achievements in two tabs, daily and all, over one scrolling list, and hides the world
 * map objects while it is up. init() asks for the atlas and init_contents() builds the controls
 * from it; show() then subscribes to the scroller and to both reward managers. Tab presses and
 * taken rewards all end in refresh(), which sets the tabs and the badge and rebuilds the list.
 * hide() and clear() both undo the subscriptions and the world map change, guarded by flags so
 * that neither is undone twice.
 */
#include "ui/popups/achievement/achievement.h"

#include <string>

#include "common_lib/font/font_finder.h"
#include "logic/achievement/achievement_info_manager.h"
#include "logic/achievement/achievement_manager.h"
#include "logic/achievement_daily/achievement_daily_info_manager.h"
#include "logic/achievement_daily/achievement_daily_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/world/world_manager.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_factory.h"
#include "ui/popups/achievement_alarm/achievement_alarm.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::achievement {

namespace {
using gpu_util = ui::util::gpu::util;
using logic::lang::lang_enum;
using logic::lang::text_of;

constexpr double TITLE_Y = 22, TITLE_HEIGHT = 64;
constexpr double TAB_Y = 100, TAB_GAP = 16;
constexpr double LIST_BG_Y = 168;
constexpr double LIST_PAD = 8;
constexpr double CLOSE_MARGIN = 8;
}  // namespace

achievement::achievement() : popup(true, true, 0.5) { set_removed_when_hidden(); }

achievement::~achievement() = default;

void achievement::install() {
    auto& factory = ui::popup::gpu::popup_factory::getInstance();
    factory.add_kind<achievement>(ui::popup::gpu::popup_enums::POPUP_ACHIEVEMENT);
    factory.add_kind<ui::popups::achievement_alarm::achievement_alarm>(
        ui::popup::gpu::popup_enums::POPUP_ACHIEVEMENT_ALARM);
}

// Only the atlas is requested here; whatever is cut from it waits for init_contents().
void achievement::init() {
    show_loading_circle();
    gpu_util::set_origin_scale3(this);
    make_atlas(PATH);
}

void achievement::init_contents() {
    init_group();
    img_bg_ = gpu_util::init_img(group_, atlas_, "bg");
    // Without the background image the layout falls back to a width of 600, so everything placed
    // relative to width still gets a sensible position.
    const double width = img_bg_ ? img_bg_->width() : 600;
    const auto& fonts = common_lib::font::font_finder::getInstance();
    txt_title_ = gpu_util::init_text(group_, 0, TITLE_Y, width, TITLE_HEIGHT, 36, 0x6B4226, fonts.title_font_gpu(),
                                     rt::h_align::center, rt::v_align::center);
    txt_title_->set_text(text_of(lang_enum::TXT_ACHIEVEMENT));
    img_title_ = gpu_util::init_img(group_, atlas_, "achievement");
    if (img_title_) img_title_->set_position(width / 2 - 140, TITLE_Y - 4);
    // The popup owns the buttons and the list, and their callbacks refer back to it. A strong
    // pointer there would form a cycle and the popup would never be freed.
    std::weak_ptr<achievement> me = self<achievement>();
    for (int tab : {TAB_DAILY, TAB_ALL}) {
        auto button = std::make_shared<tab_btn>(atlas_, [me, tab](rt::event&) {
            if (auto popup = me.lock()) popup->select_tab(tab);
        });
        if (TAB_DAILY == tab) button->set_type_daily();
        else button->set_type_all();
        tabs_[static_cast<std::size_t>(tab)] = button;
        group_->add_child(button);
    }
    const double tab_width = tabs_[0]->width();
    // The pair is centred with half the gap on each side. With a width of 600 and tabs 180 wide,
    // the daily tab runs from 112 to 292 and the other starts at 308, 16 apart.
    tabs_[TAB_DAILY]->set_position(width / 2 - tab_width - TAB_GAP / 2, TAB_Y);
    tabs_[TAB_ALL]->set_position(width / 2 + TAB_GAP / 2, TAB_Y);
    img_list_bg_ = gpu_util::init_img(group_, atlas_, "common_bg");
    if (img_list_bg_) img_list_bg_->set_position((width - img_list_bg_->width()) / 2, LIST_BG_Y);
    btn_close_ = gpu_util::init_btn_using_texture(
        group_, gpu_util::common_texture("btn/btn_close"), nullptr,
        [me](rt::event&) {
            if (auto popup = me.lock()) popup->close_by(popup->btn_close_);
        },
        0, 0, true);
    if (btn_close_) btn_close_->set_position(width - btn_close_->width() - CLOSE_MARGIN, CLOSE_MARGIN);
    set_back_button(btn_close_);
    list_box_ = std::make_shared<rt::container>();
    list_box_->set_position((width - LIST_WIDTH) / 2, LIST_BG_Y + LIST_PAD);
    gpu_util::init_drag_sheet(list_box_, LIST_WIDTH, LIST_HEIGHT);
    // Rows scrolled beyond the list's window are cut off here instead of being drawn over the tabs
    // and the frame.
    list_box_->set_clip_rect(rt::rect{0, 0, LIST_WIDTH, LIST_HEIGHT});
    group_->add_child(list_box_);
    // The list gets a question to ask rather than a value, so it sees the fling state of the
    // moment. A popup that is already gone answers false.
    list_ = std::make_shared<achievement_list>(list_box_, [me] {
        auto popup = me.lock();
        return popup && popup->is_strong_auto_move();
    });
    scroll_ = std::make_shared<ui::gpu::decorator::scrollv_decorator>(list_);
    complete_init();
    // A refresh() that came before the tabs existed returned without making a list, so it is made
    // here as well.
    make_list();
}

bool achievement::show(const rt::payload& in_obj) {
    // If the base refuses, nothing has been subscribed or hidden yet and there is nothing to undo.
    if (!popup::show(in_obj)) return false;
    add_events();
    refresh();
    // The flag records that this popup hid the world map: a second show() does not hide it again,
    // and hide() and clear() bring it back only if it was hidden from here.
    if (!did_hide_worldmap_) {
        logic::world::world_manager::getInstance().hide_worldmap_obj();
        did_hide_worldmap_ = true;
    }
    return true;
}

void achievement::add_events() {
    // show() may run again while the popup is already up; the flag keeps the listeners from being
    // added twice.
    if (did_add_events_) return;
    did_add_events_ = true;
    std::weak_ptr<achievement> me = self<achievement>();
    if (scroll_) {
        scroll_->add_event();
        fling_sub_ = scroll_->add_listener(ui::gpu::decorator::scroll_decorator::EVENT_STRONG_AUTO_MOVE,
                                           [me](rt::event& in_event) {
                                               if (auto popup = me.lock())
                                                   popup->on_strong_auto_move(in_event.data["is_start"].as_bool(),
                                                                              in_event.data["need_refresh"].as_bool());
                                           });
    }
    using logic::achievement::achievement_manager;
    using logic::achievement_daily::achievement_daily_manager;
    // Both managers matter whichever tab is open: one feeds the visible list, the other the badge
    // on the closed tab.
    take_sub_ = achievement_manager::getInstance().on<achievement_manager::take_reward_event>(
        [me](const achievement_manager::take_reward_event&) {
            if (auto popup = me.lock()) popup->refresh();
        });
    daily_take_sub_ = achievement_daily_manager::getInstance().on<achievement_daily_manager::take_reward_event>(
        [me](const achievement_daily_manager::take_reward_event&) {
            if (auto popup = me.lock()) popup->refresh();
        });
}

// Runs from hide() and again from clear(), so it must bear being repeated: the scroller is checked
// for null and an empty subscription can be reset again. Dropping the flag lets the next show()
// subscribe anew.
void achievement::remove_events() {
    did_add_events_ = false;
    if (scroll_) {
        scroll_->stop();
        scroll_->remove_event();
    }
    fling_sub_.reset();
    take_sub_.reset();
    daily_take_sub_.reset();
}

void achievement::on_strong_auto_move(bool in_is_start, bool in_need_refresh) {
    // The new state is stored before the refresh, because the list reads it through the callback
    // it was given and would otherwise see the old one.
    is_strong_auto_move_ = in_is_start;
    if (in_need_refresh && list_) list_->refresh();
}

void achievement::select_tab(int in_tab) {
    // in_tab must be one of the two tab constants: it indexes the array before refresh() checks
    // its range.
    const auto& tab = tabs_[static_cast<std::size_t>(in_tab)];
    press(tab ? tab->button() : nullptr);
    current_tab_ = in_tab;
    refresh();
}

bool achievement::refresh() {
    if (TAB_DAILY != current_tab_ && TAB_ALL != current_tab_) return false;
    if (!tabs_[0] || !tabs_[1]) return false;
    // The badge belongs to the tab that is not open. With the daily tab selected and three rewards
    // waiting among all achievements, the other tab shows "3"; with none waiting its badge is
    // hidden.
    const int other = TAB_DAILY == current_tab_ ? TAB_ALL : TAB_DAILY;
    tabs_[static_cast<std::size_t>(current_tab_)]->select();
    const auto& badge_tab = tabs_[static_cast<std::size_t>(other)];
    badge_tab->unselect();
    const std::uint32_t waiting =
        TAB_ALL == other
            ? logic::achievement::achievement_info_manager::getInstance().complete_and_not_receive_reward_count()
            : logic::achievement_daily::achievement_daily_info_manager::getInstance()
                  .complete_and_not_receive_reward_count();
    if (0 == waiting) {
        badge_tab->hide_alarm();
    } else {
        badge_tab->set_alarm(std::to_string(waiting));
        badge_tab->show_alarm();
    }
    // The result is that of the list, so false can also mean that the tabs were updated but no
    // list exists.
    return make_list();
}

bool achievement::make_list() {
    if (!list_) return false;
    return list_->make(atlas_, current_tab_);
}

bool achievement::hide(bool in_use_tween) {
    // A refused hide leaves the listeners and the world map as they are, since the popup has not
    // gone away.
    if (!popup::hide(in_use_tween)) return false;
    remove_events();
    if (did_hide_worldmap_) {
        logic::world::world_manager::getInstance().show_worldmap_obj();
        did_hide_worldmap_ = false;
    }
    return true;
}

bool achievement::clear() {
    remove_events();
    // clear() can come without a hide() before it, and the world map would then stay hidden. After
    // a hide() the flag is already false and this does nothing.
    if (did_hide_worldmap_) {
        logic::world::world_manager::getInstance().show_worldmap_obj();
        did_hide_worldmap_ = false;
    }
    // The scroller wraps the list, so it is cleared and dropped before the list it works on.
    if (scroll_) scroll_->clear();
    scroll_.reset();
    if (list_) list_->clear();
    list_.reset();
    list_box_.reset();
    for (auto& tab : tabs_) {
        // The tabs are null if the contents were never built.
        if (tab) tab->clear();
        tab.reset();
    }
    btn_close_ = gpu_util::clear_btn(btn_close_);
    txt_title_ = gpu_util::clear_text(txt_title_);
    img_title_ = gpu_util::clear_img(img_title_, false);
    img_list_bg_ = gpu_util::clear_img(img_list_bg_, false);
    return popup::clear();
}

}  // namespace ui::popups::achievement
