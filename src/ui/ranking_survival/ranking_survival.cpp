/*
 * Runs the strip from building to teardown. The contents are built once with the league tab lit
 * but no tab current; show then subscribes to the ranking events and selects the league tab, which
 * either brings up the connect panel or builds the list. Ranking events rebuild the list only for
 * the tab that is open. The fling flag kept here is read by the rows, which do not draw while it
 * is set, so it has to be dropped before a build or a redraw. Hiding undoes what show did, so that
 * the next show starts afresh.
 */
#include "ui/ranking_survival/ranking_survival.h"

#include "common_lib/file_loader/file_loader_one_by_one.h"
#include "logic/Session.h"
#include "logic/enums.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/survival/connect_manager.h"
#include "logic/survival/survival_ranking_manager.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_factory.h"
#include "ui/util/gpu/util.h"

namespace ui::ranking_survival {

namespace {
using logic::lang::lang_enum;
using logic::survival::connect_manager;
using ui::popup::gpu::popup_enums;
using ui::util::gpu::util;

constexpr double TAB_X = 14, TAB_Y = 10, TAB_GAP = 6;
// The list's 282 units with 10 above and 10 below make up the strip's height of 302.
constexpr double LIST_X = 70, LIST_Y = 10;
constexpr std::uint32_t CONNECT_TEXT_COLOR = 0xFFF4D6;
}  // namespace

ranking_survival::ranking_survival() : popup(false, true) {}

ranking_survival::~ranking_survival() = default;

void ranking_survival::install() {
    ui::popup::gpu::popup_factory::getInstance().add_kind<ranking_survival>(popup_enums::POPUP_RANKING_SURVIVAL);
}

void ranking_survival::init() {
    util::set_origin_scale3(this);
    make_atlas(ATLAS_FOLDER);
}

void ranking_survival::init_contents() {
    init_group();
    img_bg_ = util::init_img(group_, atlas_, "bg");
    if (img_bg_) util::set_big_scale(img_bg_.get());
    // Weak, because the popup holds the buttons and a strong pointer in their callbacks would keep
    // it alive in a circle.
    std::weak_ptr<ranking_survival> me = self<ranking_survival>();
    const auto tab = [&](const char* in_texture, std::int32_t in_label, std::uint32_t in_tab) {
        // Without an atlas the tab gets no texture; it still has its label.
        auto button = std::make_shared<tab_btn>(atlas_ ? atlas_->get_texture(in_texture) : nullptr,
                                                logic::lang::text_of(in_label), [me, in_tab] {
                                                    if (auto self = me.lock()) self->on_tab(in_tab);
                                                });
        group_->add_child(button);
        return button;
    };
    tab_league_ = tab("btn_league", lang_enum::TXT_SURVIVAL_LEAGUE3, TAB_LEAGUE);
    tab_league_->set_position(TAB_X, TAB_Y);
    // With a league button 100 high, the world tab stands at 10 + 100 + 6 = 116.
    tab_world_ = tab("btn_friend", lang_enum::TXT_WORLD_RANKING2, TAB_FRIEND);
    // Below the league tab's button; its check mark stands above it.
    tab_world_->set_position(TAB_X, TAB_Y + (tab_league_->btn() ? tab_league_->btn()->height() : tab_league_->height()) + TAB_GAP);
    // Only the look: current_tab_ stays TAB_NONE, so that show's set_tab is not turned away as a
    // repeat.
    tab_league_->select();
    tab_world_->unselect();
    connect_help_ = std::make_shared<connect_help>(atlas_ ? atlas_->get_texture("btn_connect") : nullptr);
    connect_help_->fit_into(rt::rect{LIST_X, LIST_Y, list::WIDTH, list::HEIGHT});
    if (connect_help_->desc()) connect_help_->desc()->set_color(CONNECT_TEXT_COLOR);
    connect_help_->hide();
    group_->add_child(connect_help_);
    auto box = std::make_shared<rt::container>();
    box->set_position(LIST_X, LIST_Y);
    util::init_drag_sheet(box, list::WIDTH, list::HEIGHT);
    // In the box's own coordinates, hence from 0, 0 and not from LIST_X, LIST_Y.
    box->set_clip_rect(rt::rect{0, 0, list::WIDTH, list::HEIGHT});
    group_->add_child(box);
    list_ = std::make_shared<list>(this, box);
    scroll_ = std::make_shared<ui::gpu::decorator::scrollv_decorator>(list_);
    complete_init();
}

// Centred across the screen, its bottom edge on the screen's.
void ranking_survival::complete_init() {
    popup::complete_init();
    if (group_) {
        // A scale of 0 counts as 1, since the screen size is divided by it below.
        const double scale_x = 0 != this->scale_x() ? this->scale_x() : 1;
        const double scale_y = 0 != this->scale_y() ? this->scale_y() : 1;
        // The group lies inside the scaled popup, so the screen is first turned into popup units.
        // On a screen 800 wide at scale 2, a group 300 wide stands at (400 - 300) / 2 = 50.
        group_->set_position((logic::enums::WIDTH / scale_x - group_width_) / 2,
                             logic::enums::HEIGHT / scale_y - group_height_);
    }
    // After the move, since the group's place has just changed.
    refresh_tween_pos();
}

bool ranking_survival::show(const rt::payload& in_obj) {
    if (!popup::show(in_obj)) return false;
    // A second show while open rebuilds nothing.
    if (is_showing_) return true;
    is_showing_ = true;
    std::weak_ptr<ranking_survival> me = self<ranking_survival>();
    auto& link = connect_manager::getInstance();
    // The handlers stay attached until detach_events drops the subscriptions, and they hold the
    // popup weakly like the tab callbacks.
    refresh_sub_ = link.on<connect_manager::refresh_event>([me](const connect_manager::refresh_event&) {
        if (auto self = me.lock(); self && TAB_LEAGUE == self->current_tab_) self->make_list(false);
    });
    // The world tab follows the world list's own event (the friend scores'
    // event says nothing about the world list).
    world_refresh_sub_ =
        link.on<connect_manager::refresh_world_list_event>([me](const connect_manager::refresh_world_list_event&) {
            if (auto self = me.lock(); self && TAB_FRIEND == self->current_tab_) self->make_list(true);
        });
    fling_sub_ = scroll_->add_listener(ui::gpu::decorator::scroll_decorator::EVENT_STRONG_AUTO_MOVE,
                                       [me](rt::event& in_event) {
                                           if (auto self = me.lock())
                                               self->on_strong_auto_move(in_event.data["is_start"].as_bool(),
                                                                         in_event.data["need_refresh"].as_bool());
                                       });
    // Before set_tab, which takes the scroll events off again when the player is not logged in.
    scroll_->add_event();
    set_tab(TAB_LEAGUE);
    return true;
}

// The click sound belongs here, so that selecting a tab from show stays silent.
void ranking_survival::on_tab(std::uint32_t in_tab) {
    sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_BUTTON);
    set_tab(in_tab);
}

