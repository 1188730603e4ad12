/*
 * Reveals a card just gained by a pick, a reinforcement or a composition, then leads on to what
 * comes next. show() fixes the card, the second button and the lesson state, after which timers
 * and tweens run start_reveal(), flip(), show_result() and pop_in() in turn. The buttons set flags
 * and call hide(), which runs follow_up() once to choose the popup or refresh that follows, so a
 * flag must be set before hide(). Equip, pick again and close share did_click_, so only the first
 * of them to go through takes effect.
 */
#include "ui/popups/card_pick/card_pick.h"

#include <cmath>
#include <string>
#include <vector>

#include "common_lib/font/font_finder.h"
#include "logic/card/card_connect_manager.h"
#include "logic/card/card_enum.h"
#include "logic/card/card_info_manager.h"
#include "logic/card/card_manager.h"
#include "logic/card/local_data.h"
#include "logic/event/event_manager.h"
#include "logic/help/itutorial_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/lang/lang_manager.h"
#include "logic/shop/cost_data.h"
#include "logic/shop/shop_enum.h"
#include "logic/shop/shop_manager.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "ui/card_shop/card_shop.h"
#include "ui/card_shop/lesson_rect.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_factory.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::card_pick {

namespace {
using gpu_util = ui::util::gpu::util;
using logic::card::card_enum;
using logic::card::card_manager;
using logic::lang::lang_enum;
using logic::shop::shop_enum;
using ui::popup::gpu::popup_enums;
constexpr std::uint32_t LESSON = ui::card_shop::card_shop::TUTO_TYPE_CARD_SHOP;
constexpr std::uint32_t COMPOSE_LESSON = ui::card_shop::card_shop::TUTO_TYPE_CARD_COMPOSE;
constexpr double TITLE_Y = 10;
constexpr double FRAME_Y = 78;
// Each row starts from the one above: the title box ends at 10 + 56 = 66, the face starts at 78,
// and the description, 80 high, leaves 16 clear before the buttons.
constexpr double DESC_Y = FRAME_Y + card_frame::big::card_frame::HEIGHT + 12;
constexpr double BUTTON_Y = DESC_Y + 96;
// The row's buttons, one face and one size each (the doubled type-4
// button), stand this far apart, the row centred.
constexpr double BUTTON_GAP = 24;
constexpr double BUTTON_WIDTH = 150;
// The pick-again button's sale price hangs centred under its face, clear
// of its caption and its struck price and of the buttons beside it.
// (The plate is 130 wide, drawn at the price button's 0.8.)
constexpr double PICK_AGAIN_BADGE_X = (BUTTON_WIDTH - 130 * 0.8) / 2;
constexpr double PICK_AGAIN_BADGE_Y = 126;
constexpr std::uint32_t CAPTION_COLOR = 0xFFFFFF;

logic::help::itutorial_manager* lesson() { return logic::help::itutorial_manager::get(); }

// The count decides the second button, the share button and the result text, and each reads it
// anew, so they agree only while it stays the same during the popup.
std::uint64_t copies(std::int32_t in_card) { return logic::card::card_info_manager::getInstance().get_count(in_card); }

}  // namespace

// Removed once hidden, so the one-way flags did_click_ and did_follow_up_ serve a single showing;
// no method here sets them back.
card_pick::card_pick() : popup(true, true, 1) { set_removed_when_hidden(); }

card_pick::~card_pick() = default;

void card_pick::install() {
    ui::popup::gpu::popup_factory::getInstance().add_kind<card_pick>(popup_enums::POPUP_CARD_PICK);
}

// No atlas of its own: the common and card atlases are in from the start.
void card_pick::init() { init_contents(); }

bool card_pick::set_group_rect() {
    group_width_ = WIDTH;
    group_height_ = HEIGHT;
    return true;
}

