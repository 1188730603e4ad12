#pragma once
// The card single list (23): the cards one at a time as large cards in a
// row that scrolls sideways, each with its equip button and its reinforce
// or compose button. Opened with {slot_index, card_index, need_show_have}:
// from the card shop's list on a card (slot -1, free mode: the all / have
// tabs, the list centred on that card), or from an equip slot (slot mode:
// the title, only the owned cards, from the first). An accepted action
// closes it, as the close button or a tap outside the band do.
#include <cstdint>
#include <memory>

#include "runtime/events/event_dispatcher.h"
#include "ui/card_shop/tab/tab_list.h"
#include "ui/gpu/decorator/scrollh_decorator.h"
#include "ui/popups/card_equip/card_band_popup.h"
#include "ui/popups/card_single_list/list.h"

namespace ui::popups::card_single_list {

class card_single_list : public card_equip::card_band_popup {
public:
    static constexpr double LIST_HEIGHT = 650;
    // Where the tabs or the title stand, above the list.
    static constexpr double HEAD_Y = -76;

    card_single_list();
    ~card_single_list() override;

    bool show(const rt::payload& in_obj = {}) override;
    bool hide(bool in_use_tween = true) override;
    bool clear() override;

    std::int32_t slot_index() const { return slot_index_; }
    bool is_strong_auto_move() const { return is_strong_auto_move_; }
    const std::shared_ptr<list>& card_list() const { return list_; }
    const std::shared_ptr<ui::card_shop::tab::tab_list>& tabs() const { return tabs_; }
    const std::shared_ptr<ui::gpu::decorator::scrollh_decorator>& scroller() const { return scroll_; }

protected:
    void init_contents() override;
    // The fade has ended: the equip popup beneath goes.
    void onShow() override;

private:
    void make_list(bool in_owned_only);
    void on_strong_auto_move(bool in_is_start, bool in_need_refresh);

    std::int32_t slot_index_ = -1;
    std::int32_t card_to_center_ = -1;
    bool need_show_have_ = false;
    bool is_strong_auto_move_ = false;
    std::shared_ptr<ui::card_shop::tab::tab_list> tabs_;
    std::shared_ptr<list> list_;
    std::shared_ptr<ui::gpu::decorator::scrollh_decorator> scroll_;
    rt::subscription fling_sub_;
};

}  // namespace ui::popups::card_single_list
