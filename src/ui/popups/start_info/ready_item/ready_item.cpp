/*
 * Builds and runs the booster step. The constructor makes the fixed parts once, set_info fills
 * them for a stage, and show subscribes to the item, shop and costume events that keep them
 * current while the step is open. hide drops those subscriptions, the character's content and the
 * tutorial panel, so set_info should run before each show. The card row is optional, and its bonus
 * reaches the stat panel through refresh_stat.
 */
#include "ui/popups/start_info/ready_item/ready_item.h"

#include "common_lib/font/font_finder.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/dress_room/full_set/full_set_manager.h"
#include "logic/item/item_manager.h"
#include "logic/shop/shop_connect_manager.h"
#include "logic/stage_data/stage_data_enum.h"
#include "logic/stage_data/stage_data_manager.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::start_info::ready_item {

namespace {
using ui::util::gpu::util;
constexpr std::uint32_t TITLE_COLOR = 0x4B351E;
constexpr double TITLE_WIDTH = 591;
}  // namespace

ready_item::ready_item(const std::shared_ptr<rt::texture_atlas>& in_atlas) : atlas_(in_atlas) {
    // Without an atlas or this texture the step has no background, but the other parts are still
    // built.
    if (auto texture = in_atlas ? in_atlas->get_texture("item/bg") : nullptr) {
        img_bg_ = util::init_img_using_texture(nullptr, texture);
        img_bg_->set_scale(2);
        add_child(img_bg_);
    }
    txt_title_ = util::init_text(nullptr, 0, 17, TITLE_WIDTH, 39, 30, TITLE_COLOR,
                                 common_lib::font::font_finder::getInstance().title_font_gpu(), rt::h_align::center,
                                 rt::v_align::center);
    txt_title_->set_text(logic::lang::text_of(logic::lang::lang_enum::TXT_READY));
    add_child(txt_title_);
    stat_ = std::make_shared<info::stat>(in_atlas);
    stat_->set_position(25, 233);
    add_child(stat_);
    // Stretches a texture into a frame at y 82, 135 high, and adds it at once, so parts added
    // later are drawn over it. Gives null when the atlas or the texture is missing.
    auto frame = [&](const char* in_name, double in_x, double in_width) {
        auto texture = in_atlas ? in_atlas->get_texture(in_name) : nullptr;
        auto image = texture ? util::init_scale9_img(nullptr, texture, in_x, 82, in_width, 135, 19, 19, 29, 29) : nullptr;
        if (image) add_child(image);
        return image;
    };
    img_kolu_bg_ = frame("item/kolu_bg", 26, 213);
    character_ = std::make_shared<info::character>();
    // Our skeletons stand on their origin: her feet go near the frame's
    // bottom, centred in it.
    character_->set_position(162, 226);
    add_child(character_);
    img_card_bg_ = frame("item/card_bg", 257, 308);
    // The hook may hold an empty function, which must not be called, and the maker itself may give
    // null. The hook is read here alone, so a maker registered later has no effect on a step
    // already built.
    if (const auto& make = card_row_hook()) card_row_ = make(in_atlas);
    if (card_row_ && card_row_->view()) {
        card_row_->view()->set_position(307, 94);
        add_child(card_row_->view());
    }
    btn_group_ = std::make_shared<item::btn_group>(in_atlas);
    btn_group_->set_position(22, 384);
    add_child(btn_group_);
}

// Keeps the pointer, not a copy, for the later refreshes, so the stage data must stay alive until
// the next set_info or clear. With null the old pointer is dropped and false is returned, while
// the parts keep what they last showed.
bool ready_item::set_info(const logic::stage_data::data::stage_data* in_stage_data) {
    stage_data_ = in_stage_data;
    if (!stage_data_) return false;
    const std::int32_t level = logic::stage_data::info::stage_info_manager::getInstance().get_level(stage_data_->index());
    if (logic::stage_data::stage_data_manager::getInstance().is_tutorial_stage(level)) {
        // The panel is made on first need and reused if set_info runs again for a tutorial stage
        // before hide; an ordinary stage removes it.
        if (!tuto_desc_) {
            auto texture = [this](const char* in_name) { return atlas_ ? atlas_->get_texture(in_name) : nullptr; };
            tuto_desc_ = std::make_shared<info::tuto_desc>(texture("item/item_bg"), texture("item/tuto_msg"));
            tuto_desc_->set_position(42, 391);
            add_child(tuto_desc_);
        }
        tuto_desc_->show();
        btn_group_->hide();
    } else {
        clear_tuto_desc();
        btn_group_->show();
    }
    // The stage's offer writes every item's choice, on tutorial stages too.
    btn_group_->refresh(stage_data_);
    if (card_row_) card_row_->refresh(true);
    refresh_stat();
    return true;
}