void card_pick::init_contents() {
    init_group();
    const auto& fonts = common_lib::font::font_finder::getInstance();
    txt_title_ = gpu_util::init_text(group_, 0, TITLE_Y, WIDTH, 56, 40, 0xFFE27A, fonts.title_font_gpu(),
                                     rt::h_align::center, rt::v_align::center);
    frame_ = std::make_shared<card_frame::big::card_frame>();
    // The face's place is kept apart from the face itself, since flip() and follow_up() put it
    // back there after a tween.
    frame_x_ = (WIDTH - card_frame::big::card_frame::WIDTH) / 2;
    frame_y_ = FRAME_Y;
    frame_->set_position(frame_x_, frame_y_);
    group_->add_child(frame_);
    frame_->init();
    txt_desc_ = gpu_util::init_text(group_, 0, DESC_Y, WIDTH, 80, 26, 0xFFF3D6, fonts.string_font_gpu(),
                                    rt::h_align::center, rt::v_align::center);
    txt_desc_->set_word_wrap(true);
    std::weak_ptr<card_pick> me = self<card_pick>();
    auto on = [me](void (card_pick::*in_action)()) {
        return [me, in_action](rt::event&) {
            if (auto self = me.lock()) ((*self).*in_action)();
        };
    };
    btn_equip_ = gpu_util::init_btn_type4(group_, 0, BUTTON_Y, logic::lang::text_of(lang_enum::TXT_DO_EQUIP),
                                          on(&card_pick::set_equip));
    if (btn_equip_) btn_equip_->set_text_color(CAPTION_COLOR);
    btn_pick_again_ = std::make_shared<dress_challenge_complete::btn_buy>(
        logic::lang::text_of(lang_enum::TXT_PICK_CARD_CONTINUE), on(&card_pick::pick_again), PICK_AGAIN_BADGE_X,
        PICK_AGAIN_BADGE_Y);
    group_->add_child(btn_pick_again_);
    btn_pick_again_->init();
    // Both go-on buttons share this path. The flag is set before hide() because follow_up(), run
    // from within hide(), reads it to open the reinforce or the compose popup.
    auto continue_to = [me](bool in_compose) {
        return [me, in_compose](rt::event&) {
            auto self = me.lock();
            if (!self) return;
            self->stop_pulse();
            if (!self->act_once()) return;
            sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_CARD_EQUIP);
            (in_compose ? self->need_compose_ : self->need_reinforce_) = true;
            self->hide();
        };
    };
    btn_reinforce_ = gpu_util::init_btn_type4(group_, 0, BUTTON_Y, logic::lang::text_of(lang_enum::TXT_REINFORCE_CONTINUE),
                                              continue_to(false));
    if (btn_reinforce_) btn_reinforce_->set_text_color(CAPTION_COLOR);
    btn_compose_ = gpu_util::init_btn_type4(group_, 0, BUTTON_Y, logic::lang::text_of(lang_enum::TXT_CARD_COMPOSE),
                                            continue_to(true));
    if (btn_compose_) btn_compose_->set_text_color(CAPTION_COLOR);
    btn_close_ = gpu_util::init_btn_using_texture(group_, gpu_util::common_texture("btn/btn_close"), nullptr,
                                                  on(&card_pick::on_close), 0, 0, true);
    if (btn_close_) btn_close_->set_position(WIDTH - btn_close_->width(), TITLE_Y);
    set_back_button(btn_close_);
    btn_share_ = std::make_shared<levelup::share_btn>([me] {
        if (auto self = me.lock()) self->on_share();
    });
    btn_share_->set_y(BUTTON_Y);
    group_->add_child(btn_share_);
    complete_init();
}

