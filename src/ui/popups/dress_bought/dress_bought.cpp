/*
 * Builds a card for one costume set, fills it with the set's name and figure, and offers confirm,
 * close and share. show takes the set's index first, lets the base popup open, then has set_info
 * look the set up and write the texts. Confirm and share both pass through act_once before they
 * hide the popup, so one tap is acted on. When the popup has hidden, onHide resets the card and
 * lets the popup queue move on.
 */
#include "ui/popups/dress_bought/dress_bought.h"

#include <algorithm>
#include <string>

#include "common_lib/font/font_finder.h"
#include "logic/dress_room/full_set/full_set_manager.h"
#include "logic/event/event_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/lang/lang_manager.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popup/popup_queue_drain.h"
#include "ui/util/gpu/caption_rim.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::dress_bought {

namespace {
using logic::lang::lang_enum;
using logic::lang::text_of;
using ui::popup::gpu::popup_enums;
using ui::util::gpu::util;

constexpr double TITLE_Y = 20, TITLE_HEIGHT = 50;
// The title keeps this far from the close button, and as far from the left
// edge, so that it stays centred on the card.
constexpr double TITLE_CLOSE_GAP = 4, TITLE_MIN_INSET = 12;
// Small enough for the card to stand inside its cream panel, clear of its border.
constexpr double CARD_Y = 78, CARD_SCALE = 0.7;
// Midway between the card's panel and the buttons.
constexpr double DESC_Y = 350, DESC_HEIGHT = 40;
// Confirm and share, one size side by side, inside the card's rim.
constexpr double BUTTON_Y = 416, BUTTON_WIDTH = 150, BUTTON_HEIGHT = 82, BUTTON_GAP = 16;
}  // namespace

dress_bought::dress_bought() : set_popup(PATH) {}

dress_bought::~dress_bought() = default;

void dress_bought::init_contents() {
    init_group();
    img_bg_ = util::init_img_using_texture(group_, util::common_texture("card_back"));
    // Everything below is placed from this width, so a missing card picture falls back to 391 and
    // the layout still holds.
    const double width = img_bg_ ? img_bg_->width() : 391;
    add_card(width, CARD_Y, CARD_SCALE);
    add_close_button(width);
    // The same inset is used on both sides to keep the title centred. With a width of 391 and the
    // close button at x 340 it is 391 - 340 + 4 = 55, leaving 281 for the title; without a button
    // it is 12.
    const double title_inset =
        btn_close_ ? std::max(TITLE_MIN_INSET, width - btn_close_->x() + TITLE_CLOSE_GAP) : TITLE_MIN_INSET;
    const auto& fonts = common_lib::font::font_finder::getInstance();
    txt_title_ = util::init_text(group_, title_inset, TITLE_Y, width - 2 * title_inset, TITLE_HEIGHT, 30, 0xFFFFFF,
                                 fonts.title_font_gpu(), rt::h_align::center, rt::v_align::center);
    txt_desc_ = util::init_text(group_, 12, DESC_Y, width - 24, DESC_HEIGHT, 22, 0xFFF4DC, fonts.string_font_gpu(),
                                rt::h_align::center, rt::v_align::center);
    // Light lines on the lit card: the card's deepened rim keeps them read.
    const auto rim = ui::util::gpu::caption_rim::face_of(img_bg_ ? img_bg_->get_texture() : nullptr);
    ui::util::gpu::caption_rim::apply(*txt_title_, rim);
    ui::util::gpu::caption_rim::apply(*txt_desc_, rim);
    std::weak_ptr<dress_bought> me = self<dress_bought>();
    if (auto texture = util::common_texture("btn/btn_type5")) {
        // The two buttons stand either side of the middle: at width 391 confirm starts at 195.5 -
        // 8 - 150 = 37.5 and ends at 187.5, and share starts at 203.5, which leaves the gap of 16.
        btn_ok_ = util::init_text_btn(
            group_, texture,
            [me](rt::event&) {
                auto popup = me.lock();
                // The handler holds a weak pointer, so a popup that is gone is left alone, and a
                // refused act_once means an earlier tap already counted.
                if (!popup || !popup->act_once()) return;
                press(nullptr);
                popup->hide();
            },
            text_of(lang_enum::TXT_CONFIRM2), width / 2 - BUTTON_GAP / 2 - BUTTON_WIDTH, BUTTON_Y, 0, 0, BUTTON_WIDTH,
            BUTTON_HEIGHT - 6, 28, 0xFFFFFF);
        if (btn_ok_) {
            btn_ok_->set_btn_width(BUTTON_WIDTH);
            btn_ok_->set_btn_height(BUTTON_HEIGHT);
            btn_ok_->set_v_align(rt::v_align::center);
        }
    }
    // The share button gets the same weak pointer: it is a child of this popup, and a strong one
    // would make the two keep each other alive.
    btn_share_ = std::make_shared<ui::popups::levelup::share_btn>([me] {
        if (auto popup = me.lock()) popup->onClickShare();
    });
    btn_share_->set_position(width / 2 + BUTTON_GAP / 2, BUTTON_Y);
    group_->add_child(btn_share_);
    complete_init();
}

