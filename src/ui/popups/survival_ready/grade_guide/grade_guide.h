#pragma once
// The lobby's grade guide: the five leagues with their badges, names and
// the top percentage each reaches down to, and above them the player's
// own league and grade. It covers the lobby's page and tabs while open;
// its confirm button brings them back. Only the top panel changes, on the
// lobby's refresh.
#include <array>
#include <memory>

#include "runtime/text/text_field.h"
#include "ui/popups/survival_ready/grade_guide/item.h"
#include "ui/popups/survival_ready/grade_guide/top.h"
#include "ui/popups/survival_ready/lobby_panel.h"

namespace ui::popups::survival_ready::grade_guide {

class grade_guide : public lobby_panel {
public:
    static constexpr double ROW_STEP = 96;

    grade_guide(lobby_face* in_owner, const std::shared_ptr<rt::texture_atlas>& in_atlas);

    bool refresh();
    bool clear();

    const std::shared_ptr<rt::text_field>& refresh_line() const { return txt_refresh_; }
    const std::shared_ptr<top>& mine() const { return top_; }
    // League 1 first.
    const std::shared_ptr<item>& row(std::size_t in_index) const { return items_[in_index]; }

private:
    std::shared_ptr<rt::text_field> txt_refresh_;
    std::shared_ptr<top> top_;
    std::array<std::shared_ptr<item>, LEAGUES> items_;
};

}  // namespace ui::popups::survival_ready::grade_guide