bool card_pick::show(const rt::payload& in_obj) {
    // A payload without pick_idx leaves the earlier card, type and shop flag as they are.
    if (in_obj.has("pick_idx")) {
        pick_index_ = static_cast<std::int32_t>(in_obj["pick_idx"].as_int(-1));
        pick_type_ = static_cast<std::int32_t>(in_obj["pick_type"].as_int(-1));
        need_hide_shop_ = in_obj["need_hide_shop"].as_bool();
    }
    if (!popup::show(in_obj)) return false;
    card_ = logic::card::local_data::getInstance().get_data_using_index(pick_index_);
    if (!card_) {
        // Nothing to show: gone at once, and the shop comes back.
        hide(false);
        return true;
    }
    set_pick_price();
    second_ = choose_second();
    place_buttons();
    // The lesson state is taken once here and kept: on_close() moves the lesson on before
    // follow_up() asks which way to go, so asking again then could give another answer.
    is_card_shop_lesson_ = logic::help::is_tutorial_playing(LESSON);
    is_compose_lesson_ = logic::help::is_tutorial_playing(COMPOSE_LESSON);
    did_pick_ = false;
    remove_click_event();
    const bool worn = card_manager::getInstance().already_equip(pick_index_);
    btn_equip_->set_text(logic::lang::text_of(worn ? lang_enum::TXT_EQUIP : lang_enum::TXT_DO_EQUIP));
    btn_equip_->set_enabled(!worn);
    start_reveal();
    ui::popup::gpu::popup_manager::getInstance().show(popup_enums::POPUP_STAT);
    sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_LEVEL_UP);
    return true;
}

// The order of tests matters: a popup that will close the shop offers no way on. After a
// reinforcement the copies decide. Below COMPOSE_ENABLE_COUNT the card can go on being reinforced;
// from that count on composing is offered, but not for a worn card.
card_pick::second card_pick::choose_second() const {
    if (need_hide_shop_) return second::none;
    if (card_enum::PICK_TYPE_NORMAL == pick_type_ || card_enum::PICK_TYPE_RARE == pick_type_) return second::pick_again;
    if (card_enum::PICK_TYPE_REINFORCE == pick_type_) {
        if (copies(pick_index_) < card_enum::COMPOSE_ENABLE_COUNT) return second::reinforce;
        return card_manager::getInstance().already_equip(pick_index_) ? second::none : second::compose;
    }
    return second::none;
}

// Runs at show() and again when pick again is pressed outside the lesson, so both flags are
// cleared first: a return for another pick type or a missing price then leaves no promotion
// standing from the last run.
void card_pick::set_pick_price() {
    is_promotion_add_ = false;
    is_promotion_sale_ = false;
    logic::shop::goods_id single = shop_enum::TYPE_NONE;
    logic::shop::goods_id again = shop_enum::TYPE_NONE;
    if (card_enum::PICK_TYPE_NORMAL == pick_type_) {
        single = shop_enum::TYPE_PICK_CARD_NORMAL;
        again = shop_enum::TYPE_PICK_CARD_NORMAL_CONTINUITY;
    } else if (card_enum::PICK_TYPE_RARE == pick_type_) {
        single = shop_enum::TYPE_PICK_CARD_RARE;
        again = shop_enum::TYPE_PICK_CARD_RARE_CONTINUITY;
    } else {
        return;
    }
    const auto& shops = logic::shop::shop_manager::getInstance();
    const auto one = shops.calc_product_cost_info(single);
    const auto more = shops.calc_product_cost_info(again);
    if (!one || !more) return;
    // The single pick's price struck through, the continued price to pay.
    const double percent = 0 < one->cost() ? std::floor(more->cost() * 100 / one->cost() + 0.5) : 0;
    // The percentage is what remains to pay: 80 against a single price of 100 gives 80, not 20. A
    // single price of 0 gives 0, which also keeps the division from running.
    const logic::shop::cost_data price(one->pay_type(), one->value(), one->add_value(), one->add_type(), one->add_offset(),
                                       one->cost(), more->cost(), static_cast<std::uint32_t>(percent));
    btn_pick_again_->set_info(&price);
    is_promotion_add_ = 0 < one->add_offset();
    is_promotion_sale_ = 0 < percent;
}

std::shared_ptr<rt::display_object> card_pick::second_object() const {
    switch (second_) {
        case second::pick_again: return btn_pick_again_;
        case second::reinforce: return btn_reinforce_;
        case second::compose: return btn_compose_;
        case second::none: break;
    }
    return nullptr;
}

