/*
 * Runs the survival lobby from building to leaving. init_contents() lays out the panel and its
 * pages, then wait_for_info() holds back completion while the season data is being asked. At
 * show() the lobby subscribes to answers, asks for fresh data and draws what is already known;
 * later answers redraw it. step_ chooses between welcome and ranking, current_tab_ the list, and
 * did_click_ blocks a second way out. is_ready_ tells onHide() whether to go on to the start
 * information.
 */
#include "ui/popups/survival_ready/survival_ready.h"

#include "common_lib/font/font_finder.h"
#include "common_lib/image/image_manager.h"
#include "common_lib/stage/stage_enum.h"
#include "common_lib/stage/stage_manager.h"
#include "logic/EventIDManager.h"
#include "logic/Session.h"
#include "logic/friend/friend_manager.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/lang/lang_manager.h"
#include "logic/stage_data/local_data.h"
#include "logic/survival/connect_manager.h"
#include "logic/survival/league/league_info_manager.h"
#include "logic/survival/survival_enum.h"
#include "logic/survival/survival_manager.h"
#include "logic/survival/survival_my_info.h"
#include "logic/survival/survival_ranking_manager.h"
#include "logic/world/info/world_info_manager.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_factory.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/tween/tween_move.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::survival_ready {

namespace {

using logic::lang::lang_enum;
using logic::lang::text_of;
using logic::survival::connect_manager;
using logic::survival::survival_enum::NOT_INIT_REMAIN_TIME;
using ui::popup::gpu::popup_enums;
using ui::util::gpu::util;

// Places on the panel (700 wide): title and reward button on top, the tabs
// under them, the content area, the time line, the standing plate and the
// ready button at the bottom; the heroine, the devu figure, the light and
// the chains stand behind the panel's top edge.
constexpr double DEFAULT_WIDTH = 700;
constexpr double TITLE_Y = 22;
constexpr double TITLE_HEIGHT = 56;
constexpr double TITLE_SIZE = 40;
constexpr double REWARD_X = 24;
constexpr double REWARD_Y = 24;
constexpr double REWARD_TEXT_SIZE = 22;
constexpr double TABS_Y = 92;
constexpr double TAB_GAP = 10;
constexpr double CONTENT_Y = 166;
constexpr double PANEL_Y = 84;
constexpr double TIME_Y = 744;
// The time line ends at 744 + 36 = 780, just above the standing plate at 784.
constexpr double TIME_HEIGHT = 36;
constexpr double TIME_SIZE = 24;
constexpr double STAT_Y = 784;
constexpr double STAT_X = 20;
constexpr double GRADE_SCALE = 0.75;
constexpr double GRADE_X = 34;
constexpr double STAT_SCALE = 0.85;
// The standing text is 360 * 0.85 = 306 wide when drawn, so it runs from 350 to 656, inside the
// 700 panel.
constexpr double STAT_WIDGET_X = 350;
constexpr double READY_Y = 940;
constexpr double READY_TEXT_SIZE = 34;
// The raised lip under the face of the doubled button.
constexpr double READY_LIP = 12;
constexpr std::uint32_t READY_TEXT_COLOR = 0xFFFFFF;
constexpr double CLOSE_MARGIN = 14;
constexpr double LIGHT_Y = -330;
constexpr double CHAIN_OVERLAP = 24;
constexpr double CHAIN_XS[] = {70, 190};
constexpr double HEROINE_X = 130;
constexpr double HEROINE_Y = 40;
constexpr double DEVU_X_FROM_RIGHT = 230;
constexpr double DEVU_Y = -150;
// The heroine and the cat stand on the panel's roof, this far above it:
// the panel is centred together with them, so that the currency bar at the
// screen's top does not cut their heads.
constexpr double FIGURES_ABOVE = -DEVU_Y;
constexpr double PULSE_SMALL = 0.98;
constexpr double PULSE_UP = 1.03;
constexpr double PULSE_SECONDS = 1.0;
constexpr std::uint32_t TITLE_COLOR = 0xFFF3C4;
constexpr std::uint32_t TIME_COLOR = 0x4A2C1A;
constexpr std::uint32_t LEAGUE_TAB_COLOR = 0xA6F28C;
constexpr std::uint32_t OTHER_TAB_COLOR = 0xFFFFFF;
constexpr std::uint32_t REWARD_TEXT_COLOR = 0xFFFFFF;

// A missing atlas gives a null texture, which callers answer by leaving the piece out or using a
// default size.
std::shared_ptr<rt::texture> texture_of(const std::shared_ptr<rt::texture_atlas>& in_atlas, const char* in_name) {
    return in_atlas ? in_atlas->get_texture(in_name) : nullptr;
}

bool did_login() { return logic::Session::getInstance().did_login(); }

logic::survival::survival_manager& manager() { return logic::survival::survival_manager::getInstance(); }

}  // namespace

