#pragma once
// The lobby's ranking panel: the scrolling list of the chosen tab's
// ranking (league group, world or friends) in a clipped area of 531 x 574.
// Lists are made only for a logged-in player; a list shows its ranking as
// it was when the tab was built. While a strong fling runs, rows entering
// the view stay blank and are filled once it ends.
#include <cstdint>
#include <memory>

#include "runtime/display/container.h"
#include "runtime/events/event_dispatcher.h"
#include "ui/gpu/decorator/scrollv_decorator.h"
#include "ui/popups/survival_ready/ranking/list.h"

namespace ui::popups::survival_ready::ranking {

class ranking : public rt::container {
public:
    static constexpr double LIST_WIDTH = 531;
    static constexpr double LIST_HEIGHT = 574;
    // The list area's background: white, nearly clear, there to take drags.
    static constexpr double LIST_BG_ALPHA = 0.01;

    ranking();

    // Builds the list area, the list and its scrolling; once.
    void init_list();
    // False, leaving the list as it is, when not logged in.
    bool make(std::uint32_t in_tab);
    void add_event();
    void remove_event();
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    bool clear();

    bool is_strong_auto_move() const { return is_strong_auto_move_; }
    const std::shared_ptr<list>& rows() const { return list_; }
    const std::shared_ptr<ui::gpu::decorator::scrollv_decorator>& scroll() const { return scroll_; }

private:
    void on_strong_auto_move(bool in_is_start, bool in_need_refresh);

    std::shared_ptr<list> list_;
    std::shared_ptr<ui::gpu::decorator::scrollv_decorator> scroll_;
    rt::subscription fling_sub_;
    bool is_strong_auto_move_ = false;
};

}  // namespace ui::popups::survival_ready::ranking
