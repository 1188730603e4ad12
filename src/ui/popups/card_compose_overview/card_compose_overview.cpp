/*
 * Presents a pair of cards with a price and sends the request to compose them. show stores the two
 * card indexes and set_info decides whether the pair is valid, filling in the contents or making
 * show hide the popup again. A press on the action button reaches do_compose directly during the
 * lesson, otherwise through the gold test and a confirmation. The callbacks hold weak pointers,
 * because the popup may be gone when they run.
 */
#include "ui/popups/card_compose_overview/card_compose_overview.h"

#include <string>

#include "common_lib/font/font_finder.h"
#include "common_lib/image/image_manager.h"
#include "logic/card/card_connect_manager.h"
#include "logic/card/card_enum.h"
#include "logic/card/compose/local_data.h"
#include "logic/card/local_data.h"
#include "logic/game/UserCurrency.h"
#include "logic/help/itutorial_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/lang/lang_manager.h"
#include "logic/shop/shop_manager.h"
#include "logic/user/user_data.h"
#include "ui/card_shop/lesson_rect.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_factory.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::card_compose_overview {

namespace {
using gpu_util = ui::util::gpu::util;
using big_frame = card_frame::big::card_frame;
using logic::card::card_enum;
using logic::lang::lang_enum;
using ui::popup::gpu::popup_enums;

// The lesson number that switches this popup to its free, unconfirmed path.
constexpr std::uint32_t COMPOSE_LESSON = 47;
constexpr double TITLE_Y = 0, DESC_Y = 58;
constexpr double CARD_Y = 110;
constexpr double CARD_GAP = 30;
// Derived from the scaled card height, so the guide line stays 12 units below the cards and the
// button 44 below the guide's top when the card scale or position changes.
constexpr double GUIDE_Y = CARD_Y + big_frame::HEIGHT * card_compose_overview::CARD_SCALE + 12;
constexpr double BUTTON_Y = GUIDE_Y + 44;

// Returns null both when there is no lesson manager and when a different lesson or none is
// playing, so callers can use the result as the test and as the pointer.
logic::help::itutorial_manager* lesson() {
    logic::help::itutorial_manager* lessons = logic::help::itutorial_manager::get();
    return lessons && lessons->is_playing(COMPOSE_LESSON) ? lessons : nullptr;
}

// A negative index means no card has been chosen and never reaches the table.
const logic::card::card_data* row_of(std::int32_t in_card) {
    return 0 > in_card ? nullptr : logic::card::local_data::getInstance().get_data_using_index(in_card);
}
}  // namespace

card_compose_overview::card_compose_overview() : popup(true, true, 1) { set_removed_when_hidden(); }

card_compose_overview::~card_compose_overview() = default;

void card_compose_overview::install() {
    ui::popup::gpu::popup_factory::getInstance().add_kind<card_compose_overview>(popup_enums::POPUP_CARD_COMPOSE_OVERVIEW);
}

// No atlas of its own: the shared atlases and the card faces serve.
void card_compose_overview::init() { init_contents(); }

// The same size as the backdrop built in init_contents; the two have to change together.
bool card_compose_overview::set_group_rect() {
    group_width_ = WIDTH;
    group_height_ = HEIGHT;
    return true;
}

