/*
 * Shows another player's dress room: heroine, worn set, stats, name plate and, for friends, the
 * heart button. show() takes the player's id, fills in what the friend list knows, and then either
 * asks the server or, without a login, falls back to local data. Both ways meet in fill_set, which
 * dresses the heroine and fills the stats, and end in refresh_heart. The answer comes through a
 * listener that lives from show() to hide(), and the stage behind is hidden while the room is up.
 */
#include "ui/popups/profile/profile.h"

#include <string>
#include <vector>

#include "common_lib/font/font_finder.h"
#include "common_lib/stage/stage_manager.h"
#include "logic/Session.h"
#include "logic/dress_room/full_set/data/local_data.h"
#include "logic/dress_room/full_set/full_set_manager.h"
#include "logic/friend/friend_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/lang/lang_manager.h"
#include "logic/user/user_connect_manager.h"
#include "logic/util/answer_reader.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::profile {

namespace {
using logic::dress_room::full_set::full_set_manager;
using logic::friend_::friend_manager;
using logic::lang::lang_enum;
using logic::user::user_connect_manager;
using ui::util::gpu::util;

// As in the player's own dress room: the stat panel right of the
// heroine's walk, the name plate on the floor in front of her. The heart
// button stands under the panel with the time left beside it.
constexpr double STAT_X = 318, STAT_Y = 150;
constexpr double PLATE_X = 24, PLATE_Y = 470;
constexpr double HEART_X = 318, HEART_Y = 560;
constexpr double TIME_X = 318, TIME_Y = 458, TIME_WIDTH = 236, TIME_HEIGHT = 56, TIME_SIZE = 18;
constexpr std::uint32_t TIME_COLOR = 0x6B4226;
// The answer's elements (element 0 is never read).
constexpr std::size_t STAR = 1, NAME = 2, FULL_SET = 3, EXP = 4, NAME_FLAG = 6, CARD1 = 7, CARD2 = 8, MESSAGE = 9;
constexpr std::size_t ANSWER_SIZE = MESSAGE + 1;
constexpr std::int64_t NO_CARD = -1;
// Another player's card counts once; an empty slot counts nothing.
std::int64_t count_of(std::int64_t in_card) { return NO_CARD == in_card ? 0 : 1; }
}  // namespace

// The room asks to be removed once hidden, unlike a popup that is kept for the next show.
profile::profile() : base_room(true, true, 1) { set_removed_when_hidden(); }

profile::~profile() = default;

void profile::init() {
    show_loading_circle();
    make_atlas(PATH);
}

// Children are added from back to front, so the order of these calls decides what covers what. The
// atlas must be ready, since the button, stat panel and plate all take their pictures from it.
void profile::init_contents() {
    init_group();
    init_roof_deco();
    init_chain();
    init_bg();
    init_img();
    init_deco();
    init_light();
    init_btn_close();
    btn_send_heart_ = btn_send_heart::create(atlas_, self<profile>());
    if (btn_send_heart_) {
        btn_send_heart_->set_position(HEART_X, HEART_Y);
        group_->add_child(btn_send_heart_);
    }
    stat_ = std::make_shared<ui::dress_room::stat>(atlas_, false);
    stat_->set_position(STAT_X, STAT_Y);
    group_->add_child(stat_);
    plate_ = std::make_shared<ui::dress_room::profile>(atlas_);
    plate_->set_position(PLATE_X, PLATE_Y);
    group_->add_child(plate_);
    txt_remain_time_ = util::init_text(group_, TIME_X, TIME_Y, TIME_WIDTH, TIME_HEIGHT, TIME_SIZE, TIME_COLOR,
                                       common_lib::font::font_finder::getInstance().string_font_gpu(),
                                       rt::h_align::center, rt::v_align::center);
    // Another player's heroine offers no trial.
    init_character(nullptr, nullptr, false);
    complete_init();
}

