#pragma once
// The booster items a revival can buy along (thunder, bridge, firework,
// left to right) under a description. Whenever the selection changes the
// list raises "event_item_select" on itself with the sum of the prices of
// the selected cards that are not already in use.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/container.h"
#include "runtime/text/text_field.h"
#include "runtime/display/texture.h"
#include "stages/game/result/revival/revival_item/revival_item.h"

namespace stages::game::result::revival::revival_item {

class revival_item_list : public rt::container {
public:
    static constexpr const char* EVENT_ITEM_SELECT = "event_item_select";
    static constexpr const char* KEY_COST = "cost";
    // Room between two cards.
    static constexpr double GAP = 12;
    static constexpr double DESC_HEIGHT = 34;

    revival_item_list(std::shared_ptr<rt::texture> in_card, std::shared_ptr<rt::texture> in_card_select,
                      std::shared_ptr<rt::texture> in_check, const std::string& in_desc);

    // Every card locked, then each item the current stage lists takes its
    // look; false without a current stage.
    bool refresh();
    // Raises the sum of the selection. True.
    bool click_item();
    bool need_buy(std::uint32_t in_item_index) const;
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    bool clear();

    const std::vector<std::shared_ptr<revival_item>>& list() const { return list_; }
    const std::shared_ptr<rt::text_field>& txt_desc() const { return txt_desc_; }
    double width() const override;

private:
    std::shared_ptr<rt::text_field> txt_desc_;
    std::vector<std::shared_ptr<revival_item>> list_;
};

}  // namespace stages::game::result::revival::revival_item
