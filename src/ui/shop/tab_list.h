#pragma once
// The shop's three tab buttons, hearts, gold and rubies, left to right. A
// tap asks the shop to select the tab; the selected tab's button takes no
// taps.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "runtime/display/container.h"
#include "ui/popups/message/tab_btn.h"

namespace ui::shop {

class tab_list : public rt::container {
public:
    static constexpr std::size_t TAB_COUNT = 3;
    static constexpr std::int32_t NONE = -1;
    static constexpr double GAP = 8;

    using select_fn = std::function<void(std::uint32_t in_tab)>;

    static std::shared_ptr<tab_list> make(select_fn in_select);

    // Marks the tab selected and the others not; false when it already is
    // or is no tab.
    bool select_tab(std::uint32_t in_tab);
    void clear();

    std::int32_t selected() const { return selected_; }
    double strip_width() const;
    const std::shared_ptr<ui::popups::message::tab_btn>& tab(std::size_t in_tab) const { return tabs_.at(in_tab); }

private:
    void build(select_fn in_select);

    std::array<std::shared_ptr<ui::popups::message::tab_btn>, TAB_COUNT> tabs_;
    std::int32_t selected_ = NONE;
};

}  // namespace ui::shop