survival_ready::survival_ready() : popup(true, true) {}

survival_ready::~survival_ready() = default;

void survival_ready::install() {
    ui::popup::gpu::popup_factory::getInstance().add_kind<survival_ready>(popup_enums::POPUP_SURVIVAL_READY);
}

void survival_ready::init() {
    show_loading_circle();
    util::set_origin_scale3(this);
    make_atlas(PATH);
}

// Children added later are drawn over earlier ones, so the order of these calls is the order of
// the layers. The buttons come last: the close button must stay above the reward table and the
// grade guide, which it also closes.
void survival_ready::init_contents() {
    init_group();
    // Made without a parent, since its width is needed now; init_frame() adds it after the figures
    // that stand behind it.
    img_bg_ = util::init_img_using_texture(nullptr, texture_of(atlas_, "bg"));
    const double width = img_bg_ ? img_bg_->width() : DEFAULT_WIDTH;
    init_frame(width);
    welcome_ = std::make_shared<welcome::welcome>(atlas_);
    welcome_->set_position((width - ranking::ranking::LIST_WIDTH) / 2, CONTENT_Y);
    group_->add_child(welcome_);
    ranking_ = std::make_shared<ranking::ranking>();
    ranking_->set_position((width - ranking::ranking::LIST_WIDTH) / 2, CONTENT_Y);
    // Both pages share one place, so one of them has to be hidden; refresh_step() swaps them
    // later.
    ranking_->hide();
    group_->add_child(ranking_);
    init_tabs(width);
    init_standing(width);
    init_buttons(width);
    remain_time_ = std::make_unique<remain_time>(this);
    if (btn_ready_) {
        // Read after init_buttons() has placed the button, so that the pulse scales around its
        // true resting place.
        ready_x_ = btn_ready_->x();
        ready_y_ = btn_ready_->y();
        pulse_ = std::make_unique<ui::tween::tween_scale_repeat>(btn_ready_, PULSE_SMALL, PULSE_UP, PULSE_SECONDS,
                                                                 ready_x_, ready_y_);
    }
    // The friends' scores are fetched ahead for the friends tab.
    if (logic::survival::survival_ranking_manager::getInstance().get_friends_data().empty())
        connect_manager::getInstance().send_get_friends_score_req(
            logic::friend_::friend_manager::getInstance().get_installed_friends());
    // Stays last, because it may complete the popup at once and fill the ranking list, and both
    // need the finished layout.
    wait_for_info();
}