// Equip, the second button and, for a card new to the collection, share:
// side by side in that order, evenly apart, the row centred.
void card_pick::place_buttons() {
    std::vector<std::shared_ptr<rt::display_object>> row;
    if (btn_equip_) row.push_back(btn_equip_);
    if (auto other = second_object()) row.push_back(other);
    if (btn_share_ && 1 == copies(pick_index_)) row.push_back(btn_share_);
    // The early return matters for the line below: size() - 1 is unsigned and would wrap to a huge
    // number for an empty row.
    if (row.empty()) return;
    // Three buttons take 3 * 150 + 2 * 24 = 498 and start at (WIDTH - 498) / 2, each 174 after the
    // last; two take 324. A missing second button leaves no hole, because only those present enter
    // the row.
    const double total = static_cast<double>(row.size()) * BUTTON_WIDTH + static_cast<double>(row.size() - 1) * BUTTON_GAP;
    double x = (WIDTH - total) / 2;
    for (const auto& button : row) {
        button->set_position(x, BUTTON_Y);
        x += BUTTON_WIDTH + BUTTON_GAP;
    }
}

void card_pick::start_reveal() {
    is_result_shown_ = false;
    frame_->reset();
    // Everything but the face is hidden here and comes back through show_result() and pop_in(), so
    // a piece added to the popup belongs in this list too.
    for (const auto& hidden : std::initializer_list<std::shared_ptr<rt::display_object>>{
             txt_title_, btn_close_, btn_equip_, btn_pick_again_, btn_reinforce_, btn_compose_, btn_share_})
        if (hidden) hidden->set_visible(false);
    txt_desc_->set_visible(false);
    std::weak_ptr<card_pick> me = self<card_pick>();
    reveal_timer_ = rt::loop::current().call_after_ms(FLIP_DELAY_MS, [me] {
        if (auto self = me.lock()) self->flip();
    });
}

// The turn is two tweens in a row: the face narrows from full width to 0, its content is swapped
// while nothing can be seen, and it widens again. The same flip_ drives both halves, so one stop()
// ends the turn in either half.
void card_pick::flip() {
    std::weak_ptr<card_pick> me = self<card_pick>();
    flip_.start(frame_, 1, 1, 0, 1, CARD_ANI_DURATION, rt::transition::linear, [me] {
        auto self = me.lock();
        if (!self || !self->frame_) return;
        self->frame_->set_info_using_data(self->card_, false);
        self->frame_->set_position(self->frame_x_, self->frame_y_);
        self->flip_.start(self->frame_, 0, 1, 1, 1, CARD_ANI_DURATION, rt::transition::linear, [me] {
            auto again = me.lock();
            if (!again) return;
            again->reveal_timer_ = rt::loop::current().call_after_ms(RESULT_DELAY_MS, [me] {
                if (auto last = me.lock()) last->show_result();
            });
        });
    });
}

void card_pick::show_result() {
    is_result_shown_ = true;
    const std::uint64_t n = copies(pick_index_);
    txt_title_->set_text(card_enum::PICK_TYPE_REINFORCE == pick_type_
                             ? logic::lang::lang_format::fill(logic::lang::text_of(lang_enum::TXT_PICK_CARD_REINFORCE_RESULT),
                                                              {std::to_string(n)})
                             : logic::lang::lang_format::fill(logic::lang::text_of(lang_enum::TXT_PICK_CARD_RESULT_DESC4),
                                                              {card_enum::get_grade_name(card_->grade())}));
    // A first copy has nothing to compare with, so the description appears only from two copies
    // on.
    if (n < 2) {
        txt_desc_->set_text("");
        txt_desc_->set_visible(false);
    } else {
        const std::string second_line = gain_line(n);
        txt_desc_->set_text(logic::lang::lang_format::fill(logic::lang::text_of(lang_enum::TXT_PICK_CARD_RESULT_DESC1),
                                                           {card_->name(), std::to_string(n)}) +
                            (second_line.empty() ? "" : "\n" + second_line));
        txt_desc_->set_visible(true);
    }
    pop_in(0);
}

