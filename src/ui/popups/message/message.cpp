/*
 * Runs the message box popup: three tabs over one scrolling list, filled from the message manager
 * or, for friend requests, from the friend manager. init asks for the atlas and init_contents
 * builds the widgets from it. show subscribes to both managers, asks the server for the messages
 * and builds the list from what is held; later events build it again. current_tab_ decides which
 * messages are listed and which seen counts are saved. hide and clear undo what show set up.
 */
#include "ui/popups/message/message.h"

#include "common_lib/font/font_finder.h"
#include "logic/friend/friend_connect_manager.h"
#include "logic/friend/friend_manager.h"
#include "logic/game/save_data.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/message/connect_manager.h"
#include "logic/message/message_manager.h"
#include "logic/reward/reward_enum.h"
#include "logic/world/world_manager.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "ui/util/scale9_image.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::message {

namespace {
using gpu_util = ui::util::gpu::util;
using logic::lang::lang_enum;
using logic::lang::text_of;
using logic::message::message_manager;
using logic::message::data::message_data;

constexpr double BG_SCALE = 2;
constexpr double TITLE_Y = 18;
constexpr double TITLE_HEIGHT = 52;
constexpr double TITLE_SIZE = 40;
constexpr double CLOSE_MARGIN = 12;
constexpr double TAB_Y = 82;
constexpr double TAB_GAP = 8;
constexpr double LIST_Y = 148;
constexpr double LIST_PAD = 8;
constexpr double FOOTER_GAP = 8;
constexpr double FOOTER_HEIGHT = 56;
constexpr double FOOTER_SIZE = 22;
constexpr double EMPTY_TEXT_HEIGHT = 40;
constexpr double EMPTY_TEXT_SIZE = 26;
constexpr std::uint32_t TITLE_COLOR = 0xFFF3C4;
constexpr std::uint32_t FOOTER_COLOR = 0xFFF3C4;
constexpr std::uint32_t EMPTY_COLOR = 0x6B4A30;

bool is_heart_message(const message_data& in_message) {
    using logic::reward::reward_enum;
    return reward_enum::TYPE_HEART == in_message.type() || reward_enum::TYPE_HEART_UNLIMITED == in_message.type();
}

// True gives the hearts, timed unlimited ones included, and false gives everything else, so each
// message belongs to exactly one of the two tabs. The request half stays empty because a row
// accepts only a record with one half set.
std::vector<row_record> messages_of(bool in_hearts) {
    std::vector<row_record> records;
    for (const message_data& message : message_manager::getInstance().data())
        if (is_heart_message(message) == in_hearts) records.push_back({message, std::nullopt});
    return records;
}

// The seen count of a tab the player is not on: first set to what the tab
// holds, and new only when it holds more than when last looked at.
bool other_tab_is_new(std::int32_t in_seen, std::size_t in_count, void (logic::game::save_data::*in_set)(std::int32_t)) {
    if (-1 == in_seen) {
        (logic::game::save_data::getInstance().*in_set)(static_cast<std::int32_t>(in_count));
        return 0 < in_count;
    }
    return static_cast<std::size_t>(in_seen) < in_count;
}
}  // namespace

message::message() : popup(true, true) { set_removed_when_hidden(); }

message::~message() = default;

// Only the loading circle, the scale and the atlas request belong here; whatever draws from atlas_
// is built in init_contents.
void message::init() {
    show_loading_circle();
    gpu_util::set_origin_scale3(this);
    make_atlas(PATH);
}