// Behind the panel: the light, the chains it hangs from, the heroine's
// place and the devu figure; then the panel itself and its title.
void survival_ready::init_frame(double in_width) {
    img_light_ = util::init_img(group_, atlas_, "bg_light");
    if (img_light_) {
        img_light_->set_position((in_width - img_light_->width()) / 2, LIGHT_Y);
        img_light_->set_touchable(false);
    }
    chains_ = std::make_shared<rt::container>();
    chains_->set_touchable(false);
    group_->add_child(chains_);
    const auto chain = common_lib::image::image_manager::getInstance().get_texture_from_atlas(
        common_lib::image::image_manager::TEXTURE_ATLAS_OUTGAME, "popup/chain");
    if (chain) {
        // Two chains on the left and their mirror images on the right. With a chain 30 wide on a
        // 700 panel, x = 70 is paired with 700 - 70 - 30 = 600. The negative y leaves the lowest
        // 24 of each chain reaching below the panel's top edge.
        for (double x : CHAIN_XS)
            for (double at : {x, in_width - x - chain->width()})
                util::init_img_using_texture(chains_, chain, at, CHAIN_OVERLAP - chain->height());
    }
    // Added empty, to keep a layer behind the panel for the heroine, whom make_heroine() creates
    // at each opening.
    character_holder_ = std::make_shared<rt::container>();
    character_holder_->set_touchable(false);
    group_->add_child(character_holder_);
    devu_ = std::make_shared<ui::gpu::decoration>(DEVU_FILE, DEVU_ARMATURE, true);
    devu_->set_position(in_width - DEVU_X_FROM_RIGHT, DEVU_Y);
    group_->add_child(devu_);
    devu_->init();
    // Covers what was added before it, so the lower parts of the chains and figures disappear
    // behind the panel.
    if (img_bg_) group_->add_child(img_bg_);
    txt_title_ = util::init_text(group_, 0, TITLE_Y, in_width, TITLE_HEIGHT, TITLE_SIZE, TITLE_COLOR,
                                 common_lib::font::font_finder::getInstance().title_font_gpu(), rt::h_align::center,
                                 rt::v_align::center);
    txt_title_->set_text(text_of(lang_enum::TXT_SURVIVAL_MODE));
}

// The reward button and the tabs draw their pictures first and their
// labels after, in one layer over them.
void survival_ready::init_tabs(double in_width) {
    // The handlers hold the popup weakly: the popup owns the buttons, and a strong pointer in
    // their handlers would keep it alive in a circle.
    std::weak_ptr<survival_ready> me = self<survival_ready>();
    auto labels = std::make_shared<rt::container>();
    labels->set_touchable(false);
    const auto& fonts = common_lib::font::font_finder::getInstance();
    const auto reward_texture = texture_of(atlas_, "btn_reward");
    if (reward_texture) {
        btn_reward_ = util::init_btn_using_texture(
            group_, reward_texture, nullptr,
            [me](rt::event&) {
                if (auto self = me.lock()) self->on_click_reward();
            },
            REWARD_X, REWARD_Y, true);
        txt_reward_ = util::init_text(labels, REWARD_X, REWARD_Y, reward_texture->width(), reward_texture->height(),
                                      REWARD_TEXT_SIZE, REWARD_TEXT_COLOR, fonts.title_font_gpu(), rt::h_align::center,
                                      rt::v_align::center);
        txt_reward_->set_text(text_of(lang_enum::TXT_SHOW_REWARD));
    }
    const auto texture = texture_of(atlas_, "tab");
    // Without the picture the tabs share the panel's width: (700 - 4 * 10) / 3 = 220. The first
    // then starts at (700 - 660 - 20) / 2 = 10, the others at 240 and 470.
    const double tab_width = texture ? texture->width() : (in_width - 4 * TAB_GAP) / 3;
    double x = (in_width - 3 * tab_width - 2 * TAB_GAP) / 2;
    for (std::uint32_t tab = TAB_LEAGUE; tab <= TAB_FRIEND; ++tab) {
        // The tab id is captured by value, so each button keeps its own id after the loop moves
        // on.
        auto button = std::make_shared<tab_btn>(texture, TAB_LEAGUE == tab ? LEAGUE_TAB_COLOR : OTHER_TAB_COLOR, [me, tab] {
            if (auto self = me.lock()) self->on_click_tab(tab);
        });
        button->place(*labels, x, TABS_Y);
        group_->add_child(button);
        // Tab ids start one above the array's indexes, hence the - 1 wherever tabs_ is reached by
        // id.
        tabs_[tab - 1] = std::move(button);
        x += tab_width + TAB_GAP;
    }
    // The league tab gets its text in refresh_standing(), because it contains the league's name.
    tabs_[TAB_WORLD - 1]->set_text(text_of(lang_enum::TXT_WORLD_RANKING));
    tabs_[TAB_FRIEND - 1]->set_text(text_of(lang_enum::TXT_SURVIVAL_FRIEND_RANKING));
    labels_ = std::move(labels);
    group_->add_child(labels_);
}

