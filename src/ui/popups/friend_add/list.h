#pragma once
// The add-friend list: seven pooled rows of 501 x 108 with no gap, showing
// the recommended players or the one player a search found.
#include <memory>

#include "runtime/display/texture_atlas.h"
#include "ui/gpu/list/listv.h"
#include "logic/stage_world_ranking/ranking_stage_info.h"

namespace ui::popups::friend_add {

class layer_list;

class list : public ui::gpu::list::listv {
public:
    static constexpr unsigned MAX_ROW_VIEWS = 7;
    static constexpr std::size_t MAX_RECOMMENDED = 10;

    list(std::shared_ptr<rt::container> in_container, std::weak_ptr<const layer_list> in_owner)
        : listv(std::move(in_container), MAX_ROW_VIEWS), owner_(std::move(in_owner)) {}

    // The recommended rows: the all-players ranking in held order, without
    // the player and her friends, at most ten; shown.
    void make(const std::shared_ptr<rt::texture_atlas>& in_atlas);
    // The one player found, whoever it is; shown.
    void make_using_data(const std::shared_ptr<rt::texture_atlas>& in_atlas,
                         const logic::stage_world_ranking::ranking_stage_info& in_player);
    // Draws every row again.
    void refresh();

private:
    void add_row(const std::shared_ptr<rt::texture_atlas>& in_atlas,
                 const logic::stage_world_ranking::ranking_stage_info& in_player);

    std::weak_ptr<const layer_list> owner_;
};

}  // namespace ui::popups::friend_add
