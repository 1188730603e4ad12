/*
 * Asks whether to buy a card pick and, on confirmation, passes the request on. The payload given
 * to show() fixes the card type, which selects both the question text and the branch taken in
 * pick(). A press on the confirm button runs pick(), which tests the price and sends the request;
 * the popup hides only if that returns true. The lesson state is read again at each stage instead
 * of being stored, and it lifts the price test for the normal card.
 */
#include "ui/popups/card_pick_confirm/card_pick_confirm.h"

#include "logic/card/card_connect_manager.h"
#include "logic/card/card_enum.h"
#include "logic/help/itutorial_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "ui/card_shop/lesson_rect.h"
#include "logic/shop/shop_enum.h"
#include "logic/shop/shop_manager.h"
#include "ui/card_shop/card_shop.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_factory.h"
#include "ui/popups/common/common_popup_look.h"
#include "ui/popups/dress_challenge_complete/btn_buy.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::card_pick_confirm {

namespace {
using look = ui::popups::common::common_popup_look;
using logic::card::card_enum;
using logic::lang::lang_enum;
using logic::shop::shop_enum;
constexpr std::uint32_t LESSON = ui::card_shop::card_shop::TUTO_TYPE_CARD_SHOP;
}  // namespace

card_pick_confirm::card_pick_confirm() : popup(true, true) { set_removed_when_hidden(); }

card_pick_confirm::~card_pick_confirm() = default;

void card_pick_confirm::install() {
    ui::popup::gpu::popup_factory::getInstance().add_kind<card_pick_confirm>(
        ui::popup::gpu::popup_enums::POPUP_CARD_PICK_CONFIRM);
}

void card_pick_confirm::init() {
    show_loading_circle();
    make_atlas(look::ATLAS_FOLDER, atlas_root::packaged);
}

// The order matters: the group must exist before anything is added to it, and the background is
// made first because its width sizes the decoration and the message. The decoration is then moved
// to index 0, beneath the background in the child order.
void card_pick_confirm::init_contents() {
    init_group();
    img_bg_ = look::make_bg(group_, atlas_);
    const double width = img_bg_ ? img_bg_->width() : 0;
    img_deco_ = look::make_deco(group_, atlas_, width);
    if (img_deco_) group_->set_child_index(img_deco_.get(), 0);
    txt_desc_ = look::make_message(group_, width);
    // The buttons are owned by the popup, so their handlers hold it weakly; a strong pointer would
    // form a cycle and keep the popup alive.
    std::weak_ptr<card_pick_confirm> me = self<card_pick_confirm>();
    btn_close_ = look::make_button(group_, atlas_, look::TEXTURE_CLOSE, [me](rt::event&) {
        if (auto self = me.lock()) self->close_by(self->btn_close_);
    });
    set_back_button(btn_close_);
    btn_confirm_ = look::make_button(group_, atlas_, look::TEXTURE_BTN, [me](rt::event&) {
        if (auto self = me.lock()) self->on_confirm();
    });
    txt_confirm_ = look::make_label(btn_confirm_, logic::lang::text_of(lang_enum::TXT_CONFIRM2));
    complete_init();
}

// Runs at the end of init_contents(), when both buttons exist. The base call comes first because
// the positions below use the group's width and height.
void card_pick_confirm::complete_init() {
    popup::complete_init();
    if (btn_close_) btn_close_->set_position(group_width_ - btn_close_->width() - look::CLOSE_MARGIN, look::CLOSE_MARGIN);
    if (btn_confirm_)
        btn_confirm_->set_position((group_width_ - btn_confirm_->width()) / 2,
                                   look::button_row_y(group_height_, btn_confirm_->height()));
}

bool card_pick_confirm::show(const rt::payload& in_obj) {
    // A payload that is not a number leaves the earlier type in place, which is 0 on a new popup.
    if (in_obj.is_number()) pick_type_ = static_cast<std::uint32_t>(in_obj.as_uint());
    if (!popup::show(in_obj)) return false;
    // Only its two buttons close it.
    remove_click_event();
    // A type other than normal or rare leaves the question empty, and pick() then returns false,
    // so confirming sends nothing.
    std::string question;
    if (card_enum::CARD_TYPE_NORMAL == pick_type_) question = logic::lang::text_of(lang_enum::TXT_PICK_CARD_NORMAL_CONFIRM);
    if (card_enum::CARD_TYPE_RARE == pick_type_) question = logic::lang::text_of(lang_enum::TXT_PICK_CARD_RARE_CONFIRM);
    if (txt_desc_) txt_desc_->set_text(question);
    return true;
}

// The lesson points at the confirm button once the popup stands where it stays.
void card_pick_confirm::onShow() {
    // With no tutorial manager, or with another lesson playing, nothing is pointed out.
    auto* tutorial = logic::help::itutorial_manager::get();
    if (tutorial && tutorial->is_playing(LESSON) && btn_confirm_)
        tutorial->show(STEP_GUIDE_PICK_CONFIRM_BTN, ui::card_shop::lesson_rect(*btn_confirm_));
}

void card_pick_confirm::on_confirm() {
    if (did_click_) return;
    press(btn_confirm_);
    // A refused pick returns before did_click_ is set, so the popup stays open and the button can
    // be pressed again, for instance once the player has enough gold. After a successful pick the
    // flag blocks a second request while the popup hides.
    if (!pick()) return;
    did_click_ = true;
    hide();
    if (logic::help::is_tutorial_playing(LESSON))
        if (auto* tutorial = logic::help::itutorial_manager::get()) tutorial->next_step();
}

// True means that a request was handed over, not that the pick succeeded; false keeps the popup
// open.
bool card_pick_confirm::pick() const {
    auto& requests = logic::card::card_connect_manager::getInstance();
    if (card_enum::CARD_TYPE_NORMAL == pick_type_) {
        const bool is_lesson = logic::help::is_tutorial_playing(LESSON);
        // The lesson test comes first and short-circuits, so in the lesson no price is looked up
        // and no shortage message can appear.
        if (!is_lesson && !check_price(to_number(shop_enum::TYPE_PICK_CARD_NORMAL))) return false;
        // Whatever the request answers, the question has done its part.
        requests.pick_normal(is_lesson, false);
        return true;
    }
    if (card_enum::CARD_TYPE_RARE == pick_type_) {
        if (!check_price(to_number(shop_enum::TYPE_PICK_CARD_RARE))) return false;
        requests.pick_rare(false);
        return true;
    }
    return false;
}

bool card_pick_confirm::check_price(std::uint32_t in_goods) {
    // Goods without cost information count as not payable: the && stops before the affordability
    // test, so that test cannot raise its message.
    const auto cost = logic::shop::shop_manager::getInstance().calc_product_cost_info(logic::shop::goods_id{in_goods});
    return cost && ui::popups::dress_challenge_complete::btn_buy::check_affordable(cost->pay_type(), cost->price());
}

bool card_pick_confirm::clear() {
    txt_confirm_ = ui::util::gpu::util::clear_text(txt_confirm_);
    btn_confirm_ = ui::util::gpu::util::clear_btn(btn_confirm_);
    btn_close_ = ui::util::gpu::util::clear_btn(btn_close_);
    txt_desc_ = ui::util::gpu::util::clear_text(txt_desc_);
    img_deco_ = ui::util::gpu::util::clear_img(img_deco_, false);
    return popup::clear();
}

}  // namespace ui::popups::card_pick_confirm
