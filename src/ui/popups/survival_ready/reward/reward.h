#pragma once
// The lobby's league reward table: for each of the five leagues the prize
// of each rank range and the prize every member gets, under a header, with
// the advice that prizes come when the season ends. It covers the lobby's
// page and tabs while open; its confirm button brings them back. Built and
// filled once with the lobby; nothing in it changes afterwards.
#include <array>
#include <memory>

#include "runtime/text/text_field.h"
#include "ui/popups/survival_ready/lobby_panel.h"
#include "ui/popups/survival_ready/reward/item.h"
#include "ui/popups/survival_ready/reward/top.h"

namespace ui::popups::survival_ready::reward {

class reward : public lobby_panel {
public:
    static constexpr double ROW_STEP = 99;

    reward(lobby_face* in_owner, const std::shared_ptr<rt::texture_atlas>& in_atlas);

    bool clear();

    const std::shared_ptr<rt::text_field>& advice() const { return txt_advice_; }
    const std::shared_ptr<top>& header() const { return top_; }
    // League 1 first.
    const std::shared_ptr<item>& row(std::size_t in_index) const { return items_[in_index]; }

private:
    std::shared_ptr<rt::text_field> txt_advice_;
    std::shared_ptr<top> top_;
    std::array<std::shared_ptr<item>, LEAGUES> items_;
};

}  // namespace ui::popups::survival_ready::reward
