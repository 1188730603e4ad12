/*
 * Hosts a sideways list of large cards under either a title or the all / have tabs. show stores
 * the opening arguments, picks the mode from slot_index_, attaches the scroller's events and
 * selects a tab, whose callback runs make_list to fill the list. During a fast fling the
 * scroller's event raises is_strong_auto_move_, which the items read to skip their refresh. hide
 * detaches the events, and clear takes down the scroller, the list and the tabs.
 */
#include "ui/popups/card_single_list/card_single_list.h"

#include "common_lib/file_loader/file_loader_one_by_one.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::card_single_list {

namespace {
using gpu_util = ui::util::gpu::util;
constexpr double DARK_ALPHA = 0.6;
}  // namespace

card_single_list::card_single_list() : card_band_popup(DARK_ALPHA) {}

card_single_list::~card_single_list() = default;

void card_single_list::init_contents() {
    init_band();
    init_title(logic::lang::text_of(logic::lang::lang_enum::TXT_CARD_SELECT_TO_EQUIP));
    txt_title_->set_y(HEAD_Y);
    std::weak_ptr<card_single_list> me = self<card_single_list>();
    // The tab reports "all" while make_list asks for "owned only", hence the negation.
    tabs_ = std::make_shared<ui::card_shop::tab::tab_list>([me](bool in_is_all) {
        if (auto self = me.lock()) self->make_list(!in_is_all);
    });
    tabs_->set_position(3, HEAD_Y);
    group_->add_child(tabs_);
    tabs_->init();
    init_close();
    if (btn_close_) btn_close_->set_y(HEAD_Y - 12);
    auto box = std::make_shared<rt::container>();
    gpu_util::init_drag_sheet(box, WIDTH, LIST_HEIGHT);
    // Cuts off cards that stick out at the sides while the row scrolls.
    box->set_clip_rect(rt::rect{0, 0, WIDTH, LIST_HEIGHT});
    group_->add_child(box);
    list_ = std::make_shared<list>(me, box);
    scroll_ = std::make_shared<ui::gpu::decorator::scrollh_decorator>(list_);
    complete_init();
}

bool card_single_list::show(const rt::payload& in_obj) {
    // Kept before the base show: the first show comes before the build.
    if (in_obj.has("slot_index")) {
        slot_index_ = static_cast<std::int32_t>(in_obj["slot_index"].as_int(-1));
        card_to_center_ = static_cast<std::int32_t>(in_obj["card_index"].as_int(-1));
        need_show_have_ = in_obj["need_show_have"].as_bool();
    }
    if (!card_band_popup::show(in_obj)) return false;
    // Slot -1 means no slot was chosen beforehand: the tabs show and the title hides. With slot 0
    // or 1 it is the other way round.
    const bool free_mode = -1 == slot_index_;
    tabs_->set_visible(free_mode);
    txt_title_->set_visible(!free_mode);
    std::weak_ptr<card_single_list> me = self<card_single_list>();
    fling_sub_ = scroll_->add_listener(ui::gpu::decorator::scroll_decorator::EVENT_STRONG_AUTO_MOVE, [me](rt::event& in_event) {
        if (auto self = me.lock())
            self->on_strong_auto_move(in_event.data["is_start"].as_bool(), in_event.data["need_refresh"].as_bool());
    });
    // Pairs with remove_event in hide, so the scroller listens only while the popup is open.
    scroll_->add_event();
    // Selecting a tab builds the list; a refused have tab leaves it empty.
    if (!tabs_->set_type(!need_show_have_) && need_show_have_) list_->reset();
    return true;
}

void card_single_list::make_list(bool in_owned_only) {
    if (!list_) return;
    // A fling still running would go on moving the rebuilt row, so it is stopped first. The flag
    // is lowered before make as well, since items refuse to refresh while it is up.
    scroll_->stop();
    is_strong_auto_move_ = false;
    list_->make(in_owned_only, card_to_center_);
    // A later change of tab starts at the first card.
    card_to_center_ = -1;
}

void card_single_list::on_strong_auto_move(bool in_is_start, bool in_need_refresh) {
    // Set before the list is refreshed: at the end of a fling the items must already read false
    // here, or their refresh would return without drawing.
    is_strong_auto_move_ = in_is_start;
    // At the start of a fling the one-by-one loader is reset, so that pictures asked for by cards
    // now flying past do not hold up the later ones.
    if (in_is_start) common_lib::file_loader::file_loader_one_by_one::getInstance().reset();
    if (in_need_refresh && list_) list_->refresh();
}

void card_single_list::onShow() {
    ui::popup::gpu::popup_manager::getInstance().hide(ui::popup::gpu::popup_enums::POPUP_CARD_EQUIP);
}

bool card_single_list::hide(bool in_use_tween) {
    fling_sub_.reset();
    if (scroll_) scroll_->remove_event();
    return card_band_popup::hide(in_use_tween);
}

bool card_single_list::clear() {
    fling_sub_.reset();
    // The scroller was built on the list, so it goes before the list does.
    if (scroll_) scroll_->clear();
    scroll_.reset();
    if (list_) list_->clear();
    list_.reset();
    if (tabs_) tabs_->clear();
    tabs_ = gpu_util::clear_sprite(tabs_);
    return card_band_popup::clear();
}

}  // namespace ui::popups::card_single_list