bool dress_bought::show(const rt::payload& in_obj) {
    // The index must be stored before anything looks the set up, because set_info finds its row
    // from it and gets no argument of its own.
    take_set_argument(in_obj);
    if (!popup::show(in_obj)) return false;
    // An index with no set behind it closes the popup again and reports false, before the offers
    // are hidden or the sound is played.
    if (!set_info()) {
        hide();
        return false;
    }
    remove_click_event();
    // The offer the set was bought from closes with its success.
    for (unsigned offer : {popup_enums::POPUP_DRESS_TRIAL, popup_enums::POPUP_DRESS_CHALLENGE_COMPLETE})
        ui::popup::gpu::popup_manager::getInstance().hide(offer);
    sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_LEVEL_UP);
    return true;
}

// Returns false and changes nothing when there is no row for the set. Otherwise the set's name is
// filled into both texts and the row is handed to the card. The text fields come from
// init_contents, which must have run by then.
bool dress_bought::set_info() {
    const auto* set = row();
    if (!set) return false;
    const auto index = static_cast<std::uint32_t>(full_set_index_);
    const std::string name = logic::dress_room::full_set::full_set_manager::getInstance().get_full_name(index);
    txt_title_->set_text(logic::lang::lang_format::fill(text_of(lang_enum::TXT_DRESS_CHANGE), {name}));
    txt_desc_->set_text(logic::lang::lang_format::fill(text_of(lang_enum::TXT_DRESS_PLAY), {name}));
    frame_->set_info(set);
    return true;
}

void dress_bought::onClickShare() {
    if (!act_once()) return;
    press(nullptr);
    // Picks the share text that belongs to this set out of the four. If none comes back, text
    // stays empty and the share goes out without the opening and closing lines, which would make
    // no sense on their own.
    const std::string set_text =
        text_of_set(full_set_index_, {lang_enum::TXT_DRESS_SHARE_MAGICIAN, lang_enum::TXT_DRESS_SHARE_VIKING,
                                      lang_enum::TXT_DRESS_SHARE_GREENBEAR, lang_enum::TXT_DRESS_SHARE_KNIGHT});
    std::string text;
    if (!set_text.empty())
        text = text_of(lang_enum::TXT_SHARE_FIRST) + "\n\n" + set_text + "\n\n" + text_of(lang_enum::TXT_SHARE_END);
    hide();
    // The group's position and size go along with the text, so the share knows which part of the
    // screen the popup takes.
    logic::event::event_manager::getInstance().share(text, "", group_->x(), group_->y(), group_width_, group_height_);
}

// The order matters: the card is reset while the popup still stands, the base class then finishes
// the hiding, and the queue is popped last so that the next popup does not open over this one.
void dress_bought::onHide() {
    reset_card();
    // Holds a reference to itself until the method returns, in case the base class's onHide lets
    // go of the last other one.
    auto keep = self<dress_bought>();
    popup::onHide();
    ui::popup::popup_queue_drain::pop();
}

bool dress_bought::clear() {
    clear_panel();
    btn_ok_ = util::clear_text_btn(btn_ok_);
    // The share button has a clear of its own, which must run before clear_sprite takes the button
    // away and the pointer is replaced.
    if (btn_share_) btn_share_->clear();
    btn_share_ = util::clear_sprite(btn_share_);
    txt_title_ = util::clear_text(txt_title_);
    txt_desc_ = util::clear_text(txt_desc_);
    img_bg_ = util::clear_img(img_bg_, false);
    return set_popup::clear();
}

}  // namespace ui::popups::dress_bought
