/*
 * Runs the ranking popup: it builds the tabs and the scrolling list, then keeps the rows in step
 * with the selected tabs. A tab choice goes to refresh_list, which either builds from the store
 * through build_list and make_list or sends a request and returns. The answer comes back as an
 * event to build_if_selected, which goes straight to build_list if its tabs are still selected.
 * show takes the subscriptions and hides the map's scenery; hide and clear both undo this, in
 * whichever order they come.
 */
#include "ui/popups/ranking_worldmap/ranking_worldmap.h"

#include "common_lib/font/font_finder.h"
#include "conf.h"
#include "logic/Session.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/friend/friend_manager.h"
#include "logic/stage_world_ranking/connect_manager.h"
#include "logic/stage_world_ranking/stage_world_ranking_manager.h"
#include "logic/survival/connect_manager.h"
#include "logic/survival/survival_ranking_manager.h"
#include "logic/world/world_manager.h"
#include "ui/popups/ranking_worldmap/ranking_worldmap_lists.h"
#include "ui/util/gpu/caption_rim.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::ranking_worldmap {

namespace {
namespace gpu_util_rim = ui::util::gpu::caption_rim;
using gpu_util = ui::util::gpu::util;
using logic::lang::lang_enum;
using logic::lang::text_of;
using list::row_kind;

constexpr double LOW_SPEC_BG_SCALE = 2;
constexpr double ICON_X = 34;
constexpr double ICON_Y = 18;
constexpr double TITLE_Y = 26;
constexpr double TITLE_HEIGHT = 56;
constexpr double TITLE_SIZE = 40;
constexpr double CLOSE_MARGIN = 14;
constexpr double TAB_Y = 116;
constexpr double SUB_TAB_Y = 190;
constexpr double LIST_Y = 260;
constexpr double LIST_PAD = 8;
constexpr std::uint32_t TITLE_COLOR = 0xFFF3C4;

// Anything but the stage tab counts as survival, and anything but the all-players sub-tab as
// friends, so refresh_list checks the pair with is_known first. For example, (1, 0) gives
// survival_all.
row_kind kind_of(int in_tab, int in_sub_tab) {
    if (ranking_worldmap::TAB_RANKING_STAGE == in_tab)
        return ranking_worldmap::TAB_RANKING_ALL == in_sub_tab ? row_kind::stage_all : row_kind::stage_friend;
    return ranking_worldmap::TAB_RANKING_ALL == in_sub_tab ? row_kind::survival_all : row_kind::survival_friend;
}

// Both indices must be 0 or 1; a pair such as (2, 0) or (0, -1) is turned away.
bool is_known(int in_tab, int in_sub_tab) { return 0 <= in_tab && in_tab <= 1 && 0 <= in_sub_tab && in_sub_tab <= 1; }
}  // namespace

ranking_worldmap::ranking_worldmap() : popup(true, true) { set_removed_when_hidden(); }

ranking_worldmap::~ranking_worldmap() = default;

void ranking_worldmap::init() {
    show_loading_circle();
    gpu_util::set_origin_scale3(this);
    make_atlas(PATH);
}