// The count is tested first, so the card's rows are asked only for levels up to LEVEL_ROW_COUNT.
// An empty result makes show_result() leave out the second line.
std::string card_pick::gain_line(std::uint64_t in_copies) const {
    if (logic::card::card_data::LEVEL_ROW_COUNT < in_copies) return logic::lang::text_of(lang_enum::TXT_PICK_CARD_RESULT_DESC2);
    const auto* now = card_->get_reinforcement_data(static_cast<std::int64_t>(in_copies));
    const auto* one = card_->get_reinforcement_data(1);
    if (!now || !one) return "";
    // The unsigned values are widened to signed before subtracting: 5 against 8 gives -3, where
    // unsigned arithmetic would wrap to a huge gain.
    const auto gained = [](std::uint32_t in_now, std::uint32_t in_one) {
        return static_cast<std::int64_t>(in_now) - static_cast<std::int64_t>(in_one);
    };
    using logic::lang::lang_format;
    // Gains count from the first copy, not from the level before: a score of 10 at one copy and 25
    // at three gives 15. Score wins over gold, so a level that raises both reports only the score.
    if (const std::int64_t score = gained(now->score, one->score); 0 < score)
        return lang_format::fill(logic::lang::text_of(lang_enum::TXT_PICK_CARD_RESULT_DESC3), {std::to_string(score)});
    if (const std::int64_t gold = gained(now->gold, one->gold); 0 < gold)
        return lang_format::fill(logic::lang::text_of(lang_enum::TXT_PICK_CARD_RESULT_GOLD), {std::to_string(gold)});
    return "";
}

// Title, equip, the second button, the share button for a card new to the
// collection, close: each grows in 0.08 s after the one before.
void card_pick::pop_in(std::size_t in_index) {
    const std::shared_ptr<rt::display_object> share =
        1 == copies(pick_index_) ? std::static_pointer_cast<rt::display_object>(btn_share_) : nullptr;
    const std::array<std::shared_ptr<rt::display_object>, 5> order{txt_title_, btn_equip_, second_object(), share,
                                                                   btn_close_};
    constexpr std::size_t SHARE_PLACE = 3;
    // Index 5, asked for by the timer after the close button, ends the chain.
    if (order.size() <= in_index) return;
    // No share: close follows the second button as it always did.
    if (SHARE_PLACE == in_index && !share) {
        pop_in(in_index + 1);
        return;
    }
    std::weak_ptr<card_pick> me = self<card_pick>();
    // A missing second button skips only its own pop; the timer below still runs, so the next
    // piece waits as if it were there. A missing share button takes no time.
    if (const auto& target = order[in_index]) {
        target->set_visible(true);
        const bool last = order.size() - 1 == in_index;
        // Each place has its own tween, as the next pop may start before this one ends. Only the
        // last, the close button, reports that all is in place.
        pops_[in_index].start(target, 0, 0, 1, 1, POP_SECONDS, rt::transition::ease_out_back, [me, last] {
            auto self = me.lock();
            if (self && last) self->on_popped_in();
        });
    }
    pop_timers_[in_index] = rt::loop::current().call_after_ms(POP_STAGGER_MS, [me, in_index] {
        if (auto self = me.lock()) self->pop_in(in_index + 1);
    });
}

void card_pick::on_popped_in() {
    if (second::pick_again == second_ && btn_pick_again_) {
        // The pulse waits for the pops, since both scale the same button, and takes the button's
        // place as it stands in the row.
        pulse_ = std::make_unique<ui::tween::tween_scale_repeat>(btn_pick_again_, 0.98, 1.03, 1, btn_pick_again_->x(),
                                                                 btn_pick_again_->y());
        pulse_->start_up();
    }
    run_tutorial_hooks();
}