void survival_ready::init_standing(double in_width) {
    img_stat_bg_ = util::init_img(group_, atlas_, "stat_bg", STAT_X, STAT_Y);
    // With no plate picture the height counts as 0, and the grade and the standing are centred on
    // the line STAT_Y itself.
    const double plate_height = img_stat_bg_ ? img_stat_bg_->height() : 0;
    txt_remain_time_ = util::init_text(group_, STAT_X, TIME_Y, in_width - 2 * STAT_X, TIME_HEIGHT, TIME_SIZE, TIME_COLOR,
                                       common_lib::font::font_finder::getInstance().title_font_gpu(), rt::h_align::right,
                                       rt::v_align::center);
    // Stays hidden until set_remain_time_text() brings a text that is not empty.
    txt_remain_time_->set_visible(false);
    grade_ = std::make_shared<grade>(this, texture_of(atlas_, "grade_bg"), texture_of(atlas_, "btn_info"));
    grade_->set_scale(GRADE_SCALE);
    grade_->set_position(GRADE_X, STAT_Y + (plate_height - grade_->height()) / 2);
    group_->add_child(grade_);
    stat_ = std::make_shared<stat>();
    stat_->set_scale(STAT_SCALE);
    stat_->set_position(STAT_WIDGET_X, STAT_Y + (plate_height - stat_->height()) / 2);
    group_->add_child(stat_);
    // The reward table and the grade guide are built with the lobby and kept hidden. Being added
    // after the pages and tabs, they are drawn over them when shown.
    reward_ = std::make_shared<reward::reward>(this, atlas_);
    reward_->set_position((in_width - reward_->width()) / 2, PANEL_Y);
    reward_->hide();
    group_->add_child(reward_);
    grade_guide_ = std::make_shared<grade_guide::grade_guide>(this, atlas_);
    grade_guide_->set_position((in_width - grade_guide_->width()) / 2, PANEL_Y);
    grade_guide_->hide();
    group_->add_child(grade_guide_);
}

void survival_ready::init_buttons(double in_width) {
    std::weak_ptr<survival_ready> me = self<survival_ready>();
    btn_close_ = util::init_btn_using_texture(
        group_, util::common_texture("btn/btn_close"), nullptr,
        [me](rt::event&) {
            if (auto self = me.lock()) self->on_click_close();
        },
        0, 0, true);
    if (btn_close_) btn_close_->set_position(in_width - btn_close_->width() - CLOSE_MARGIN, CLOSE_MARGIN);
    set_back_button(btn_close_);
    const auto ready = util::common_texture("btn/btn_type6");
    // Without the art btn_ready_ stays null, and no pulse is made either; code that uses the two
    // has to test them.
    if (!ready) return;
    // The half-size type-6 art drawn doubled, its caption centred on the face.
    const double width = 2 * ready->width(), height = 2 * ready->height();
    btn_ready_ = util::init_text_btn(
        group_, ready,
        [me](rt::event&) {
            if (auto self = me.lock()) self->on_click_ready();
        },
        text_of(lang_enum::TXT_READY2), (in_width - width) / 2, READY_Y, 0, 0, width, height - READY_LIP, READY_TEXT_SIZE,
        READY_TEXT_COLOR);
    util::set_big_scale(btn_ready_->btn().get());
    btn_ready_->set_v_align(rt::v_align::center);
}

// The season data is asked anew at every opening (a placement or a run may
// have changed it); while an earlier question is out, its answer is awaited.
void survival_ready::wait_for_info() {
    auto& link = connect_manager::getInstance();
    // The state is tested first, so no second question is sent while one is out. If none is out
    // and the send reports false, there is no answer to wait for, and the build completes at once.
    const bool asking = logic::survival::survival_enum::STATE_GET_INFO_SEND == link.state_get_info_packet() ||
                        link.send_get_info_again_req();
    // Tells the ask_season() of the coming show() that the standing has just been asked.
    asked_info_on_build_ = true;
    if (!asking) {
        complete_init();
        ranking_->init_list();
        return;
    }
    is_waiting_info_ = true;
    std::weak_ptr<survival_ready> me = self<survival_ready>();
    info_wait_ = link.on<connect_manager::received_get_info_event>([me](const connect_manager::received_get_info_event&) {
        if (auto self = me.lock()) self->complete_when_info();
    });
    // A refused answer ends the wait too: the lobby opens with what it holds.
    info_fail_wait_ = link.on<connect_manager::fail_get_info_event>([me](const connect_manager::fail_get_info_event&) {
        if (auto self = me.lock()) self->complete_when_info();
    });
}

