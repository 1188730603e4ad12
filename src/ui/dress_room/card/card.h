#pragma once
// The set list of the dress room: a strip of set cards along the bottom
// of the screen, dragged sideways. It opens when the room has dropped in
// and goes with it; a tap outside never closes it.
#include <cstdint>
#include <memory>

#include "runtime/events/event_dispatcher.h"
#include "ui/dress_room/card/list.h"
#include "ui/gpu/decorator/scrollh_decorator.h"
#include "ui/popup/gpu/popup.h"

namespace ui::dress_room::card {

class card : public ui::popup::gpu::popup {
public:
    static constexpr const char* PATH = "dress_card/";
    static constexpr double HEIGHT = 285;
    static constexpr double LIST_X = 10, LIST_WIDTH = 760, LIST_HEIGHT = 366;
    // The cards' faces, taller than the strip, end this far above the
    // screen's bottom edge: on it, their rims read as cut off there (at 0
    // their lower part, lock plates and level gauges, fell off it).
    static constexpr double FOOT_ROOM = 14;
    static constexpr double LIST_Y = HEIGHT - item::FACE_HEIGHT - FOOT_ROOM;

    card();
    ~card() override;

    // An int argument is the set the room shows.
    bool show(const rt::payload& in_obj = {}) override;
    bool hide(bool in_use_tween = true) override;
    bool clear() override;
    bool enable_click_list() const;

    const std::shared_ptr<list>& card_list() const { return list_; }
    const std::shared_ptr<ui::gpu::decorator::scrollh_decorator>& scroller() const { return scroll_; }

protected:
    void init() override;
    void init_contents() override;
    bool set_group_rect() override;
    bool init_tween() override;

private:
    std::shared_ptr<list> list_;
    std::shared_ptr<ui::gpu::decorator::scrollh_decorator> scroll_;
    std::int64_t full_set_index_ = -1;
    rt::subscription refresh_listener_;
    rt::subscription buy_listener_;
};

}  // namespace ui::dress_room::card
