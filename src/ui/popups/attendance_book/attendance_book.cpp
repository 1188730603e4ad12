/*
 * Shows the attendance days and stamps those listed in the show argument. The contents are built
 * by build_days, at once when offline and on the refresh event when logged in, because the cards
 * need the rewards first. Then show keeps the answer, plays the sound and lets stamp mark the
 * cards in list_, which must exist by then. Hiding sends a game event, and clear drops the
 * subscription along with the parts.
 */
#include "ui/popups/attendance_book/attendance_book.h"

#include "common_lib/font/font_finder.h"
#include "logic/Session.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/util/answer_reader.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_factory.h"
#include "ui/util/gpu/labelled_btn.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::attendance_book {

namespace {
using logic::attendance::connect_manager;
using logic::lang::lang_enum;
using ui::util::gpu::util;

constexpr double WIDTH = 660;
constexpr double TITLE_Y = 30, TITLE_HEIGHT = 60;
constexpr double LIST_Y = 110;
constexpr double MSG_Y = 500, MSG_HEIGHT = 60;
constexpr double CONFIRM_Y = 600;
constexpr std::uint32_t TITLE_COLOR = 0x7A3A0E;
constexpr std::uint32_t MSG_COLOR = 0x5A3418;
constexpr std::uint32_t LABEL_COLOR = 0xFFFFFF;
}  // namespace

attendance_book::attendance_book() : popup(true, true) { set_removed_when_hidden(); }

attendance_book::~attendance_book() = default;

// Registers the class under its popup kind; the factory can make the popup by that kind only after
// this has run.
void attendance_book::install() {
    ui::popup::gpu::popup_factory::getInstance().add_kind<attendance_book>(
        ui::popup::gpu::popup_enums::POPUP_ATTENDANCE_BOOK);
}

void attendance_book::init() {
    show_loading_circle();
    util::set_origin_scale3(this);
    make_atlas(PATH);
}

// The cards read the days' rewards as they are built: online those wait
// for the server's list.
void attendance_book::init_contents() {
    connect_manager& link = connect_manager::getInstance();
    if (logic::Session::getInstance().did_login()) {
        std::weak_ptr<attendance_book> me = self<attendance_book>();
        // Subscribed before the request goes out, so that the answer cannot arrive unheard. The
        // weak pointer lets the popup go away while the request is still under way.
        refresh_sub_ = link.on<connect_manager::refresh_event>([me](const connect_manager::refresh_event&) {
            if (auto popup = me.lock()) {
                // Dropped at the first refresh, so a later one does not build a second set of
                // contents over the first.
                popup->refresh_sub_.reset();
                popup->build_days();
            }
        });
        link.send_get_overall_info_req();
        return;
    }
    // Offline there is no wait: the request is made first and the cards are built right after it
    // returns.
    link.send_get_overall_info_req();
    build_days();
}

void attendance_book::build_days() {
    init_group();
    img_bg_ = util::init_img(group_, atlas_, "bg");
    // The title, list, message and button are all laid out on this width, 660 when the background
    // picture is missing.
    const double width = img_bg_ ? img_bg_->width() : WIDTH;
    const auto& fonts = common_lib::font::font_finder::getInstance();
    txt_title_ = util::init_text(group_, 0, TITLE_Y, width, TITLE_HEIGHT, 40, TITLE_COLOR, fonts.title_font_gpu(),
                                 rt::h_align::center, rt::v_align::center);
    txt_title_->set_text(logic::lang::text_of(lang_enum::TXT_ATTENDANCE_GIFT));
    img_bear_ = util::init_img(group_, atlas_, "bear");
    // Half of the picture stands above the popup's top edge: at a height of 200 its y is -100.
    if (img_bear_) img_bear_->set_position(-30, -img_bear_->height() / 2);
    list_ = std::make_shared<list>(atlas_, width);
    list_->set_position(0, LIST_Y);
    group_->add_child(list_);
    txt_msg_ = util::init_text(group_, 20, MSG_Y, width - 40, MSG_HEIGHT, 26, MSG_COLOR, fonts.string_font_gpu(),
                               rt::h_align::center, rt::v_align::center);
    txt_msg_->set_text(logic::lang::text_of(lang_enum::TXT_ATTENDANCE_GIFT_MSG));
    // Held weakly because the popup owns the button whose handler this is; a shared pointer would
    // keep both alive.
    std::weak_ptr<attendance_book> me = self<attendance_book>();
    btn_confirm_ = ui::util::gpu::init_labelled_btn(
        group_, atlas_, "btn", width, CONFIRM_Y, logic::lang::text_of(lang_enum::TXT_CONFIRM2), 34, LABEL_COLOR,
        [me](rt::event&) {
            if (auto popup = me.lock()) popup->close_by(popup->btn_confirm_);
        },
        txt_confirm_);
    set_back_button(btn_confirm_);
    complete_init();
}

bool attendance_book::show(const rt::payload& in_obj) {
    // Only a list counts as an answer. It is kept, so a later show with another kind of argument
    // still stamps from it until clear resets has_answer_.
    if (rt::payload::kind::list == in_obj.type()) {
        answer_ = in_obj;
        has_answer_ = true;
    }
    if (!popup::show(in_obj)) return false;
    // Without an answer there is nothing to stamp, so the popup closes before the sound is played.
    if (!has_answer_) {
        hide(false);
        return false;
    }
    remove_click_event();
    sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_LEVEL_UP);
    stamp();
    return true;
}

// Every listed day is stamped; the last one is today. An element that is
// no day number stamps nothing.
void attendance_book::stamp() {
    std::vector<std::string> elements;
    for (const rt::payload& element : answer_.as_list()) elements.push_back(element.as_text());
    const logic::util::answer_reader answer(std::move(elements));
    // Element 0 is passed over, as the days start at index 1: with 1, 2 and 3 after it, those
    // three cards are checked and 3 becomes today.
    for (std::size_t i = 1; i < answer.size(); ++i)
        if (const auto day = answer.to_int(i)) list_->set_check(*day);
    // The size test also keeps size() - 1 from wrapping round on an empty answer. A last element
    // that is no number leaves no day marked as today.
    if (1 < answer.size())
        if (const auto today = answer.to_int(answer.size() - 1)) list_->set_today(*today);
}

void attendance_book::onHide() {
    popup::onHide();
    logic::game::game_bus::dispatch_event(logic::game::game_enum::EVENT_SEND_ADDITIONAL_INFO_REQ);
}

bool attendance_book::clear() {
    // Goes first, so that a refresh arriving after the clear does not build the contents again.
    refresh_sub_.reset();
    if (list_) list_->clear();
    list_ = util::clear_sprite(list_);
    txt_title_ = util::clear_text(txt_title_);
    txt_msg_ = util::clear_text(txt_msg_);
    txt_confirm_ = util::clear_text(txt_confirm_);
    btn_confirm_ = util::clear_btn(btn_confirm_);
    img_bear_ = util::clear_img(img_bear_, false);
    // The stored answer stops counting here, so the next show needs a list of its own.
    has_answer_ = false;
    return popup::clear();
}

}  // namespace ui::popups::attendance_book