void ranking_survival::set_tab(std::uint32_t in_tab) {
    // Selecting the open tab again rebuilds nothing; without a list, before the contents are built
    // or after clear, there is nothing to switch.
    if (in_tab == current_tab_ || !list_) return;
    current_tab_ = in_tab;
    if (TAB_LEAGUE == in_tab) {
        tab_league_->select();
        tab_world_->unselect();
    } else {
        tab_world_->select();
        tab_league_->unselect();
    }
    // The tab still changes while logged out; only the list gives way to the connect panel.
    if (!logic::Session::getInstance().did_login()) {
        scroll_->remove_event();
        list_->hide();
        connect_help_->show();
        return;
    }
    connect_help_->hide();
    make_list(TAB_FRIEND == in_tab);
}

void ranking_survival::make_list(bool in_is_world_tab) {
    // Ranking events come here without passing set_tab, so the login is checked again.
    if (!logic::Session::getInstance().did_login()) {
        list_->hide();
        return;
    }
    // Puts back the scroll events that a logged-out tab took off.
    scroll_->add_event();
    list_->show();
    // A fling still running would scroll the new rows, and with the flag left set they would
    // refuse to draw.
    scroll_->stop();
    is_strong_auto_move_ = false;
    ++make_count_;
    auto& rankings = logic::survival::survival_ranking_manager::getInstance();
    // Only the worn costume set of the player's rows changes here.
    rankings.update_my_info(0, false);
    // Kept by value: a list the answers replace meanwhile stays whole here.
    const std::vector<logic::score::ranking_info> rows =
        in_is_world_tab ? rankings.get_worlds_data() : rankings.get_all_data();
    list_->make(rows);
}

void ranking_survival::on_strong_auto_move(bool in_is_start, bool in_need_refresh) {
    // Set before the refresh below, because each row reads it: at a fling's end it is already
    // false and the rows draw.
    is_strong_auto_move_ = in_is_start;
    if (in_is_start) common_lib::file_loader::file_loader_one_by_one::getInstance().reset();
    if (in_need_refresh && list_) list_->refresh();
}

void ranking_survival::detach_events() {
    refresh_sub_.reset();
    world_refresh_sub_.reset();
    fling_sub_.reset();
    // No scroll_ yet when clear comes before the contents are built, and none after an earlier
    // clear.
    if (scroll_) scroll_->remove_event();
}

// The subscriptions and the tab are left alone here; onHide drops them.
bool ranking_survival::hide(bool in_use_tween) { return popup::hide(in_use_tween); }

// After the fade: the next show selects and rebuilds the league tab again.
void ranking_survival::onHide() {
    popup::onHide();
    detach_events();
    is_showing_ = false;
    is_strong_auto_move_ = false;
    current_tab_ = TAB_NONE;
}

bool ranking_survival::clear() {
    // First, so that no event can rebuild a list that is being taken down.
    detach_events();
    if (scroll_) scroll_->clear();
    // The decorator was made around the list, so it is let go before the list is cleared.
    scroll_.reset();
    if (list_) list_->clear();
    list_.reset();
    if (connect_help_) connect_help_->clear();
    connect_help_ = util::clear_sprite(connect_help_);
    if (tab_league_) tab_league_->clear();
    tab_league_ = util::clear_sprite(tab_league_);
    if (tab_world_) tab_world_->clear();
    tab_world_ = util::clear_sprite(tab_world_);
    current_tab_ = TAB_NONE;
    is_showing_ = false;
    is_strong_auto_move_ = false;
    // Last, after the parts that were added to the popup's group.
    return popup::clear();
}

}  // namespace ui::ranking_survival
