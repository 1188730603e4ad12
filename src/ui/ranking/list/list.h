#pragma once
// The ranking strip's row of cards: the friends of a stage's list with a
// score above 0, each at its place in that list, on five recycled slots.
#include <cstddef>
#include <memory>
#include <vector>

#include "logic/score/ranking_data.h"
#include "logic/score/ranking_info.h"
#include "runtime/display/texture_atlas.h"
#include "ui/gpu/list/listh.h"

namespace ui::ranking {
class ranking;
}

namespace ui::ranking::list {

class list : public ui::gpu::list::listh {
public:
    static constexpr unsigned SLOT_COUNT = 5;
    static constexpr double GAP = 13;
    static constexpr double START_X = 0;
    static constexpr double START_Y = 23;
    static constexpr double REGION_WIDTH = 717;
    static constexpr double REGION_HEIGHT = 245;

    list(ranking* in_owner, std::shared_ptr<rt::container> in_container, std::shared_ptr<rt::texture_atlas> in_atlas);

    // Cards for the entries; false (and no card) for none, or for the player
    // alone: nobody to compare with. Entries of score 0 and of players who
    // are neither friends nor the player are left out, keeping the places
    // of the others.
    bool make(const std::vector<logic::score::ranking_data>* in_vec);
    // Redraws the cards in a slot.
    bool refresh();
    ranking* owner() const { return owner_; }
    // The row of a card, by its position among the cards made.
    const logic::score::ranking_info* row(std::size_t in_index) const;
    const std::vector<logic::score::ranking_info>& rows() const { return rows_; }

private:
    ranking* owner_;
    std::shared_ptr<rt::texture_atlas> atlas_;
    std::vector<logic::score::ranking_info> rows_;
};

}  // namespace ui::ranking::list