bool profile::show(const rt::payload& in_obj) {
    // An argument that is not text leaves the earlier id in place, so showing again without one
    // brings back the same player.
    if (rt::payload::kind::text == in_obj.type()) uid_ = in_obj.as_text();
    if (!popup::show(in_obj)) return false;
    // Listening starts after the base accepted the show, so a refused one leaves no listener, and
    // before the request below, so even an immediate answer is heard.
    add_event();
    user_name_.clear();
    if (character_) character_->reset();
    show_deco_ui();
    // Heart button and stats stay out of sight until there is data for this player; otherwise
    // those of the last one would show through.
    hide_heart();
    if (stat_) stat_->set_visible(false);
    if (character_) character_->reset_ui();
    const auto* found = friend_manager::getInstance().get_friend(uid_);
    // Remembered for the answer: a friend keeps the name and face set here, while a stranger's are
    // filled in from the server.
    is_friend_ = nullptr != found;
    if (found && plate_) {
        plate_->set_info_pic_using_texture(full_set_manager::getInstance().get_face_texture(found->full_set_index()));
        plate_->set_info_name(found->name());
        user_name_ = found->name();
    }
    if (logic::Session::getInstance().did_login())
        user_connect_manager::getInstance().send_get_user_info_req(uid_);
    else
        fill_offline();
    return true;
}

void profile::onShow() {
    base_room::onShow();
    pop_in_stat(stat_);
    // Paired with show_current_stage in hide(); a change to one needs the same change in the
    // other, or the stage stays hidden.
    if (auto& stages = common_lib::stage::stage_manager::getInstance()) stages->hide_current_stage();
}

bool profile::hide(bool in_use_tween) {
    // When the base refuses to hide, the listener and the hidden stage stay as they are, because
    // the room is still up.
    if (!base_room::hide(in_use_tween)) return false;
    remove_event();
    if (auto& stages = common_lib::stage::stage_manager::getInstance()) stages->show_current_stage();
    return true;
}

void profile::onHide() {
    if (character_) character_->clear_character();
    hide_deco_ui();
    base_room::onHide();
}

void profile::add_event() {
    base_room::add_event();
    std::weak_ptr<profile> me = self<profile>();
    // The handle kept here holds the subscription until remove_event lets go of it. The callback
    // holds the room weakly, so listening does not keep it alive.
    answer_listener_ = user_connect_manager::getInstance().listen(
        user_connect_manager::EVENT_GET_USER_INFO_ANS, [me](const rt::payload& in_answer) {
            if (auto room = me.lock()) room->on_user_info(in_answer);
        });
}

void profile::remove_event() {
    base_room::remove_event();
    answer_listener_.reset();
}

// The answer is read whole before anything changes: a short one, or one
// whose numbers do not read, leaves the room as it is.
void profile::on_user_info(const rt::payload& in_answer) {
    std::vector<std::string> elements;
    for (const rt::payload& each : in_answer.as_list()) elements.push_back(each.as_text());
    const logic::util::answer_reader answer(std::move(elements));
    // Checked before any element is read, which is what lets the text reads further down be used
    // without a check of their own.
    if (answer.size() < ANSWER_SIZE) return;
    const auto star = answer.to_int_in(STAR, 0, UINT32_MAX);
    const auto set = answer.to_int_in(FULL_SET, 0, UINT32_MAX);
    const auto exp = answer.to_int(EXP);
    const auto name_flag = answer.to_int(NAME_FLAG);
    // The lower bound of -1 lets an empty card slot through; anything below it makes the whole
    // answer invalid.
    const auto card1 = answer.to_int_in(CARD1, NO_CARD, INT32_MAX);
    const auto card2 = answer.to_int_in(CARD2, NO_CARD, INT32_MAX);
    if (!star || !set || !exp || !name_flag || !card1 || !card2) return;
    const auto full_set = static_cast<std::uint32_t>(*set);
    // The last check that can refuse: an unknown set returns false before fill_set touches
    // anything, so it must come ahead of the plate and bubble changes.
    if (!fill_set(full_set, *exp, *card1, *card2)) return;
    if (plate_) plate_->set_info_star(static_cast<std::uint32_t>(*star));
    const std::string message = *answer.text(MESSAGE);
    if (!message.empty() && NO_MESSAGE != message && character_) character_->set_bubble_info(message, true, true, 0);
    // A friend's name and face were set in show(). For others the plate takes the answer's name
    // only when its flag is 1, and a stock text otherwise.
    if (!is_friend_) {
        const std::string name = *answer.text(NAME);
        if (plate_) {
            plate_->set_info_name(1 == *name_flag ? name : logic::lang::text_of(lang_enum::TXT_KOLU));
            plate_->set_info_pic_using_texture(full_set_manager::getInstance().get_face_texture(full_set));
        }
        user_name_ = name;
    }
    refresh_heart();
}