// Success and failure both lead here, and the flag lets the first of them through alone. Dropping
// both subscriptions keeps later answers, which show() handles through info_sub_, from completing
// the popup again.
void survival_ready::complete_when_info() {
    if (!is_waiting_info_) return;
    is_waiting_info_ = false;
    info_wait_.reset();
    info_fail_wait_.reset();
    complete_init();
    ranking_->init_list();
}

// The position is refreshed on each call, but the tween is made once; false means that none was
// made this time, because tweens are off, the group is missing or one exists already.
bool survival_ready::init_tween() {
    // The group takes its place first: the slide ends there.
    refresh_pos(0, -FIGURES_ABOVE);
    if (!use_tween_ || !group_ || util_tween_) return false;
    const ui::tween::tween_move::position rest{group_->x(), group_->y()};
    // A group 1000 high starts at y = -1000. The same two points serve the way in and, swapped,
    // the way out.
    const ui::tween::tween_move::position above{group_->x(), -group_height_};
    util_tween_ = std::make_shared<ui::tween::tween_move>(group_, TWEEN_DURATION, above, rest, rt::transition::ease_out_back,
                                                          rest, above, rt::transition::ease_in_back);
    return true;
}

// With no stage manager the answer is false, so the lobby then shows and hides the stat popup
// itself.
bool survival_ready::is_over_world_map() const {
    const auto& stages = common_lib::stage::stage_manager::getInstance();
    return stages && common_lib::stage::stage_enum::ID_WORLD == stages->current_stage_id();
}

// Subscribing comes before asking, so that no answer is missed. set_info() then draws from the
// records held now, without waiting; on_info_again() corrects the picture when the answer comes.
// If the base refuses to show, nothing is subscribed or asked.
bool survival_ready::show(const rt::payload& in_obj) {
    if (!popup::show(in_obj)) return false;
    remove_click_event();
    subscribe();
    ask_season();
    make_heroine();
    set_info();
    sound::SoundManager& sounds = sound::SoundManager::getInstance();
    sounds.playEffect(sound::sound_enum::SOUND_SURVIVAL_READY);
    sounds.play_bgm(sound::sound_enum::BGM_OUTGAME);
    return true;
}

void survival_ready::subscribe() {
    if (ranking_) ranking_->add_event();
    auto& link = connect_manager::getInstance();
    std::weak_ptr<survival_ready> me = self<survival_ready>();
    // The handles live from show() to hide(), and resetting them ends the subscriptions. A friend
    // list that arrives while another tab is open is not drawn here, since choosing the friends
    // tab makes the list anyway.
    friend_list_sub_ =
        link.on<connect_manager::refresh_friend_list_event>([me](const connect_manager::refresh_friend_list_event&) {
            auto self = me.lock();
            if (self && TAB_FRIEND == self->current_tab_) self->ranking_->make(TAB_FRIEND);
        });
    remain_time_sub_ =
        link.on<connect_manager::refresh_remain_time_event>([me](const connect_manager::refresh_remain_time_event& in_event) {
            if (auto self = me.lock()) self->on_remain_time(in_event.remain_time, in_event.prev_time);
        });
    info_sub_ = link.on<connect_manager::received_get_info_event>([me](const connect_manager::received_get_info_event&) {
        if (auto self = me.lock()) self->on_info_again();
    });
}

void survival_ready::unsubscribe() {
    if (ranking_) ranking_->remove_event();
    friend_list_sub_.reset();
    remain_time_sub_.reset();
    info_sub_.reset();
}

// The standing (but not right after the build, which asked it), the end
// time (unless a question is out; its answer reaches this lobby too) and
// last season's result.
void survival_ready::ask_season() {
    auto& link = connect_manager::getInstance();
    if (!asked_info_on_build_) link.send_get_info_again_req();
    // The flag spares one question only; the next opening asks again.
    asked_info_on_build_ = false;
    if (!link.is_asking_end_time()) link.send_get_end_time_req();
    link.send_get_prev_info_req();
    if (NOT_INIT_REMAIN_TIME == manager().remain_time()) write_unknown_time();
}

