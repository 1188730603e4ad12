#pragma once
// The workshop's two-slot overview: slot 1, a plus sign, slot 2 (at x 0
// and 210), each showing a chosen card with the slot's count (-1: the
// copies owned). A tap on a shown card tells the owner its target. Without
// the blank card picture in the atlas no slot is made and nothing shows.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/display/texture_atlas.h"
#include "ui/popups/card_reinforce/overview_item.h"

namespace ui::popups::card_reinforce {

class overview : public rt::container {
public:
    static constexpr double SLOT2_X = 210;
    using click_fn = std::function<void(std::uint32_t in_target)>;

    overview(std::shared_ptr<rt::texture_atlas> in_atlas, std::int64_t in_count1, std::int64_t in_count2,
             std::string in_caption1, std::string in_caption2, click_fn in_click);
    // Builds the slots; call once it is owned by a shared_ptr.
    void init();
    bool set_src(std::int64_t in_card);
    bool set_dst(std::int64_t in_card);
    // Tells the owner of targets 1 and 2; false for any other.
    bool click_item(std::uint32_t in_target);
    void clear();

    const std::shared_ptr<overview_item>& slot1() const { return slot1_; }
    const std::shared_ptr<overview_item>& slot2() const { return slot2_; }

private:
    std::shared_ptr<rt::texture_atlas> atlas_;
    std::int64_t count1_;
    std::int64_t count2_;
    std::string caption1_;
    std::string caption2_;
    click_fn click_;
    std::shared_ptr<rt::image> img_add_;
    std::shared_ptr<overview_item> slot1_;
    std::shared_ptr<overview_item> slot2_;
};

}  // namespace ui::popups::card_reinforce