void ranking_worldmap::init_contents() {
    init_group();
    // The callbacks hold the popup weakly because the popup owns the objects that keep them; a
    // strong pointer would form a cycle and the popup would never be freed.
    std::weak_ptr<ranking_worldmap> me = self<ranking_worldmap>();
    img_bg_ = gpu_util::init_img(group_, atlas_, "bg");
    if (img_bg_ && conf::is_low_spec()) img_bg_->set_scale(LOW_SPEC_BG_SCALE);
    // The parts below are centred on this width. Without a background it falls back to 501 + 2 *
    // 48 = 597, the list with 48 on either side.
    const double width = img_bg_ ? img_bg_->width() : LIST_WIDTH + 2 * (LIST_PAD + 40);
    img_top_ = gpu_util::init_img(group_, atlas_, "top_layer");
    if (img_top_) img_top_->set_x((width - img_top_->width()) / 2);
    img_icon_ = gpu_util::init_img(group_, atlas_, "icon", ICON_X, ICON_Y);
    const auto& fonts = common_lib::font::font_finder::getInstance();
    txt_title_ = gpu_util::init_text(group_, 0, TITLE_Y, width, TITLE_HEIGHT, TITLE_SIZE, TITLE_COLOR,
                                     fonts.title_font_gpu(), rt::h_align::center, rt::v_align::center);
    txt_title_->set_text(text_of(lang_enum::TXT_RANKING));
    // Light on the lit top plate: the plate's deepened rim keeps it read.
    gpu_util_rim::apply(*txt_title_, gpu_util_rim::face_of(img_top_ ? img_top_->get_texture() : nullptr));
    btn_close_ = gpu_util::init_btn_using_texture(
        group_, gpu_util::common_texture("btn/btn_close"), nullptr,
        [me](rt::event&) {
            if (auto self = me.lock()) self->close_by(self->btn_close_);
        },
        0, 0, true);
    if (btn_close_) btn_close_->set_position(width - btn_close_->width() - CLOSE_MARGIN, CLOSE_MARGIN);
    set_back_button(btn_close_);

    // The order of the labels has to match TAB_RANKING_STAGE and TAB_RANKING_SURVIVAL, since the
    // selected index is used directly as the tab constant. The sub-tabs below depend on their
    // order in the same way.
    tab_list_ = std::make_shared<tab::tab_list>(
        atlas_, "btn_mode_tab",
        std::vector<std::string>{text_of(lang_enum::TXT_RANKING_STAGE), text_of(lang_enum::TXT_RANKING_SURVIVAL)});
    tab_list_->set_position((width - tab_list_->width()) / 2, TAB_Y);
    group_->add_child(tab_list_);
    sub_tab_list_ = std::make_shared<tab::tab_list>(
        atlas_, "btn_tab",
        std::vector<std::string>{text_of(lang_enum::TXT_WORLD_RANKING), text_of(lang_enum::TXT_SURVIVAL_FRIEND_RANKING)});
    sub_tab_list_->set_position((width - sub_tab_list_->width()) / 2, SUB_TAB_Y);
    group_->add_child(sub_tab_list_);

    const double list_x = (width - LIST_WIDTH) / 2;
    img_list_bg_ = gpu_util::init_scale9_img_type1(group_, list_x - LIST_PAD, LIST_Y - LIST_PAD, LIST_WIDTH + 2 * LIST_PAD,
                                                   LIST_HEIGHT + 2 * LIST_PAD);
    // The rows live in a box clipped to 501 x 600. Rows repeat every 108 + 5 = 113, so a scrolled
    // view can touch seven of them, the number of pooled slots: with 10 of the first row left at
    // the top, the seventh starts at 10 + 5 + 5 * 113 = 580.
    auto list_box = std::make_shared<rt::container>();
    list_box->set_position(list_x, LIST_Y);
    gpu_util::init_drag_sheet(list_box, LIST_WIDTH, LIST_HEIGHT);
    list_box->set_clip_rect(rt::rect{0, 0, LIST_WIDTH, LIST_HEIGHT});
    group_->add_child(list_box);
    // Rows ask this before filling themselves. A popup that is already gone counts as no fling.
    list_ = std::make_shared<list::list>(list_box, [me] {
        auto self = me.lock();
        return self && self->is_strong_auto_move_;
    });
    scroll_ = std::make_shared<ui::gpu::decorator::scrollv_decorator>(list_);
    connect_help_ = std::make_shared<ui::ranking_survival::connect_help>(atlas_ ? atlas_->get_texture("btn_connect") : nullptr);
    // The panel takes the same rectangle as the list and starts hidden; make_list decides when it
    // shows.
    connect_help_->fit_into(rt::rect{list_x, LIST_Y, LIST_WIDTH, LIST_HEIGHT});
    connect_help_->hide();
    group_->add_child(connect_help_);
    complete_init();
}

