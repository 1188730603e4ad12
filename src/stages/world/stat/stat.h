#pragma once
// The bar across the top of the screen with the player's hearts, gold and
// rubies (popup kind 11). It has no dark overlay and no animation, stands at
// the screen's top-left corner and is never destroyed by hiding: while
// shown it follows the player record's changes, and every show refreshes
// all three items.
#include <cstdint>
#include <map>
#include <memory>

#include "ui/popup/gpu/popup.h"

namespace stages::world::stat {

namespace item {
class stat_item;
}

class stat : public ui::popup::gpu::popup {
public:
    static constexpr std::uint32_t TYPE_HEART = 0;
    static constexpr std::uint32_t TYPE_RUBY = 1;
    static constexpr std::uint32_t TYPE_GOLD = 2;
    static constexpr double ITEM_Y = 14;
    static constexpr double ITEM_GAP = 250;
    static constexpr double FIRST_X = 22;

    // Gives popup kind 11 its class.
    static void install();

    stat();
    ~stat() override;

    bool show(const rt::payload& in_obj = {}) override;
    bool hide(bool in_use_tween = true) override;
    void refresh();

    bool is_visible_bar() const { return is_visible_; }
    item::stat_item* get_item(std::uint32_t in_type) const;

protected:
    void init() override;

private:
    std::map<std::uint32_t, std::shared_ptr<item::stat_item>> items_;
    bool is_visible_ = false;
    rt::subscription on_all_;
    rt::subscription on_gold_;
    rt::subscription on_ruby_;
};

}  // namespace stages::world::stat
