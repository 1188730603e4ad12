/*
 * Builds the book once from its atlas, then refills it from the world's record when it is shown
 * and when the gold changes. The condition list judges whether entry is met, and that one answer
 * picks the button, the failure text and the state of the page's lock. A tap on either button
 * takes the same path, which sends the unlock request and marks the book as busy. Success comes
 * back as a game event that hides the book, a refusal as a callback that frees it.
 */
#include "ui/popups/chapter_book/chapter_book.h"

#include "common_lib/font/font_finder.h"
#include "common_lib/image/image_manager.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/shop/shop_enum.h"
#include "logic/shop/shop_manager.h"
#include "logic/user/user_data.h"
#include "logic/world/info/world_info_manager.h"
#include "logic/world/local_data.h"
#include "logic/world/world_manager.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_factory.h"
#include "ui/popups/chapter_book/btn_enter.h"
#include "ui/popups/chapter_book/chapter_page.h"
#include "ui/popups/chapter_book/condition/condition_list.h"
#include "ui/tween/tween_alpha.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::chapter_book {

namespace {

using common_lib::image::image_manager;
using logic::lang::lang_enum;
using logic::lang::text_of;
using ui::popup::gpu::popup_enums;
using ui::util::gpu::util;

constexpr std::uint32_t FAIL_COLOR = 0xAB232F;
constexpr double CLOSE_MARGIN = 18;

// The shop's entry goods for a world level; none where the shop sells none.
std::optional<logic::shop::goods_id> entry_goods(std::int32_t in_world_level) {
    using logic::shop::shop_enum;
    // Levels outside 2 to 4, such as 1 or 5, have no goods, so set_info keeps the instant button
    // hidden there.
    switch (in_world_level) {
        case 2: return shop_enum::TYPE_CHAPTER_ENTER_LV2;
        case 3: return shop_enum::TYPE_CHAPTER_ENTER_LV3;
        case 4: return shop_enum::TYPE_CHAPTER_ENTER_LV4;
        default: return std::nullopt;
    }
}

}  // namespace

chapter_book::chapter_book() : popup(true, true) { set_removed_when_hidden(); }

// The listeners' lambdas capture a raw this, so neither may outlive the book, even when it is
// destroyed without hide or clear.
chapter_book::~chapter_book() { stop_listening(); }

void chapter_book::install() {
    ui::popup::gpu::popup_factory::getInstance().add_kind<chapter_book>(popup_enums::POPUP_CHAPTER_BOOK);
}

void chapter_book::init() {
    show_loading_circle();
    util::set_origin_scale3(this);
    make_atlas("popups/chapter_book/");
}

// One sheet serves every phone, slow ones included, so the book is always
// drawn at its own size.
void chapter_book::init_contents() {
    init_group();
    img_bg_ = util::init_img(group_, atlas_, "bg");
    chapter_page_ = std::make_shared<chapter_page>();
    chapter_page_->set_position(PAGE_X, 0);
    group_->add_child(chapter_page_);
    chapter_page_->init();
    condition_list_ = std::make_shared<condition::condition_list>();
    condition_list_->set_position(LIST_X, LIST_Y);
    group_->add_child(condition_list_);
    condition_list_->init(atlas_);
    // The failure text runs from y 458 to 508, ending 12 above the buttons at 520. At 320 wide it
    // overhangs the 300-wide list by 10 on each side.
    txt_enter_fail_ = util::init_text(group_, LIST_X - 10, BUTTON_Y - 62, condition::condition_list::WIDTH + 20, 50, 28,
                                      FAIL_COLOR, common_lib::font::font_finder::getInstance().title_font_gpu(),
                                      rt::h_align::center, rt::v_align::center);
    if (txt_enter_fail_) txt_enter_fail_->set_text(text_of(lang_enum::TXT_ENTER_FAIL));
    // With a 700-wide background and a 60-wide close button, the button's x below is 700 - 60 + 18
    // = 658, so it overhangs the corner by 18.
    const double width = img_bg_ ? img_bg_->width() : 0;
    btn_close_ = util::init_btn_using_texture(
        group_, image_manager::getInstance().get_texture_from_atlas(image_manager::TEXTURE_ATLAS_COMMON, "btn/btn_close"),
        nullptr, [this](rt::event&) { close_by(btn_close_); }, 0, 0, false);
    set_back_button(btn_close_);
    // The close button sits on the book's corner, clear of the title plate.
    if (btn_close_) btn_close_->set_position(width - btn_close_->width() + CLOSE_MARGIN, -CLOSE_MARGIN);
    // Without the sheet or its picture neither button is made, which is why the later code tests
    // both pointers for null.
    if (auto texture = atlas_ ? atlas_->get_texture("btn_enter") : nullptr) {
        btn_enter_ = std::make_shared<btn_enter>(texture, [this] { on_enter_pressed(false); });
        btn_enter_->set_position(BUTTON_X, BUTTON_Y);
        group_->add_child(btn_enter_);
        btn_enter_->init();
        btn_enter_->set_text(text_of(lang_enum::TXT_ENTER));
        btn_enter_->set_font_info(0xFFFFFF, 34);
        btn_enter_force_ = std::make_shared<btn_enter_force>(texture, [this] { on_enter_pressed(true); });
        // Both buttons share one place, 20 in from the list's left edge, so that 260 sits centred
        // in 300. set_info must therefore never show both.
        btn_enter_force_->set_position(BUTTON_X, BUTTON_Y);
        group_->add_child(btn_enter_force_);
        btn_enter_force_->init();
    }
    complete_init();
}

