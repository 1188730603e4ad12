#pragma once
// One row of the world-map ranking, 501 x 108: the rank ("-" when not
// ranked), the face of the costume set, the name, and either the stage
// reached with its world's name (stage rows) or the survival score; then
// the house button and, on the spot beside it, the heart button or (for a
// stranger on an all-players row) the add-friend button. The player's own
// row has its own background. A row is filled each time it
// is attached to a slot, except during a strong fling, when its popup
// refreshes the list once the fling ends.
#include <functional>
#include <memory>

#include "runtime/display/image.h"
#include "runtime/text/text_field.h"
#include "ui/popups/ranking_worldmap/list/row_info.h"
#include "ui/ranking/row.h"

namespace ui::popups::ranking_worldmap::list {

class item : public ui::ranking::row {
public:
    static constexpr double WIDTH = 501;
    static constexpr double HEIGHT = 108;
    // Whether the owner's list is in a strong fling.
    using fling_fn = std::function<bool()>;

    item(row_kind in_kind, std::shared_ptr<rt::texture_atlas> in_atlas, fling_fn in_is_strong_auto_move);

    // False unless the payload holds a row_info.
    bool set_info(const rt::payload& in_info) override;
    // False without an entry, and false with no change during a strong fling.
    bool refresh() override;
    bool clear() override;
    double width() const override { return WIDTH; }
    double height() const override { return HEIGHT; }

    row_kind kind() const { return kind_; }
    const row_info& info() const { return info_; }
    bool is_me() const;
    // Stage rows only.
    const std::shared_ptr<rt::text_field>& stage_text() const { return txt_stage_; }
    const std::shared_ptr<rt::text_field>& world_text() const { return txt_world_; }
    // score_text(): survival rows only.

protected:
    void init() override;

private:
    bool is_stage() const { return row_kind::stage_all == kind_ || row_kind::stage_friend == kind_; }
    bool is_all() const { return row_kind::stage_all == kind_ || row_kind::survival_all == kind_; }
    void refresh_buttons();

    row_kind kind_;
    fling_fn is_strong_auto_move_;
    row_info info_;
    bool has_info_ = false;
    std::shared_ptr<rt::image> img_stage_;
    std::shared_ptr<rt::text_field> txt_stage_;
    std::shared_ptr<rt::text_field> txt_world_;
};

}  // namespace ui::popups::ranking_worldmap::list
