/*
 * Builds the strip's parts once and then decides, on each fill, which of them the player sees.
 * init starts the atlas and init_contents creates the title, message, connect panel and scrolling
 * list from it, ending in complete_init. show stores the arguments, attaches the listeners and
 * calls fill, which settles on a stage and shows the connect panel, a message or the cards, or
 * else requests the scores. A later score refresh runs fill again through the listener, so a
 * request needs no callback of its own. hide and clear detach the listeners before anything else.
 */
#include "ui/ranking/ranking.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common_lib/font/font_finder.h"
#include "logic/Session.h"
#include "logic/enums.h"
#include "logic/friend/friend_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/score/score_connect_manager.h"
#include "logic/score/score_manager.h"
#include "logic/stage_data/data/stage_data.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/stage_data/stage_data_manager.h"
#include "logic/user/user_data.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_factory.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/util/gpu/caption_rim.h"
#include "ui/util/gpu/util.h"

namespace ui::ranking {

namespace {
using ui::popup::gpu::popup_enums;
using ui::util::gpu::util;

constexpr double TITLE_X = 6, TITLE_Y = 23;
constexpr double LIST_X = 50;
// Two characters down the tab, as large as its width lets them read.
constexpr double TITLE_TEXT_SIZE = 32;
constexpr std::uint32_t TITLE_COLOR = 0xFFFFFF;
constexpr std::uint32_t CONNECT_TEXT_COLOR = 0xFFF4D6;

struct stage_key {
    std::uint32_t level;
    std::uint32_t depth;
};

// The level and depth of a stage's progress record; none for a record
// without a level.
std::optional<stage_key> key_of_index(std::int64_t in_index) {
    // Negative values are turned away before the casts to unsigned, where -1 would become
    // 4294967295 and look like a real index or level.
    if (in_index < 0) return std::nullopt;
    const auto* record =
        logic::stage_data::info::stage_info_manager::getInstance().get_data(static_cast<std::uint32_t>(in_index));
    if (!record || record->level() < 0) return std::nullopt;
    return stage_key{static_cast<std::uint32_t>(record->level()), record->depth()};
}
}  // namespace

ranking::ranking() : popup(false, true) { set_removed_when_hidden(); }

ranking::~ranking() = default;

void ranking::install() {
    ui::popup::gpu::popup_factory::getInstance().add_kind<ranking>(popup_enums::POPUP_RANKING);
}

void ranking::init() {
    show_loading_circle();
    util::set_origin_scale3(this);
    make_atlas(ATLAS_FOLDER);
}

void ranking::init_contents() {
    init_group();
    img_bg_ = util::init_img(group_, atlas_, "bg");
    const auto title_tab = util::init_img(group_, atlas_, "title", TITLE_X, TITLE_Y);
    txt_title_ = util::init_text(group_, TITLE_X, TITLE_Y, 44, list::list::REGION_HEIGHT, TITLE_TEXT_SIZE, TITLE_COLOR,
                                 common_lib::font::font_finder::getInstance().title_font_gpu(), rt::h_align::center,
                                 rt::v_align::center);
    txt_title_->set_text(logic::lang::text_of(logic::lang::lang_enum::TXT_RANKING_VERTICAL));
    // White on the orange tab wears the tab's deepened colour as a rim.
    ui::util::gpu::caption_rim::apply(*txt_title_, ui::util::gpu::caption_rim::face_of(title_tab ? title_tab->get_texture() : nullptr));
    txt_title_->set_touchable(false);
    invite_msg_ = std::make_shared<invite_msg>();
    invite_msg_->hide();
    group_->add_child(invite_msg_);
    connect_help_ = std::make_shared<ui::ranking_survival::connect_help>(atlas_ ? atlas_->get_texture("btn_connect") : nullptr);
    connect_help_->fit_into(rt::rect{LIST_X, 0, list::list::REGION_WIDTH, list::list::REGION_HEIGHT});
    // The panel's brown line is drawn for a light page; the strip is dark wood.
    if (connect_help_->desc()) connect_help_->desc()->set_color(CONNECT_TEXT_COLOR);
    connect_help_->hide();
    group_->add_child(connect_help_);
    auto box = std::make_shared<rt::container>();
    box->set_x(LIST_X);
    // The drag sheet and the clip rectangle share the region's size. The sheet enters the box
    // before the list is created, so cards are added after it.
    util::init_drag_sheet(box, list::list::REGION_WIDTH, list::list::REGION_HEIGHT);
    box->set_clip_rect(rt::rect{0, 0, list::list::REGION_WIDTH, list::list::REGION_HEIGHT});
    group_->add_child(box);
    list_ = std::make_shared<list::list>(this, box, atlas_);
    scroll_ = std::make_shared<ui::gpu::decorator::scrollh_decorator>(list_);
    complete_init();
}

// Docked to the bottom edge, across the whole width.
void ranking::complete_init() {
    popup::complete_init();
    // The group's y is in the popup's scaled units, so the screen height is divided by the scale
    // first. With a screen height of 1000, a scale of 0.5 and a group 290 high, y is 2000 - 290 =
    // 1710. A scale of 0 counts as 1. The tween positions are refreshed afterwards because the
    // group has moved.
    if (group_) group_->set_y(logic::enums::HEIGHT / (0 != scale_y() ? scale_y() : 1) - group_height_);
    refresh_tween_pos();
}

void ranking::keep_argument(const rt::payload& in_obj) {
    // The stage index is read only when the centre popup key is present; a payload without that
    // key changes nothing.
    if (!in_obj.has(KEY_CENTER_POPUP_INDEX)) return;
    showing_center_popup_index_ = static_cast<std::int32_t>(in_obj[KEY_CENTER_POPUP_INDEX].as_int(-1));
    const std::int64_t stage_index = in_obj[KEY_STAGE_INDEX].as_int(-1);
    if (-1 == stage_index) return;
    // An index without a usable record leaves stage_level_ as it was. After hide that is -1, which
    // makes fill use the current stage.
    if (const auto key = key_of_index(stage_index)) {
        stage_level_ = static_cast<std::int32_t>(key->level);
        stage_depth_ = key->depth;
    }
}

bool ranking::show(const rt::payload& in_obj) {
    keep_argument(in_obj);
    if (!popup::show(in_obj)) return false;
    // The centre popup may already be gone by the time this one shows. The strip then hides
    // without a tween before any listener is attached, and the call still reports true.
    if (0 <= showing_center_popup_index_ &&
        !ui::popup::gpu::popup_manager::getInstance().is_show(static_cast<unsigned>(showing_center_popup_index_))) {
        hide(false);
        return true;
    }
    // The counter restarts before fill, which may spend the first request of this show.
    requests_this_show_ = 0;
    // The listeners hold the popup weakly, so they do not keep it alive. The lock inside a
    // callback does keep it alive until the callback ends, which matters because fill may hide the
    // popup.
    std::weak_ptr<ranking> me = self<ranking>();
    refresh_sub_ = logic::score::score_manager::getInstance().listen_refresh([me] {
        if (auto self = me.lock()) self->fill();
    });
    // Cards do not draw while the strip flings, so this callback redraws those that sit in a slot.
    // scroll_ is dereferenced here, so init_contents must have run by now.
    fling_.listen(*scroll_, [me] {
        if (auto self = me.lock(); self && self->list_) self->list_->refresh();
    });
    scroll_->add_event();
    // Runs after the subscription, so that the refresh following a request made here finds its
    // listener in place.
    fill();
    return true;
}

void ranking::fill() {
    // list_ is null until init_contents creates it and again after clear; a fill at such a time
    // does nothing.
    if (!list_) return;
    std::optional<stage_key> key;
    // Level 0 is a valid stage; only a negative level means that none was passed. If the current
    // stage gives no key either, the strip hides.
    if (0 <= stage_level_) {
        key = stage_key{static_cast<std::uint32_t>(stage_level_), stage_depth_};
    } else if (const auto* stage = logic::stage_data::stage_data_manager::getInstance().current_stage()) {
        key = key_of_index(stage->index());
    }
    if (!key) {
        hide(false);
        return;
    }
    const bool logged_in = logic::Session::getInstance().did_login();
    connect_help_->set_visible(!logged_in);
    if (!logged_in) {
        list_->hide();
        invite_msg_->hide();
        return;
    }
    const auto* entries = logic::score::score_manager::getInstance().get_ranking_vec(key->level, key->depth);
    // Null and empty differ: null means there is no list yet and leads to a request, while an
    // empty list goes on to make and ends in the no-friends message.
    if (!entries) {
        list_->hide();
        request_list(key->level, key->depth);
        return;
    }
    // make resets the list and hands the cards new rows, so the scroll motion and the fling state
    // of the old content are dropped first.
    scroll_->stop();
    fling_.forget();
    // No card: nobody to compare with, or friends without a score on the
    // stage yet; the strip says which instead of standing empty.
    const bool made = list_->make(entries);
    // make returns true with no rows when, say, three friends all have a score of 0. That case
    // picks the no-scores message, while a false result picks the no-friends one.
    const bool cards = made && !list_->rows().empty();
    if (!made)
        invite_msg_->show_no_friends();
    else if (!cards)
        invite_msg_->show_no_scores();
    else
        invite_msg_->hide();
    if (cards)
        list_->show();
    else
        list_->hide();
}

// The player first, then every installed friend in the friend list's order.
void ranking::request_list(std::uint32_t in_level, std::uint32_t in_depth) {
    // fill comes here whenever the list is null, so without the cap each refresh could send
    // another request. The first two calls raise the counter to 1 and 2, and a third returns
    // without sending.
    if (requests_this_show_ >= MAX_REQUESTS_PER_SHOW) return;
    ++requests_this_show_;
    std::vector<std::string> uids{logic::user::user_data::getInstance().uid()};
    for (const auto& mate : logic::friend_::friend_manager::getInstance().get_installed_friends())
        uids.push_back(mate.uid());
    logic::score::score_connect_manager::getInstance().send_get_score_req(in_level, in_depth, uids);
}

bool ranking::hide(bool in_use_tween) {
    // Dropping the listeners before the base class hides keeps a score refresh during the tween
    // from filling the strip again.
    refresh_sub_.reset();
    fling_.stop();
    if (scroll_) scroll_->remove_event();
    // The arguments are forgotten so that a later show without a stage falls back to the current
    // one instead of the last one passed.
    stage_level_ = -1;
    stage_depth_ = 0;
    showing_center_popup_index_ = -1;
    return popup::hide(in_use_tween);
}

bool ranking::clear() {
    // Teardown runs from the users to what they use: the listeners, then the scroll decorator that
    // was built on the list, then the list. The null checks let it run before init_contents has
    // made the parts.
    refresh_sub_.reset();
    fling_.stop();
    if (scroll_) scroll_->clear();
    scroll_.reset();
    if (list_) list_->clear();
    list_.reset();
    if (invite_msg_) invite_msg_->clear();
    invite_msg_ = util::clear_sprite(invite_msg_);
    if (connect_help_) connect_help_->clear();
    connect_help_ = util::clear_sprite(connect_help_);
    txt_title_ = util::clear_text(txt_title_);
    return popup::clear();
}

}  // namespace ui::ranking
