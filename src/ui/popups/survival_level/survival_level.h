#pragma once
// The level strip (popup 27): eight level cards at the bottom of the
// screen under the survival start information, which keeps HEIGHT clear
// for it. No dark overlay; it fades in and out. While shown it follows the
// survival manager's refresh, and each show brings the chosen card to the
// middle. Hiding keeps it (the next show refreshes it) and removes the
// level detail (30), open or not.
#include <memory>

#include "runtime/events/event_dispatcher.h"
#include "ui/gpu/decorator/scrollh_decorator.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popups/survival_level/list.h"

namespace ui::popups::survival_level {

class survival_level : public popup::gpu::popup {
public:
    static constexpr const char* PATH = "popups/survival_level/";
    static constexpr double HEIGHT = 213;
    static constexpr double LIST_WIDTH = 742, LIST_HEIGHT = 239;
    // The list area reaches above the strip, so the cards stand inside it
    // with the chosen marker over their top edge.
    static constexpr double LIST_Y = -40;

    survival_level();
    ~survival_level() override;

    // The argument is not used.
    bool show(const rt::payload& in_obj = {}) override;
    bool clear() override;

    // False while the strip is dragged or coasts.
    bool enable_click_list() const;
    const std::shared_ptr<list>& cards() const { return list_; }
    const std::shared_ptr<ui::gpu::decorator::scrollh_decorator>& scroller() const { return scroll_; }

protected:
    void init() override;
    void init_contents() override;
    // Flush with the bottom of the screen.
    void complete_init() override;
    void onHide() override;

private:
    std::shared_ptr<list> list_;
    std::shared_ptr<ui::gpu::decorator::scrollh_decorator> scroll_;
    rt::subscription refresh_sub_;
};

}  // namespace ui::popups::survival_level