void card_compose_overview::init_contents() {
    init_group();
    // An invisible backdrop gives the content its size.
    if (auto backdrop = gpu_util::init_img_using_texture(
            group_, common_lib::image::image_manager::getInstance().get_texture(gpu_util::BG_WHITE, false), 0, 0)) {
        backdrop->set_width(WIDTH);
        backdrop->set_height(HEIGHT);
        backdrop->set_color(0x000000);
        backdrop->set_alpha(0.01);
    }
    const double card_width = big_frame::WIDTH * CARD_SCALE;
    // Centres the pair with its gap. If a scaled card were 300 wide, the first would start at (768
    // - 600 - 30) / 2 = 69 and the second at 399, ending at 699 with 69 left over.
    const double first_x = (WIDTH - card_width * 2 - CARD_GAP) / 2;
    for (auto* slot : {&slot1_, &slot2_}) {
        *slot = std::make_shared<big_frame>();
        (*slot)->set_scale(CARD_SCALE);
        (*slot)->set_position(first_x + (slot == &slot2_ ? card_width + CARD_GAP : 0), CARD_Y);
        (*slot)->set_touchable(false);
        group_->add_child(*slot);
        (*slot)->init();
    }
    const auto& fonts = common_lib::font::font_finder::getInstance();
    txt_title_ = gpu_util::init_text(group_, 0, TITLE_Y, WIDTH, 56, 40, 0xFFE27A, fonts.title_font_gpu(),
                                     rt::h_align::center, rt::v_align::center);
    txt_desc_ = gpu_util::init_text(group_, 0, DESC_Y, WIDTH, 40, 26, 0xFFF3D6, fonts.string_font_gpu(),
                                    rt::h_align::center, rt::v_align::center);
    txt_guide_ = gpu_util::init_text(group_, 0, GUIDE_Y, WIDTH, 34, 22, 0xFFB0A0, fonts.string_font_gpu(),
                                     rt::h_align::center, rt::v_align::center);
    txt_guide_->set_text(logic::lang::text_of(lang_enum::TXT_CARD_COMPOSE_DISAPPEAR));
    // The popup owns both buttons, so their handlers must not own the popup in return.
    std::weak_ptr<card_compose_overview> me = self<card_compose_overview>();
    btn_close_ = gpu_util::init_btn_using_texture(group_, gpu_util::common_texture("btn/btn_close3"), nullptr,
                                                  [me](rt::event&) {
                                                      if (auto self = me.lock()) self->on_close();
                                                  },
                                                  WIDTH - 84, TITLE_Y, true);
    set_back_button(btn_close_);
    btn_action_ = std::make_shared<card_compose::btn_action>(logic::lang::text_of(lang_enum::TXT_DO_CARD_COMPOSE), [me] {
        if (auto self = me.lock()) self->on_click_compose();
    });
    btn_action_->set_position((WIDTH - card_compose::btn_action::WIDTH) / 2, BUTTON_Y);
    group_->add_child(btn_action_);
    btn_action_->init();
    complete_init();
}

// A payload without idx1 leaves the stored pair as it is, so the popup can be shown again for the
// same cards.
bool card_compose_overview::show(const rt::payload& in_obj) {
    if (in_obj.has("idx1")) {
        slot1_index_ = static_cast<std::int32_t>(in_obj["idx1"].as_int(-1));
        slot2_index_ = static_cast<std::int32_t>(in_obj["idx2"].as_int(-1));
    }
    // Before the contents are built the controls used below are still null, so the base handles
    // the request alone. The indexes are already stored by then.
    if (!is_built()) return popup::show(in_obj);
    if (!popup::show(in_obj)) return false;
    is_closing_ = false;
    if (auto* lessons = logic::help::itutorial_manager::get()) {
        std::weak_ptr<card_compose_overview> me = self<card_compose_overview>();
        // Assigning the new subscription replaces that of an earlier show. The listener asks
        // lesson() again on each change, since the lesson may have ended or another may be
        // running, and reacts to a single state by pointing at the action button.
        tuto_sub_ = lessons->listen_state_change([me](const logic::help::tutorial_state_change& in_change) {
            auto self = me.lock();
            auto* running = lesson();
            if (!self || !running || STATE_DO_ACTION != in_change.state) return;
            running->show(STEP_CLICK_COMPOSE, ui::card_shop::lesson_rect(*self->btn_action_));
        });
    }
    remove_click_event();
    // The pair is checked only after the base show has succeeded, so a rejected one has to be
    // taken down again, here without the tween.
    if (!set_info()) {
        hide(false);
        return false;
    }
    return true;
}