// Offline only a friend's worn set is known; the rest is what the room
// shows of any friend.
void profile::fill_offline() {
    const auto* found = friend_manager::getInstance().get_friend(uid_);
    // Offline there are no real cards, so fixed values 0 and 1 go in; neither is -1, so each
    // counts as one card.
    if (!found || !fill_set(found->full_set_index(), OFFLINE_EXP, 0, 1)) return;
    if (plate_) plate_->set_info_star(OFFLINE_STAR);
    refresh_heart();
}

// Dresses the heroine, fills the stat panel and sets the decoration from one full-set row. Returns
// false, with nothing changed, when the index has no row.
bool profile::fill_set(std::uint32_t in_full_set_index, std::int64_t in_exp, std::int64_t in_card1,
                       std::int64_t in_card2) {
    const auto* row = logic::dress_room::full_set::data::local_data::getInstance().get_data_using_index(in_full_set_index);
    if (!row) return false;
    if (character_) {
        character_->init_character();
        character_->refresh(row->dress_index_vec(), row->desc(), false, in_full_set_index);
    }
    // The counts come from the cards themselves: card 7 is passed with count 1, an empty slot of
    // -1 with count 0.
    if (stat_) stat_->set_info(row, in_exp, in_card1, count_of(in_card1), in_card2, count_of(in_card2), false);
    if (deco_) deco_->set_info(in_full_set_index);
    return true;
}

void profile::hide_heart() {
    if (btn_send_heart_) btn_send_heart_->set_visible(false);
    if (txt_remain_time_) txt_remain_time_->set_visible(false);
}

// A heart goes to a friend once a day; a friend who takes no hearts gets a
// disabled button without a time.
void profile::refresh_heart() {
    // Starting from hidden means a player who is no friend, or a friend with no wait, never keeps
    // a time text from an earlier call.
    hide_heart();
    auto& friends = friend_manager::getInstance();
    const auto* found = friends.get_friend(uid_);
    if (!found || !btn_send_heart_) return;
    const auto left = friends.calc_heart_enable(found);
    btn_send_heart_->set_visible(true);
    if (found->is_msg_blocked()) {
        btn_send_heart_->set_enabled(false);
        return;
    }
    // A whole day left reads as 24 hours, not as no wait.
    const std::int32_t hours = left ? left->day() * 24 + left->hour() : 0;
    const std::int32_t minutes = left ? left->min() : 0;
    btn_send_heart_->set_enabled(0 == hours && 0 == minutes);
    if (0 == hours && 0 == minutes) return;
    if (!txt_remain_time_) return;
    txt_remain_time_->set_text(logic::lang::lang_format::fill(logic::lang::text_of(lang_enum::TXT_SEND_HEART_REMAIN_TIME),
                                                              {std::to_string(hours), std::to_string(minutes)}));
    txt_remain_time_->set_visible(true);
}

bool profile::clear() {
    // Clearing may come without a hide before it, so the listener is dropped here too, before the
    // widgets its answer would fill.
    remove_event();
    txt_remain_time_ = util::clear_text(txt_remain_time_);
    if (btn_send_heart_) {
        btn_send_heart_->clear();
        btn_send_heart_->remove_from_parent();
    }
    btn_send_heart_.reset();
    if (stat_) {
        stat_->clear();
        stat_->remove_from_parent();
    }
    stat_.reset();
    if (plate_) {
        plate_->clear();
        plate_->remove_from_parent();
    }
    plate_.reset();
    uid_.clear();
    user_name_.clear();
    is_friend_ = false;
    // The base goes last: the widgets above are cleared and taken off their parent while the group
    // is still there.
    return base_room::clear();
}

}  // namespace ui::popups::profile