void message::init_contents() {
    init_group();
    std::weak_ptr<message> me = self<message>();
    img_bg_ = gpu_util::init_img(group_, atlas_, "bg");
    if (img_bg_) img_bg_->set_scale(BG_SCALE);
    // Without the background picture the layout falls back to the list's width plus 2 * (8 + 30) =
    // 76, so the rest can still be centred.
    const double width = img_bg_ ? img_bg_->width() : LIST_WIDTH + 2 * (LIST_PAD + 30);
    const auto& fonts = common_lib::font::font_finder::getInstance();
    txt_title_ = gpu_util::init_text(group_, 0, TITLE_Y, width, TITLE_HEIGHT, TITLE_SIZE, TITLE_COLOR,
                                     fonts.title_font_gpu(), rt::h_align::center, rt::v_align::center);
    txt_title_->set_text(text_of(lang_enum::TXT_MESSAGE));
    // The popup owns this button, so its callback holds the popup weakly; a strong pointer would
    // keep both alive.
    btn_close_ = gpu_util::init_btn(
        group_, atlas_, "btn_close", "",
        [me](rt::event&) {
            if (auto self = me.lock()) self->close_by(self->btn_close_);
        },
        0, 0, true);
    if (btn_close_) btn_close_->set_position(width - btn_close_->width() - CLOSE_MARGIN, CLOSE_MARGIN);
    set_back_button(btn_close_);
    init_tabs(width);

    const double list_x = (width - LIST_WIDTH) / 2;
    // The backing reaches 8 beyond the list on each side, hence the shifted corner and the doubled
    // pad in both sizes.
    img_list_bg_ = gpu_util::init_scale9_img_type1(group_, list_x - LIST_PAD, LIST_Y - LIST_PAD, LIST_WIDTH + 2 * LIST_PAD,
                                                   LIST_HEIGHT + 2 * LIST_PAD);
    img_empty_ = gpu_util::init_img(group_, atlas_, "message_empty");
    if (img_empty_) {
        // The picture's bottom edge rests on the middle of the list area, and the text below
        // starts 10 under that middle.
        img_empty_->set_position((width - img_empty_->width()) / 2, LIST_Y + LIST_HEIGHT / 2 - img_empty_->height());
        img_empty_->set_visible(false);
    }
    txt_empty_ = gpu_util::init_text(group_, list_x, LIST_Y + LIST_HEIGHT / 2 + 10, LIST_WIDTH, EMPTY_TEXT_HEIGHT,
                                     EMPTY_TEXT_SIZE, EMPTY_COLOR, fonts.string_font_gpu(), rt::h_align::center,
                                     rt::v_align::center);
    txt_empty_->set_text(text_of(lang_enum::TXT_MESSAGE_EMPTY));
    txt_empty_->set_visible(false);
    txt_footer_ = gpu_util::init_text(group_, 0, LIST_Y + LIST_HEIGHT + LIST_PAD + FOOTER_GAP, width, FOOTER_HEIGHT,
                                      FOOTER_SIZE, FOOTER_COLOR, fonts.string_font_gpu(), rt::h_align::center,
                                      rt::v_align::center);
    txt_footer_->set_text(text_of(lang_enum::TXT_MESSAGE_MAX));

    list_box_ = std::make_shared<rt::container>();
    list_box_->set_position(list_x, LIST_Y);
    gpu_util::init_drag_sheet(list_box_, LIST_WIDTH, LIST_HEIGHT);
    // The rectangle is in the box's own coordinates, so it starts at 0, 0 although the box itself
    // is placed at list_x. It cuts off rows scrolled past the edges.
    list_box_->set_clip_rect(rt::rect{0, 0, LIST_WIDTH, LIST_HEIGHT});
    group_->add_child(list_box_);
    // The list receives the address of a member, so fling_ has to outlive it; clear stops the
    // fling and then drops the list.
    list_ = std::make_shared<message_list>(list_box_, &fling_);
    scroll_ = std::make_shared<ui::gpu::decorator::scrollv_decorator>(list_);
    // Comes last, when the tabs, list and scroll that show works with are in place.
    complete_init();
}

void message::init_tabs(double in_width) {
    const auto normal = gpu_util::common_texture("tab/normal");
    const auto selected = gpu_util::common_texture("tab/select");
    const auto badge = gpu_util::common_texture("tab/new");
    const std::int32_t labels[TAB_COUNT] = {lang_enum::TXT_HEART, lang_enum::TXT_ITEM, lang_enum::TXT_FRIEND_REQUEST};
    const double tab_width = normal ? normal->width() : 150;
    // Centres the row of tabs. For a width of 600 and three tabs of 150 the start is (600 - 450 -
    // 16) / 2 = 67; the tabs stand at 67, 225 and 383 and end at 533, which leaves 67 on the
    // right.
    double x = (in_width - TAB_COUNT * tab_width - (TAB_COUNT - 1) * TAB_GAP) / 2;
    std::weak_ptr<message> me = self<message>();
    for (int tab = 0; tab < TAB_COUNT; ++tab) {
        // The tab number is captured by value, so each button keeps its own while the loop
        // variable moves on.
        auto button = std::make_shared<tab_btn>(normal, selected, badge, text_of(labels[tab]), [me, tab](rt::event&) {
            sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_BUTTON);
            if (auto self = me.lock()) self->select_tab(tab);
        });
        button->set_position(x, TAB_Y);
        group_->add_child(button);
        tabs_[static_cast<std::size_t>(tab)] = button;
        x += tab_width + TAB_GAP;
    }
}

