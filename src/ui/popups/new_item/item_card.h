#pragma once
// A small card holding the picture of a reward: the thunder card the
// heroine raises above her head when her shield starts, and the cards of
// the start items as a run presents them.
#include <cstdint>
#include <memory>
#include <string>

#include "runtime/display/container.h"
#include "runtime/display/image.h"

namespace ui::popups::new_item {

class item_card : public rt::container {
public:
    static constexpr const char* ATLAS = "ingame";
    static constexpr const char* CARD_TEXTURE = "hud/btm/card";
    static constexpr double ITEM_SIZE = 90;

    item_card();

    // Shows a reward type's picture; false for the type already shown (nothing
    // is loaded) and for a type without a picture (which still counts as shown).
    bool set_item(std::int32_t in_index);
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    // Lets both pictures go; the next set_item loads again. True.
    bool clear();

    std::int32_t reward_index() const { return reward_index_; }
    const std::shared_ptr<rt::image>& img_bg() const { return img_bg_; }
    const std::shared_ptr<rt::image>& img_item() const { return img_item_; }

private:
    void on_loaded(const rt::bitmap& in_bitmap);

    std::shared_ptr<rt::image> img_bg_;
    std::shared_ptr<rt::image> img_item_;
    std::int32_t reward_index_ = -1;
    // Only the picture of the type asked last is put on the card.
    std::string wanted_path_;
};

}  // namespace ui::popups::new_item