// A player who is not logged in gets no waiting text, but the button is still refreshed, as it
// stays enabled for such a player.
void survival_ready::write_unknown_time() {
    if (did_login()) set_remain_time_text(text_of(lang_enum::TXT_SURVIVAL_REMAIN_TIME_NOT_YET));
    refresh_ready_button();
}

// A logged-in player waits for the season's end before going on: the
// unknown end is not a season that is over.
void survival_ready::refresh_ready_button() {
    // Disabled in a single case: logged in with the end time unknown. A known time of 0 leaves it
    // enabled, and on_click_ready() then offers the league reset instead of a run.
    if (btn_ready_) btn_ready_->set_enabled(!did_login() || NOT_INIT_REMAIN_TIME != manager().remain_time());
}

// When set_time() refuses the time, the reset text is written and nothing more is asked. Otherwise
// a time that grew marks a new season: going from 50 to 600000 asks for last season's result,
// going from 600 to 590 does not. An unknown previous time is no basis for comparison and asks
// nothing.
void survival_ready::on_remain_time(std::int32_t in_remain_time, std::int32_t in_prev_time) {
    refresh_ready_button();
    if (!remain_time_->set_time(in_remain_time)) {
        set_remain_time_text(text_of(lang_enum::TXT_SURVIVAL_RESET));
        return;
    }
    // A new season has begun since the last answer.
    if (NOT_INIT_REMAIN_TIME != in_prev_time && in_remain_time > in_prev_time)
        connect_manager::getInstance().send_get_prev_info_req();
}

void survival_ready::make_heroine() {
    if (character_ || !character_holder_) return;
    // Undoes the popup's own scale for the figure: at 0.5 it is drawn at 1 / 0.5 = 2. A scale of 0
    // falls back to 1 to avoid the division.
    const double scale = 0 != scale_x() ? 1 / scale_x() : 1;
    character_ = std::make_unique<ui::figure::overview_character_front_gpu>(character_holder_, HEROINE_X, HEROINE_Y, scale);
    character_->init_armature_set();
}

// Returns the lobby to its opening state. The step is set before the tab because select_tab()
// reads step_: a player with no league gets the welcome page and no list, while a player with one
// gets the league ranking.
void survival_ready::set_info() {
    const std::uint32_t league = logic::survival::survival_my_info::getInstance().league();
    set_step(logic::survival::survival_enum::LEAGUE_NONE == league ? STEP_WELCOME : STEP_RANKING);
    is_ready_ = false;
    devu_->show();
    select_tab(TAB_LEAGUE);
    if (pulse_) pulse_->start();
    if (!is_over_world_map()) ui::popup::gpu::popup_manager::getInstance().show(popup_enums::POPUP_STAT);
    refresh_standing();
}

// The standing asked at this opening may come after the player chose
// another tab or opened the reward table or the grade guide: what she
// opened stays and only the standing is drawn anew.
void survival_ready::on_info_again() {
    // An open panel counts even on the league tab, because set_info() would close it through
    // refresh_step().
    const bool opened = TAB_LEAGUE != current_tab_ || is_panel_open();
    if (opened) refresh_standing();
    else set_info();
}

// Redraws the figures that depend on the standing without touching the step, the tab or an open
// panel. An empty league name is written as "-" on the tab.
void survival_ready::refresh_standing() {
    const std::uint32_t league = logic::survival::survival_my_info::getInstance().league();
    grade_->refresh();
    stat_->refresh();
    grade_guide_->refresh();
    const std::string name = logic::survival::league::league_info_manager::getInstance().get_name(league);
    tabs_[TAB_LEAGUE - 1]->set_text(
        logic::lang::lang_format::fill(text_of(lang_enum::TXT_SURVIVAL_LEAGUE2), {name.empty() ? "-" : name}));
    refresh_ready_button();
}

void survival_ready::set_step(std::uint32_t in_step) {
    step_ = in_step;
    refresh_step();
}