bool message::show(const rt::payload& in_obj) {
    if (!popup::show(in_obj)) return false;
    did_click_ = false;
    std::weak_ptr<message> me = self<message>();
    if (scroll_) {
        scroll_->add_event();
        // Rows refuse to redraw during a fast fling, so the list is refreshed from here to bring
        // skipped rows up to date.
        fling_.listen(*scroll_, [me] {
            if (auto self = me.lock(); self && self->list_) self->list_->refresh();
        });
    }
    // Both subscriptions are made before the request below is sent, so its answer cannot arrive
    // unheard. The event's one flag serves twice: a tab chosen anew starts at the list's first
    // position, otherwise the player's position is kept.
    box_sub_ = message_manager::getInstance().on<message_manager::refresh_event>(
        [me](const message_manager::refresh_event& in_event) {
            if (auto self = me.lock()) self->build_list(in_event.need_find_tab, in_event.need_find_tab);
        });
    using logic::friend_::friend_manager;
    request_sub_ = friend_manager::getInstance().on<friend_manager::request_refresh_event>(
        [me](const friend_manager::request_refresh_event&) {
            if (auto self = me.lock()) self->on_requests_refreshed();
        });
    // A tab is lit from the first frame; the box's messages choose it anew.
    select_tab(TAB_HEART, false);
    // Every opening reads the box again: a friend's heart may have come
    // while the player stayed on the map. The answer rebuilds the list with
    // the tab chosen anew; meanwhile the box shows what it held, or the
    // empty state before its first read.
    logic::message::connect_manager::getInstance().send_get_message_req();
    build_list(true, true);
    // The flag pairs each hiding of the map with one showing, whether hide or clear gets there
    // first.
    if (!did_hide_worldmap_) {
        logic::world::world_manager::getInstance().hide_worldmap_obj();
        did_hide_worldmap_ = true;
    }
    return true;
}

bool message::select_tab(int in_tab, bool in_need_refresh_list) {
    if (in_tab < 0 || TAB_COUNT <= in_tab) return false;
    for (int tab = 0; tab < TAB_COUNT; ++tab) {
        const auto& button = tabs_[static_cast<std::size_t>(tab)];
        if (!button) continue;
        if (tab == in_tab) button->select();
        else button->unselect();
    }
    // Set before build_list, which reads it to pick the messages and to decide which seen count to
    // save.
    current_tab_ = in_tab;
    if (TAB_FRIEND_REQUEST == in_tab) {
        // The rows change when the requests arrive.
        logic::friend_::friend_connect_manager::getInstance().send_friend_request_get_req();
        return true;
    }
    // A tab picked by the player keeps that tab and starts from the initial position. Callers
    // inside build_list pass false, or the list would be built a second time from within.
    if (in_need_refresh_list) build_list(false, true);
    return true;
}

void message::build_list(bool in_find_tab, bool in_init_pos) {
    if (!list_) return;
    // The first read's answer raises the box's refresh, which builds the list again.
    if (!logic::message::connect_manager::getInstance().is_received_get_packet()) {
        show_empty();
        return;
    }
    if (message_manager::getInstance().data().empty()) {
        show_empty();
        return;
    }
    std::vector<row_record> records;
    // Hearts come first. The box is known not to be empty here, so if it holds no hearts the item
    // tab has something to show.
    if (in_find_tab) {
        records = messages_of(true);
        if (!records.empty()) {
            select_tab(TAB_HEART, false);
        } else {
            records = messages_of(false);
            select_tab(TAB_ITEM, false);
        }
    } else if (TAB_FRIEND_REQUEST != current_tab_) {
        records = messages_of(TAB_HEART == current_tab_);
    }
    if (!list_->make(records, atlas_, in_init_pos)) {
        show_empty();
        return;
    }
    // Runs after the tab is settled, because the badges depend on current_tab_.
    refresh_badges();
    show_list();
}