// The card bonus is used twice: calc_score_add turns it into the figure that picks the score
// level, whose colour goes to the stat panel, and the bonus itself goes along with that colour.
// Without a card row it is 0.
void ready_item::refresh_stat() {
    const std::uint32_t card_bonus = card_row_ ? card_row_->score_add() : 0;
    const std::int32_t score_level = logic::stage_data::stage_data_manager::getInstance().calc_score_lv_index(
        stage_data_, info::stat::calc_score_add(card_bonus));
    stat_->refresh(logic::stage_data::stage_data_enum::get_score_level_text_color(score_level), card_bonus);
}

void ready_item::subscribe() {
    // A second show without a hide in between replaces the listeners instead of doubling them. The
    // handlers hold a bare this, so the subscriptions must not outlive the step; the member is
    // declared last and is therefore destroyed first.
    subscriptions_.clear();
    auto& items = logic::item::item_manager::getInstance();
    subscriptions_.push_back(items.listen_refresh_all_item([this] {
        if (stage_data_) btn_group_->refresh(stage_data_);
    }));
    subscriptions_.push_back(
        items.listen_refresh_item([this](std::uint32_t in_type, std::uint32_t) { btn_group_->refresh_item(in_type); }));
    // A pack bought from the mini shop: the slot shows the item selected, with its new count.
    using logic::shop::shop_connect_manager;
    subscriptions_.push_back(shop_connect_manager::getInstance().on<shop_connect_manager::buy_item_event>(
        [this](const shop_connect_manager::buy_item_event& in_event) { btn_group_->refresh_item(in_event.type); }));
    // A change in the costume set can alter the score bonus, so only the stat panel is worked out
    // again.
    subscriptions_.push_back(logic::dress_room::full_set::full_set_manager::getInstance().add_listener(
        logic::dress_room::full_set::full_set_manager::EVENT_REFRESH, [this](rt::event&) { refresh_stat(); }));
}

void ready_item::show(bool in_run_pop_in_now) {
    character_->init_character();
    subscribe();
    set_position(0, 0);
    // The slots are readied before the step becomes visible, so that they are not seen in their
    // finished state ahead of the pop-in.
    btn_group_->ready_show_ani();
    set_scale(1);
    set_visible(true);
    if (in_run_pop_in_now) complete_show();
}

void ready_item::complete_show() {
    btn_group_->show_ani();
    if (card_row_) card_row_->check_slot_empty();
}

// show(false) holds the pop-in back; complete_show starts it, with the empty-slot hint, once the
// flip has ended.
void ready_item::show_ani() {
    show(false);
    if (!tween_scale_) tween_scale_ = std::make_unique<ui::tween::tween_scale>();
    // The x scale runs from 0 to 1 while y stays at 1, so the step opens sideways in 0.1 seconds.
    tween_scale_->start(self<ready_item>(), 0, 1, 1, 1, DURATION, rt::transition::linear, [this] {
        set_position(0, 0);
        complete_show();
    });
}

// Only plays the closing flip. It does not call hide, so a caller who wants the step gone and its
// listeners dropped does that in the callback.
void ready_item::hide_ani(std::function<void()> in_callback) {
    set_position(0, 0);
    if (!tween_scale_) tween_scale_ = std::make_unique<ui::tween::tween_scale>();
    tween_scale_->start(self<ready_item>(), 1, 1, 0, 1, DURATION, rt::transition::linear,
                        [this, done = std::move(in_callback)] {
                            // Full size comes back before the callback, so a step shown again
                            // later does not start out with an x scale of 0.
                            set_scale(1);
                            if (done) done();
                        });
}

void ready_item::hide() {
    character_->clear_character();
    subscriptions_.clear();
    // show does not rebuild the panel; the next set_info does, when the stage is a tutorial one.
    clear_tuto_desc();
    set_visible(false);
}

bool ready_item::clear_tuto_desc() {
    if (!tuto_desc_) return false;
    tuto_desc_->clear();
    tuto_desc_ = util::clear_sprite(tuto_desc_);
    return true;
}

// Ends the step's use: set_info and show rely on parts that are null afterwards. Listeners and the
// flip stop first, so that no handler reaches a part while it is being taken down.
bool ready_item::clear() {
    subscriptions_.clear();
    if (tween_scale_) tween_scale_->stop();
    tween_scale_.reset();
    stage_data_ = nullptr;
    clear_tuto_desc();
    atlas_.reset();
    img_bg_ = util::clear_img(img_bg_, false);
    txt_title_ = util::clear_text(txt_title_);
    if (stat_) stat_->clear();
    stat_ = util::clear_sprite(stat_);
    img_kolu_bg_ = util::clear_sprite(img_kolu_bg_);
    if (character_) character_->clear();
    character_ = util::clear_sprite(character_);
    img_card_bg_ = util::clear_sprite(img_card_bg_);
    // The row is not a display object itself, so its view is taken out of the tree before the row
    // is released.
    if (card_row_ && card_row_->view()) card_row_->view()->remove_from_parent();
    card_row_.reset();
    if (btn_group_) btn_group_->clear();
    btn_group_ = util::clear_sprite(btn_group_);
    return true;
}

}  // namespace ui::popups::start_info::ready_item