bool ranking_worldmap::show(const rt::payload& in_obj) {
    if (!popup::show(in_obj)) return false;
    did_click_ = false;
    std::weak_ptr<ranking_worldmap> me = self<ranking_worldmap>();
    fling_sub_ = scroll_->add_listener(ui::gpu::decorator::scroll_decorator::EVENT_STRONG_AUTO_MOVE, [me](rt::event& in_event) {
        if (auto self = me.lock())
            self->on_strong_auto_move(in_event.data["is_start"].as_bool(), in_event.data["need_refresh"].as_bool());
    });
    scroll_->add_event();
    // The event carries only the new index of its own tabs, so the other index is read from the
    // other tab list. Choosing survival while friends is selected therefore asks for (1, 1).
    tab_sub_ = tab_list_->on<tab::tab_list::select_event>([me](const tab::tab_list::select_event& in_event) {
        if (auto self = me.lock()) self->refresh_list(in_event.index, self->sub_tab_list_->select_index());
    });
    sub_tab_sub_ = sub_tab_list_->on<tab::tab_list::select_event>([me](const tab::tab_list::select_event& in_event) {
        if (auto self = me.lock()) self->refresh_list(self->tab_list_->select_index(), in_event.index);
    });
    // These subscriptions must be in place before refresh_list is called below, because an answer
    // can arrive before the request call returns.
    stage_users_sub_ = logic::stage_world_ranking::connect_manager::getInstance().listen_received_user_list([me] {
        if (auto self = me.lock()) self->build_if_selected(TAB_RANKING_STAGE, TAB_RANKING_ALL);
    });
    using survival_link = logic::survival::connect_manager;
    survival_world_sub_ = survival_link::getInstance().on<survival_link::refresh_world_list_event>(
        [me](const survival_link::refresh_world_list_event&) {
            if (auto self = me.lock()) self->build_if_selected(TAB_RANKING_SURVIVAL, TAB_RANKING_ALL);
        });
    survival_friend_sub_ = survival_link::getInstance().on<survival_link::refresh_friend_list_event>(
        [me](const survival_link::refresh_friend_list_event&) {
            if (auto self = me.lock()) self->build_if_selected(TAB_RANKING_SURVIVAL, TAB_RANKING_FRIEND);
        });
    // A second show without a hide between them must not hide the scenery again, since
    // release_worldmap gives back just one.
    if (!did_hide_worldmap_) {
        logic::world::world_manager::getInstance().hide_worldmap_obj();
        did_hide_worldmap_ = true;
    }
    // build_if_selected compares answers with the tabs, so the tabs return to their start before
    // the first request goes out.
    tab_list_->reset();
    sub_tab_list_->reset();
    refresh_list(TAB_RANKING_STAGE, TAB_RANKING_ALL);
    return true;
}

// A list whose store is empty stays empty while the store is asked; its
// answer builds it if it is still the one selected.
void ranking_worldmap::refresh_list(int in_tab, int in_sub_tab) {
    // There is no list before init_contents has run or after clear.
    if (!list_ || !is_known(in_tab, in_sub_tab)) return;
    if (TAB_RANKING_STAGE == in_tab && TAB_RANKING_ALL == in_sub_tab &&
        logic::stage_world_ranking::stage_world_ranking_manager::getInstance().vec().empty()) {
        // Removes the rows of the ranking just left, so they don't stand under the newly chosen
        // tab while the answer is awaited.
        make_list(in_tab, in_sub_tab, {});
        logic::stage_world_ranking::connect_manager::getInstance().get_users_req();
        return;
    }
    if (TAB_RANKING_SURVIVAL == in_tab) {
        // Emptied before the request rather than after it: an answer that arrives inside the call
        // builds the list, and emptying it later would wipe those rows.
        make_list(in_tab, in_sub_tab, {});
        auto& link = logic::survival::connect_manager::getInstance();
        // The season's first info request leads to the world list's answer.
        if (TAB_RANKING_ALL == in_sub_tab && link.send_get_info_req()) return;
        // Offline the answer's event comes before the call returns and
        // builds the list; the friends' list is asked for once per choice.
        if (TAB_RANKING_FRIEND == in_sub_tab &&
            logic::survival::survival_ranking_manager::getInstance().get_friends_data().empty()) {
            // The answer builds the list through survival_friend_sub_, so nothing is built here.
            // While the store stays empty, choosing this list again sends another request.
            link.send_get_friends_score_req(logic::friend_::friend_manager::getInstance().get_installed_friends());
            return;
        }
    }
    // Reached by the stage friends, which are built at once even when there are none, by a stage
    // ranking already in store, and by survival rankings that needed no request.
    build_list(in_tab, in_sub_tab);
}

