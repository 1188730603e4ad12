/*
 * Lays out the booster cards in a row under a description and keeps the sum of what the player has
 * picked. refresh() matches the current stage's item entries to the cards by item index. Each card
 * calls click_item() after its own toggle, and the list passes the new sum on as an event.
 * need_buy() then tells for a single item whether it has to be bought.
 */
#include "stages/game/result/revival/revival_item/revival_item_list.h"

#include "common_lib/font/font_finder.h"
#include "logic/item/item_enum.h"
#include "logic/stage_data/data/stage_data.h"
#include "logic/stage_data/stage_data_manager.h"
#include "runtime/events/payload.h"
#include "ui/util/gpu/util.h"

namespace stages::game::result::revival::revival_item {

namespace {
constexpr std::uint32_t DESC_COLOR = 0x6B4226;
// Thunder, bridge, firework.
constexpr std::uint32_t ITEMS[] = {0, 9, 7};
}  // namespace

revival_item_list::revival_item_list(std::shared_ptr<rt::texture> in_card, std::shared_ptr<rt::texture> in_card_select,
                                     std::shared_ptr<rt::texture> in_check, const std::string& in_desc) {
    txt_desc_ = ui::util::gpu::util::init_text(nullptr, 0, 0, width(), DESC_HEIGHT, 22, DESC_COLOR,
                                               common_lib::font::font_finder::getInstance().title_font_gpu(),
                                               rt::h_align::center, rt::v_align::center);
    txt_desc_->set_text(in_desc);
    txt_desc_->set_touchable(false);
    add_child(txt_desc_);
    // The cards stand at x 0, 135 and 270, a step of 123 + 12, which gives the full width of 393.
    double x = 0;
    for (std::uint32_t item : ITEMS) {
        auto card = std::make_shared<revival_item>(this, item, in_card, in_card_select, in_check);
        card->set_position(x, DESC_HEIGHT + 10);
        add_child(card);
        list_.push_back(card);
        x += revival_item::WIDTH + GAP;
    }
}

double revival_item_list::width() const { return 3 * revival_item::WIDTH + 2 * GAP; }

bool revival_item_list::refresh() {
    // Items that the stage does not list stay locked, also when there is no stage. This drops the
    // earlier selection too, without raising a new sum.
    for (const auto& card : list_) card->reset();
    const auto* stage = logic::stage_data::stage_data_manager::getInstance().current_stage();
    if (!stage) return false;
    for (const auto& entry : stage->enable_item_vec())
        for (const auto& card : list_)
            if (card->item_index() == entry.index()) card->refresh(entry.use_type());
    return true;
}

bool revival_item_list::click_item() {
    // Selected cards at 20 and 15 raise 35; a card in use adds nothing although it shows its
    // check.
    std::uint32_t sum = 0;
    for (const auto& card : list_)
        if (card->is_select() && !card->is_using()) sum += card->cost();
    dispatch_event(EVENT_ITEM_SELECT, rt::payload(rt::payload_record{{KEY_COST, sum}}));
    return true;
}

bool revival_item_list::need_buy(std::uint32_t in_item_index) const {
    // An index without a card needs no purchase.
    for (const auto& card : list_)
        if (card->item_index() == in_item_index) return card->is_select() && !card->is_using();
    return false;
}

bool revival_item_list::clear() {
    for (const auto& card : list_) {
        card->clear();
        card->remove_from_parent(true);
    }
    list_.clear();
    txt_desc_ = ui::util::gpu::util::clear_text(txt_desc_);
    return true;
}

}  // namespace stages::game::result::revival::revival_item