void card_pick::run_tutorial_hooks() {
    auto* tutorial = lesson();
    if (!tutorial) return;
    // The lesson's current step tells what led here: a sent pick points at pick again, a sent
    // reinforcement at close, another step at equip. The rectangles are taken only now, when the
    // buttons have grown to full size.
    if (is_card_shop_lesson_) {
        const std::uint32_t step = tutorial->current_step();
        if (STEP_SEND_PICK_REQ == step && btn_pick_again_) {
            tutorial->show(STEP_GUIDE_PICK_AGAIN_BTN, card_shop::lesson_rect(*btn_pick_again_));
        } else if (STEP_SEND_REINFORCE_REQ == step && btn_close_) {
            tutorial->show(STEP_GUIDE_CLOSE_BTN, card_shop::lesson_rect(*btn_close_));
        } else if (btn_equip_) {
            tutorial->show(STEP_GUIDE_EQUIP_BTN, card_shop::lesson_rect(*btn_equip_));
        }
        return;
    }
    if (is_compose_lesson_ && btn_equip_) tutorial->show(STEP_CLICK_EQUIP, card_shop::lesson_rect(*btn_equip_));
}

void card_pick::stop_pulse() {
    if (pulse_) pulse_->stop(false);
}

void card_pick::set_equip() {
    stop_pulse();
    if (did_click_) return;
    sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_CARD_EQUIP);
    auto& cards = card_manager::getInstance();
    bool done = false;
    // The first slot is used when it is empty or when the additional slot can't be used, replacing
    // the card worn there. Next comes an empty second slot. With both taken, the player chooses in
    // another popup, and that counts as done here.
    if (!cards.is_enable_use_additional_slot() || -1 == cards.get_equip_index(card_enum::SLOT1)) {
        done = cards.set_equip_index(card_enum::SLOT1, pick_index_, true, true, true, false);
    } else if (-1 == cards.get_equip_index(card_enum::SLOT2)) {
        done = cards.set_equip_index(card_enum::SLOT2, pick_index_, true, true, true, false);
    } else {
        ui::popup::gpu::popup_manager::getInstance().show(popup_enums::POPUP_CARD_SELECT_TO_EQUIP,
                                                          rt::payload(std::int64_t{pick_index_}));
        done = true;
    }
    // A refused equip has shown its message; the popup stays as it was.
    if (!done) return;
    // Set before hide(), so a second press while the popup is going finds it taken.
    did_click_ = true;
    hide();
    if (is_card_shop_lesson_ || is_compose_lesson_)
        if (auto* tutorial = lesson()) tutorial->next_step();
}

void card_pick::pick_again() {
    if (did_click_) return;
    press(btn_pick_again_);
    auto& requests = logic::card::card_connect_manager::getInstance();
    if (is_card_shop_lesson_) {
        if (requests.pick_normal(true, true)) {
            did_click_ = true;
            did_pick_ = true;
            hide();
        }
        if (auto* tutorial = lesson()) tutorial->next_step();
        return;
    }
    // The price shown may have been worked out while a promotion still ran. The old flags are
    // kept, the price is worked out anew, and if a promotion has ended the player is told first;
    // the pick then goes on from that popup.
    const bool was_add = is_promotion_add_;
    const bool was_sale = is_promotion_sale_;
    set_pick_price();
    if ((was_add && !is_promotion_add_) || (was_sale && !is_promotion_sale_)) {
        std::weak_ptr<card_pick> me = self<card_pick>();
        logic::event::event_manager::getInstance().show_expired_popup([me] {
            if (auto self = me.lock()) self->do_pick_again();
        });
        return;
    }
    do_pick_again();
}

void card_pick::do_pick_again() {
    // Tested again because the call may come late, from the expired popup, after another button
    // was already used.
    if (did_click_) return;
    if (card_enum::PICK_TYPE_NORMAL != pick_type_ && card_enum::PICK_TYPE_RARE != pick_type_) return;
    if (!btn_pick_again_->check_affordable_buy()) return;
    auto& requests = logic::card::card_connect_manager::getInstance();
    const bool accepted =
        card_enum::PICK_TYPE_NORMAL == pick_type_ ? requests.pick_normal(false, true) : requests.pick_rare(true);
    // A refused request leaves the popup open for another try. did_pick_ is set before hide(),
    // where follow_up() reads it.
    if (!accepted) return;
    did_click_ = true;
    did_pick_ = true;
    hide();
}