// Closes both panels and brings back the page for step_ together with the tabs, so it is also the
// way back from a panel. A player who is not logged in sees the welcome page whatever the step.
// False means that there is no group to draw in.
bool survival_ready::refresh_step() {
    if (!group_) return false;
    reward_->hide();
    grade_guide_->hide();
    if (!did_login() || STEP_WELCOME == step_) {
        welcome_->show();
        ranking_->hide();
    } else {
        ranking_->show();
        welcome_->hide();
    }
    for (const auto& button : tabs_) button->show();
    return true;
}

// Leaves step_ as it is, so refresh_step() can restore the page that was hidden.
bool survival_ready::hide_step() {
    if (!group_) return false;
    ranking_->hide();
    welcome_->hide();
    return true;
}

// Marks the tab, then makes the page fit it. The league tab of a player without a league has no
// list, so it falls back to the welcome page; the other tabs have lists regardless of league and
// move the lobby from welcome to ranking. For example, such a player who opens the world tab and
// then returns goes from welcome to ranking and back to welcome.
void survival_ready::select_tab(std::uint32_t in_tab) {
    current_tab_ = in_tab;
    for (std::uint32_t tab = TAB_LEAGUE; tab <= TAB_FRIEND; ++tab) {
        if (tab == in_tab)
            tabs_[tab - 1]->select();
        else
            tabs_[tab - 1]->unselect();
    }
    if (TAB_LEAGUE == in_tab) {
        if (logic::survival::survival_enum::LEAGUE_NONE == logic::survival::survival_my_info::getInstance().league()) {
            // Tested first, so that a page already in place is not drawn again.
            if (STEP_RANKING == step_) set_step(STEP_WELCOME);
            return;
        }
        ranking_->make(TAB_LEAGUE);
        return;
    }
    if (STEP_WELCOME == step_) set_step(STEP_RANKING);
    ranking_->make(in_tab);
}

// A click on the open tab is dropped, which keeps its list from being made again.
void survival_ready::on_click_tab(std::uint32_t in_tab) {
    if (in_tab == current_tab_) return;
    select_tab(in_tab);
}

// The reward table and the grade guide take the place of the page and tabs.
void survival_ready::on_click_reward() {
    // The press itself is silent because the button sound is played below.
    press(btn_reward_, press_sound::none);
    reward_->hide();
    grade_guide_->hide();
    hide_step();
    for (const auto& button : tabs_) button->hide();
    reward_->show();
    sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_BUTTON);
}

// Hides both panels first, so that the reward table and the guide are never open together.
// current_tab_ and step_ stay unchanged for the return through refresh_step().
void survival_ready::show_grade_guide() {
    reward_->hide();
    grade_guide_->hide();
    hide_step();
    for (const auto& button : tabs_) button->hide();
    grade_guide_->show();
}

void survival_ready::set_remain_time_text(const std::string& in_text) {
    if (!txt_remain_time_) return;
    txt_remain_time_->set_text(in_text);
    txt_remain_time_->set_visible(!in_text.empty());
}

// Reads the panels' own visibility, so there is no separate flag to keep in step with them.
bool survival_ready::is_panel_open() const {
    return (reward_ && reward_->visible()) || (grade_guide_ && grade_guide_->visible());
}

// With a panel open, the first press returns to the page and a second leaves the lobby. did_click_
// is not set on the first, or the second would be ignored.
void survival_ready::on_click_close() {
    if (did_click_) return;
    press(btn_close_);
    if (is_panel_open()) {
        refresh_step();
        return;
    }
    go_back();
}

void survival_ready::go_back() {
    did_click_ = true;
    // Must be false before hide(), since onHide() would otherwise open the start information on
    // the way back.
    is_ready_ = false;
    hide();
    logic::game::game_manager::getInstance().dispatch_event(logic::EventIDManager::BACK);
}

// did_click_ lets one press through. A logged-in player with less than 1 left in the season gets
// the league reset popup, whose callback leaves the lobby; until then did_click_ also holds off
// the close button. Other players set is_ready_ and hide, and onHide() carries them on.
void survival_ready::on_click_ready() {
    // The pulse stops where it stands, also on a press that is ignored.
    if (pulse_) pulse_->stop(false);
    press(btn_ready_, press_sound::none);
    if (did_click_) return;
    sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_BUTTON);
    did_click_ = true;
    if (did_login() && manager().remain_time() < 1) {
        std::weak_ptr<survival_ready> me = self<survival_ready>();
        manager().show_reset_league_popup([me] {
            if (auto self = me.lock()) self->go_back();
        });
        return;
    }
    is_ready_ = true;
    hide();
}