// The open tab loses its badge and its present count is saved as seen; the other tab is compared
// with its own saved count. On the request tab neither branch runs and both stay as they were. The
// tabs are used without a test because build_list gets here only with a list, which is made after
// init_tabs has filled them.
void message::refresh_badges() {
    auto& seen = logic::game::save_data::getInstance();
    const std::size_t hearts = messages_of(true).size();
    const std::size_t items = messages_of(false).size();
    if (TAB_HEART == current_tab_) {
        tabs_[TAB_HEART]->set_visible_new(false);
        seen.set_msg_heart_count(static_cast<std::int32_t>(hearts));
        tabs_[TAB_ITEM]->set_visible_new(
            other_tab_is_new(seen.msg_item_count(), items, &logic::game::save_data::set_msg_item_count));
    } else if (TAB_ITEM == current_tab_) {
        tabs_[TAB_ITEM]->set_visible_new(false);
        seen.set_msg_item_count(static_cast<std::int32_t>(items));
        tabs_[TAB_HEART]->set_visible_new(
            other_tab_is_new(seen.msg_heart_count(), hearts, &logic::game::save_data::set_msg_heart_count));
    }
}

void message::on_requests_refreshed() {
    const auto& requests = logic::friend_::friend_manager::getInstance().request_vec();
    std::vector<row_record> records;
    records.reserve(requests.size());
    for (const auto& request : requests) records.push_back({std::nullopt, request});
    // False keeps the scroll position, so answering one request does not throw the player back to
    // the start.
    if (!list_ || !list_->make(records, atlas_, false)) {
        show_empty();
        return;
    }
    show_list();
}

// Saves 0 as seen for an open heart or item tab, so a single later message counts as new from the
// other tab: 0 < 1. The request tab has no saved count.
void message::show_empty() {
    auto& seen = logic::game::save_data::getInstance();
    if (TAB_HEART == current_tab_) seen.set_msg_heart_count(0);
    if (TAB_ITEM == current_tab_) seen.set_msg_item_count(0);
    if (img_empty_) img_empty_->set_visible(true);
    if (txt_empty_) txt_empty_->set_visible(true);
    if (list_) {
        list_->reset();
        list_->hide();
    }
}

void message::show_list() {
    if (img_empty_) img_empty_->set_visible(false);
    if (txt_empty_) txt_empty_->set_visible(false);
    if (list_) list_->show();
}

bool message::hide(bool in_use_tween) {
    // If the base popup refuses to hide, the subscriptions and the scroll stay as they are, since
    // the popup is still in use.
    if (!popup::hide(in_use_tween)) return false;
    box_sub_.reset();
    request_sub_.reset();
    fling_.stop();
    if (scroll_) scroll_->remove_event();
    if (did_hide_worldmap_) {
        logic::world::world_manager::getInstance().show_worldmap_obj();
        did_hide_worldmap_ = false;
    }
    return true;
}

bool message::clear() {
    // Repeats the steps of hide because the popup may be cleared without being hidden first; after
    // a hide they find nothing left to do, and the map is not shown twice.
    box_sub_.reset();
    request_sub_.reset();
    fling_.stop();
    if (did_hide_worldmap_) {
        logic::world::world_manager::getInstance().show_worldmap_obj();
        did_hide_worldmap_ = false;
    }
    for (auto& button : tabs_) {
        if (button) button->clear();
        button = gpu_util::clear_sprite(button);
    }
    // The scroll was built around the list, so it is taken apart first.
    if (scroll_) scroll_->clear();
    scroll_.reset();
    if (list_) list_->clear();
    list_.reset();
    list_box_.reset();
    txt_title_ = gpu_util::clear_text(txt_title_);
    txt_footer_ = gpu_util::clear_text(txt_footer_);
    txt_empty_ = gpu_util::clear_text(txt_empty_);
    img_empty_ = gpu_util::clear_img(img_empty_);
    img_list_bg_ = gpu_util::clear_scale9_img(img_list_bg_, false);
    btn_close_ = gpu_util::clear_btn(btn_close_);
    // A popup built again after this starts from the heart tab.
    current_tab_ = TAB_HEART;
    return popup::clear();
}

}  // namespace ui::popups::message
