#pragma once
// One start item as the run's opening presents it: its card pops up with
// the others, then the item plays its own appear animation in turn and
// hands the turn back to its group when it ends.
#include <cstdint>
#include <memory>

#include "runtime/display/container.h"

namespace ui::popups::new_item {
class item_card;
}

namespace stages::game::game_ui::item_appear {

class item_appear_group;

class item_appear_abstract : public rt::container {
public:
    static constexpr std::uint32_t NO_ITEM = 999;

    item_appear_abstract(item_appear_group& in_owner, std::uint32_t in_item_index);
    ~item_appear_abstract() override;

    // True when an animation started; the base has none and does nothing.
    virtual bool appear_ani() { return false; }
    // Lets the card go and stops the item's animations. True.
    virtual bool clear();

    std::uint32_t item_index() const { return item_index_; }
    const std::shared_ptr<ui::popups::new_item::item_card>& card() const { return card_; }

protected:
    // The item's animation has ended: it goes and the next item's turn comes.
    virtual void onComplete();

    item_appear_group* owner_;

private:
    std::uint32_t item_index_;
    std::shared_ptr<ui::popups::new_item::item_card> card_;
};

}  // namespace stages::game::game_ui::item_appear