bool chapter_book::init_tween() {
    if (!group_ || util_tween_) return false;
    util_tween_ = std::make_shared<ui::tween::tween_alpha>(group_, TWEEN_DURATION);
    return true;
}

bool chapter_book::show(const rt::payload& in_obj) {
    // A payload that is no number keeps the index from before, 0 in a new book. The filling and
    // listening below happen only when the base show succeeds.
    if (in_obj.is_number()) world_index_ = static_cast<std::int32_t>(in_obj.as_int());
    if (!popup::show(in_obj)) return false;
    set_info();
    listen();
    return true;
}

bool chapter_book::hide(bool in_use_tween) {
    stop_listening();
    return popup::hide(in_use_tween);
}

void chapter_book::listen() {
    // Dropping the old subscriptions first lets show run repeatedly with one set of listeners.
    stop_listening();
    unlock_listener_ = logic::game::game_bus::getInstance().add_listener(logic::game::game_enum::EVENT_UNLOCK_WORLD,
                                                                         [this](rt::event&) { hide(); });
    gold_listener_ = logic::user::user_data::getInstance().listen(logic::user::user_data::EVENT_REFRESH_GOLD,
                                                                  [this](const rt::payload&) { set_info(); });
}

void chapter_book::stop_listening() {
    unlock_listener_.reset();
    gold_listener_.reset();
}

void chapter_book::set_info() {
    if (0 > world_index_) return;
    const logic::world::data::world_data* world =
        logic::world::local_data::getInstance().get_data_using_index(static_cast<std::uint32_t>(world_index_));
    if (!world || !condition_list_) return;
    // This result drives everything below. At level 3 with too few stars it is false: the normal
    // button hides, the failure text shows and the level 3 goods bring up the instant button. At
    // level 5 only the text remains.
    const bool all_met = condition_list_->set_info(*world);
    if (btn_enter_) btn_enter_->set_visible(all_met);
    if (txt_enter_fail_) txt_enter_fail_->set_visible(!all_met);
    if (!all_met && btn_enter_force_) {
        // Instant entry is offered only where the shop sells the world's entry.
        const std::int32_t level = logic::world::info::world_info_manager::getInstance().get_level(world_index_);
        const std::optional<logic::shop::goods_id> goods = entry_goods(level);
        const auto cost = goods ? logic::shop::shop_manager::getInstance().calc_product_cost_info(*goods) : std::nullopt;
        btn_enter_force_->set_visible(goods.has_value());
        if (cost) btn_enter_force_->set_cost(cost->cost());
    } else if (btn_enter_force_) {
        btn_enter_force_->set_visible(false);
    }
    if (chapter_page_) chapter_page_->set_info(world, all_met);
}

void chapter_book::on_enter_pressed(bool in_is_force) {
    // Tested before press so that a second tap gets no press reaction while a request is under
    // way; enter tests again because it can also be called directly.
    if (did_click_) return;
    press(in_is_force ? std::static_pointer_cast<rt::display_object>(btn_enter_force_)
                      : std::static_pointer_cast<rt::display_object>(btn_enter_));
    enter(in_is_force);
}

void chapter_book::enter(bool in_is_force) {
    if (did_click_ || 0 > world_index_) return;
    const std::int32_t level = logic::world::info::world_info_manager::getInstance()
                                   .get_data(static_cast<std::uint32_t>(world_index_))
                                   ->level();
    // The reply may arrive after the book is gone, so the callback holds it weakly and then does
    // nothing.
    std::weak_ptr<chapter_book> me = self<chapter_book>();
    // A refused unlock gives the book its taps back, so that it can be
    // closed or entry tried anew.
    const bool sent = logic::world::world_manager::getInstance().send_unlock_world(world_index_, level, in_is_force, [me] {
        if (auto book = me.lock()) book->did_click_ = false;
    });
    // A request that was not sent leaves the taps free at once.
    if (sent) did_click_ = true;
}

bool chapter_book::clear() {
    // Dropped first so that no event refills the book while its parts are taken down. The parts
    // are reset as they go, so a second clear passes over them.
    stop_listening();
    for (auto* part : {&chapter_page_}) {
        if (!*part) continue;
        (*part)->clear();
        (*part)->remove_from_parent();
        part->reset();
    }
    if (condition_list_) {
        condition_list_->clear();
        condition_list_->remove_from_parent();
        condition_list_.reset();
    }
    if (btn_enter_) {
        btn_enter_->clear();
        btn_enter_->remove_from_parent();
        btn_enter_.reset();
    }
    if (btn_enter_force_) {
        btn_enter_force_->clear();
        btn_enter_force_->remove_from_parent();
        btn_enter_force_.reset();
    }
    btn_close_ = util::clear_btn(btn_close_);
    txt_enter_fail_ = util::clear_text(txt_enter_fail_);
    return popup::clear();
}

}  // namespace ui::popups::chapter_book