// Goes no further when the base declines, so the stat popup and the subscriptions stay as they
// are. The map test mirrors the one in set_info(), so that over the world map the lobby does not
// hide a stat popup it did not show.
bool survival_ready::hide(bool in_use_tween) {
    if (!popup::hide(in_use_tween)) return false;
    if (!is_over_world_map()) ui::popup::gpu::popup_manager::getInstance().hide(popup_enums::POPUP_STAT);
    unsubscribe();
    return true;
}

// Ends what runs while the lobby is open: the heroine is destroyed, for the next show() to make
// her anew, and the pulse and the countdown stop. The widgets themselves are kept. With is_ready_
// false it ends there; otherwise the start information opens.
void survival_ready::onHide() {
    popup::onHide();
    if (character_) character_->clear();
    character_.reset();
    if (pulse_) pulse_->stop(true);
    if (devu_) devu_->hide();
    if (welcome_) welcome_->hide();
    if (ranking_) ranking_->hide();
    if (remain_time_) remain_time_->stop();
    // No tab counts as chosen until set_info() selects the league tab at the next opening.
    current_tab_ = TAB_NONE;
    if (!is_ready_) return;
    // Kept for the start information's way back, the lobby shows nothing
    // meanwhile: its sheet, the largest of the survival screens, waits on file.
    set_sheet_aside();
    logic::game::game_manager::getInstance().show_start_info_popup(
        logic::world::info::world_info_manager::getInstance().get_index(1),
        logic::stage_data::local_data::getInstance().survival_mode_index(), true);
}

// Subscriptions go first, so that no answer reaches widgets being taken down. The heroine goes
// before her holder and the pulse before the button it scales, as each works on the other. The
// null checks let a lobby that was only partly built be cleared, and the base class comes last.
bool survival_ready::clear() {
    unsubscribe();
    info_wait_.reset();
    info_fail_wait_.reset();
    is_waiting_info_ = false;
    if (character_) character_->clear();
    character_.reset();
    if (pulse_) pulse_->clear();
    pulse_.reset();
    if (remain_time_) remain_time_->clear();
    remain_time_.reset();
    if (devu_) devu_->clear();
    devu_ = util::clear_sprite(devu_);
    if (welcome_) welcome_->clear();
    welcome_ = util::clear_sprite(welcome_);
    if (ranking_) ranking_->clear();
    ranking_ = util::clear_sprite(ranking_);
    if (reward_) reward_->clear();
    reward_ = util::clear_sprite(reward_);
    if (grade_guide_) grade_guide_->clear();
    grade_guide_ = util::clear_sprite(grade_guide_);
    if (grade_) grade_->clear();
    grade_ = util::clear_sprite(grade_);
    if (stat_) stat_->clear();
    stat_ = util::clear_sprite(stat_);
    for (auto& button : tabs_) {
        if (button) button->clear();
        button = util::clear_sprite(button);
    }
    btn_reward_ = util::clear_btn(btn_reward_);
    txt_reward_ = util::clear_text(txt_reward_);
    // Goes after the tabs and the reward text, whose labels lie in this layer.
    labels_ = util::clear_sprite(labels_);
    btn_ready_ = util::clear_text_btn(btn_ready_);
    btn_close_ = util::clear_btn(btn_close_);
    img_light_ = util::clear_img(img_light_, false);
    img_stat_bg_ = util::clear_img(img_stat_bg_, false);
    chains_ = util::clear_sprite(chains_);
    character_holder_ = util::clear_sprite(character_holder_);
    txt_title_ = util::clear_text(txt_title_);
    txt_remain_time_ = util::clear_text(txt_remain_time_);
    // The step, tab and ready flag return to their starting values, so nothing of this opening
    // carries over into a later build.
    step_ = STEP_WELCOME;
    current_tab_ = TAB_NONE;
    is_ready_ = false;
    return popup::clear();
}

}  // namespace ui::popups::survival_ready
