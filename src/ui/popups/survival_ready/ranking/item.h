#pragma once
// One row of the lobby's ranking list, 531 x 93: the rank ("-" when
// unranked), the face of the player's costume set, the name (ten letters
// at most), the season score (none for 0), the house button and, on the
// spot beside it, the heart button (friends tab) or the add-friend button
// (other tabs, for strangers only). The player's own row has its own
// background. A row is filled when it enters a slot, except during a
// strong fling of the list, and emptied when it leaves one.
#include <memory>
#include <optional>

#include "logic/score/ranking_info.h"
#include "ui/ranking/row.h"

namespace ui::popups::survival_ready::ranking {

class list;

class item : public ui::ranking::row {
public:
    static constexpr double WIDTH = 531;
    static constexpr double HEIGHT = 93;
    static constexpr const char* TEXTURE_BG = "survival/item_bg";
    static constexpr const char* TEXTURE_BG_ME = "survival/item_bg_me";

    explicit item(list* in_owner);

    // False unless the payload holds a ranking_info.
    bool set_info(const rt::payload& in_info) override;
    bool refresh() override;
    bool reset() override;
    bool clear() override;
    double width() const override { return WIDTH; }
    double height() const override { return HEIGHT; }

    bool is_me() const;
    // Null without an entry.
    const logic::score::ranking_info* info() const { return info_ ? &*info_ : nullptr; }

protected:
    void init() override;

private:
    void refresh_social();

    list* owner_;
    std::optional<logic::score::ranking_info> info_;
};

}  // namespace ui::popups::survival_ready::ranking