void card_pick::on_close() {
    if (did_click_) return;
    did_click_ = true;
    if (is_card_shop_lesson_)
        if (auto* tutorial = lesson()) tutorial->next_step();
    press(btn_close_);
    hide();
}

// One share a popup: the button goes for good and the picture is made over
// the popup from the card's picture already shown.
void card_pick::on_share() {
    if (!btn_share_ || !btn_share_->visible()) return;
    btn_share_->hide();
    press(nullptr);
    share_.start(*this, std::make_shared<share_scene>(pick_index_, frame_ ? frame_->card_texture() : nullptr));
}

// A tweened hide follows up only if popup::hide() says it started. A plain hide follows up
// whatever the answer, which show() relies on when there is no card to reveal.
bool card_pick::hide(bool in_use_tween) {
    const bool started = popup::hide(in_use_tween);
    if (started || !in_use_tween) follow_up();
    return true;
}

// Runs once however often hide() is called. The order is a priority: a repeated pick comes first
// and only hides POPUP_STAT, then the request to close the shop, then the go-on buttons, and last
// the way back that suits the pick type.
void card_pick::follow_up() {
    if (did_follow_up_) return;
    did_follow_up_ = true;
    // The turn is stopped before the face is put back, or its next step could move the face again.
    flip_.stop();
    if (frame_) frame_->set_position(frame_x_, frame_y_);
    auto& popups = ui::popup::gpu::popup_manager::getInstance();
    auto& cards = card_manager::getInstance();
    const std::int32_t grade = card_ ? static_cast<std::int32_t>(card_->grade()) : -1;
    if (did_pick_) {
        popups.hide(popup_enums::POPUP_STAT);
    } else if (need_hide_shop_) {
        popups.hide(popup_enums::POPUP_CARD_SHOP);
    } else if (need_reinforce_) {
        cards.show_reinforce(grade, pick_index_);
    } else if (need_compose_) {
        cards.show_compose(grade, pick_index_);
    } else if (card_enum::PICK_TYPE_REINFORCE == pick_type_) {
        if (is_card_shop_lesson_) {
            popups.hide(popup_enums::POPUP_CARD_REINFORCE);
            cards.dispatch_refresh(-1);
        } else {
            cards.show_reinforce(cards.prev_reinforce_tab(), -1);
        }
    } else if (card_enum::PICK_TYPE_COMPOSE == pick_type_) {
        cards.show_compose(cards.prev_compose_tab(), -1);
    } else {
        // The shop shows its controls and the currency bar again.
        cards.dispatch_refresh(-1);
    }
}

void card_pick::onHide() {
    stop_pulse();
    popup::onHide();
}

bool card_pick::clear() {
    // Timers and tweens go first, so that none fires at a piece being released below. The pulse
    // goes before the button it scales.
    reveal_timer_.cancel();
    for (auto& timer : pop_timers_) timer.cancel();
    flip_.stop();
    for (auto& pop : pops_) pop.stop();
    if (pulse_) pulse_->clear();
    pulse_.reset();
    if (frame_) frame_->clear();
    frame_ = gpu_util::clear_sprite(frame_);
    if (btn_pick_again_) btn_pick_again_->clear();
    btn_pick_again_ = gpu_util::clear_sprite(btn_pick_again_);
    btn_equip_ = gpu_util::clear_text_btn(btn_equip_);
    btn_reinforce_ = gpu_util::clear_text_btn(btn_reinforce_);
    btn_compose_ = gpu_util::clear_text_btn(btn_compose_);
    btn_close_ = gpu_util::clear_btn(btn_close_);
    share_.clear();
    if (btn_share_) btn_share_->clear();
    btn_share_ = gpu_util::clear_sprite(btn_share_);
    txt_title_ = gpu_util::clear_text(txt_title_);
    txt_desc_ = gpu_util::clear_text(txt_desc_);
    card_ = nullptr;
    pick_index_ = -1;
    pick_type_ = -1;
    return popup::clear();
}

}  // namespace ui::popups::card_pick