bool card_compose_overview::set_info() {
    const logic::card::card_data* one = row_of(slot1_index_);
    const logic::card::card_data* two = row_of(slot2_index_);
    // Both cards must exist and share a grade, and that grade needs a row in the compose table.
    // These tests come before the first change to the contents, so a failure leaves the old texts
    // and cards untouched.
    if (!one || !two || one->grade() != two->grade()) return false;
    const logic::card::compose::compose_data* cost = logic::card::compose::local_data::getInstance().get_data(one->grade());
    if (!cost) return false;
    // Matches on_click_compose, which skips the gold test while the lesson runs.
    if (lesson())
        btn_action_->show_free();
    else
        btn_action_->refresh(cost->cost);
    txt_title_->set_text(logic::lang::lang_format::fill(logic::lang::text_of(lang_enum::TXT_CARD_COMPOSE_TITLE),
                                                        {card_enum::get_grade_name(one->grade())}));
    // The result is one grade up: two cards of grade 3 give a text that names grade 4.
    txt_desc_->set_text(logic::lang::lang_format::fill(logic::lang::text_of(lang_enum::TXT_CARD_COMPOSE_RESULT_DESC),
                                                       {card_enum::get_grade_name(one->grade() + 1)}));
    slot1_->set_info(slot1_index_, false, COMPOSE_COUNT);
    slot2_->set_info(slot2_index_, false, COMPOSE_COUNT);
    return true;
}

void card_compose_overview::on_click_compose() {
    // Once the close button has been pressed, a late press on the action button must not compose.
    if (is_closing_) return;
    press(btn_action_);
    if (lesson()) {
        do_compose();
        // The step advances only after do_compose, which itself reads lesson() to mark the request
        // as part of the lesson. It is asked for again here because composing may have ended it.
        if (auto* running = lesson()) running->next_step();
        return;
    }
    // Gold equal to the cost is enough.
    if (logic::user::user_data::getInstance().gold() < static_cast<double>(btn_action_->cost())) {
        // With a cost of 500, a player with 500 gold goes on to the confirmation and one with 499
        // stops here.
        logic::shop::shop_manager::getInstance().show_gold_shortage_popup();
        return;
    }
    const logic::card::card_data* one = row_of(slot1_index_);
    std::weak_ptr<card_compose_overview> me = self<card_compose_overview>();
    // Quotes the cost held by the button, the same value the gold test used, so the player
    // confirms the price that was checked.
    ui::popup::gpu::popup_manager::getInstance().show_common_confirm_popup(
        logic::lang::text_of(lang_enum::TXT_CONFIRM),
        logic::lang::lang_format::fill(logic::lang::text_of(lang_enum::TXT_CARD_COMPOST_CONFIRM),
                                       {logic::game::UserCurrency::thousandsSeperate(static_cast<double>(btn_action_->cost())),
                                        one ? card_enum::get_grade_name(one->grade()) : std::string()}),
        [me] {
            // If the popup no longer exists when the answer comes, nothing is sent.
            if (auto self = me.lock()) self->do_compose();
        });
}

void card_compose_overview::do_compose() {
    logic::card::card_connect_manager::getInstance().compose(slot1_index_, slot2_index_, lesson() != nullptr);
}

void card_compose_overview::on_close() {
    if (is_closing_) return;
    // Makes a second press on the close button do nothing; a later successful show resets it.
    is_closing_ = true;
    close_by(btn_close_);
}

bool card_compose_overview::clear() {
    // The lesson listener dereferences btn_action_, so its subscription ends before the button
    // goes.
    tuto_sub_.reset();
    for (auto* slot : {&slot1_, &slot2_}) {
        if (*slot) (*slot)->clear();
        *slot = gpu_util::clear_sprite(*slot);
    }
    if (btn_action_) btn_action_->clear();
    btn_action_ = gpu_util::clear_sprite(btn_action_);
    btn_close_ = gpu_util::clear_btn(btn_close_);
    txt_title_ = gpu_util::clear_text(txt_title_);
    txt_desc_ = gpu_util::clear_text(txt_desc_);
    txt_guide_ = gpu_util::clear_text(txt_guide_);
    // With both indexes back at -1, row_of finds no card and set_info refuses until a new pair
    // arrives.
    slot1_index_ = -1;
    slot2_index_ = -1;
    return popup::clear();
}

}  // namespace ui::popups::card_compose_overview