// Answers come here rather than to refresh_list, whose empty-store test would send the request
// again after an answer without rows.
void ranking_worldmap::build_list(int in_tab, int in_sub_tab) {
    std::vector<list::row_info> rows;
    const auto& survival = logic::survival::survival_ranking_manager::getInstance();
    if (TAB_RANKING_STAGE == in_tab)
        rows = TAB_RANKING_ALL == in_sub_tab ? ranking_worldmap_lists::stage_all() : ranking_worldmap_lists::stage_friends();
    else
        rows = ranking_worldmap_lists::survival(TAB_RANKING_ALL == in_sub_tab ? survival.get_worlds_data()
                                                                              : survival.get_friends_data());
    make_list(in_tab, in_sub_tab, rows);
}

void ranking_worldmap::make_list(int in_tab, int in_sub_tab, const std::vector<list::row_info>& in_rows) {
    list_->make(atlas_, kind_of(in_tab, in_sub_tab), in_rows);
    // Offline no answer will ever fill an empty list.
    if (connect_help_) connect_help_->set_visible(in_rows.empty() && !logic::Session::getInstance().did_login());
}

void ranking_worldmap::build_if_selected(int in_tab, int in_sub_tab) {
    if (!tab_list_ || !sub_tab_list_) return;
    // A stage answer that arrives while survival is selected builds nothing; the stage ranking is
    // read from its store when that tab is chosen again.
    if (tab_list_->select_index() == in_tab && sub_tab_list_->select_index() == in_sub_tab) build_list(in_tab, in_sub_tab);
}

void ranking_worldmap::on_strong_auto_move(bool in_is_start, bool in_need_refresh) {
    // The flag has to change before the refresh. At the end of a fling, rows that still saw it as
    // true would refuse to fill and keep their old content.
    is_strong_auto_move_ = in_is_start;
    if (in_need_refresh && list_) list_->refresh();
}

// Run by both hide and clear, so that a popup cleared without being hidden stops listening too.
void ranking_worldmap::drop_subscriptions() {
    fling_sub_.reset();
    tab_sub_.reset();
    sub_tab_sub_.reset();
    stage_users_sub_.reset();
    survival_world_sub_.reset();
    survival_friend_sub_.reset();
}

void ranking_worldmap::release_worldmap() {
    // The flag lets hide and a later clear both call this while the scenery is shown again only
    // once.
    if (!did_hide_worldmap_) return;
    logic::world::world_manager::getInstance().show_worldmap_obj();
    did_hide_worldmap_ = false;
}

bool ranking_worldmap::hide(bool in_use_tween) {
    // If the base refuses to hide, the subscriptions, scrolling and hidden scenery stay as they
    // are, and the popup goes on working.
    if (!popup::hide(in_use_tween)) return false;
    drop_subscriptions();
    if (scroll_) scroll_->remove_event();
    release_worldmap();
    return true;
}

bool ranking_worldmap::clear() {
    // Subscriptions go first, so that no event reaches parts that are being taken down.
    drop_subscriptions();
    release_worldmap();
    if (tab_list_) tab_list_->clear();
    tab_list_ = gpu_util::clear_sprite(tab_list_);
    if (sub_tab_list_) sub_tab_list_->clear();
    sub_tab_list_ = gpu_util::clear_sprite(sub_tab_list_);
    // The scroll decorator was built around the list, so it is cleared while the list still
    // exists.
    if (scroll_) scroll_->clear();
    scroll_.reset();
    if (list_) list_->clear();
    list_.reset();
    if (connect_help_) connect_help_->clear();
    connect_help_ = gpu_util::clear_sprite(connect_help_);
    img_top_ = gpu_util::clear_img(img_top_, false);
    img_icon_ = gpu_util::clear_img(img_icon_, false);
    txt_title_ = gpu_util::clear_text(txt_title_);
    img_list_bg_ = gpu_util::clear_scale9_img(img_list_bg_, false);
    btn_close_ = gpu_util::clear_btn(btn_close_);
    // A fling cut short here may never report its end; a flag left true would keep the rows of a
    // rebuilt list from filling.
    is_strong_auto_move_ = false;
    return popup::clear();
}

}  // namespace ui::popups::ranking_worldmap
