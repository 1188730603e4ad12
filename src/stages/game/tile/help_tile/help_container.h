#pragma once
// The live guide arrows or highlights of the board, in the order made:
// each stands over one cell as a child of the board, is found and removed
// by its cell, and goes when its row leaves the board.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "logic/util/position.h"
#include "obj/tile/util_tile.h"
#include "stages/game/tile/container/icontainer.h"
#include "stages/game/tile/tile_list.h"

namespace stages::game::tile::help_tile {

template <class view_t>
class help_container : public container::icontainer {
public:
    // Views cleared by one clear_row at most.
    static constexpr std::size_t CLEAR_ROW_LIMIT = 32;

    explicit help_container(tile_list& in_board) : board_(in_board) {}
    ~help_container() override = default;
    help_container(const help_container&) = delete;
    help_container& operator=(const help_container&) = delete;

    // Removes the first view standing on the cell; true when there was one.
    bool check_break(int in_col, int in_row) {
        for (auto it = views_.begin(); it != views_.end(); ++it) {
            if (!(*it)->check_break(in_col, in_row)) continue;
            const std::shared_ptr<view_t> view = *it;
            views_.erase(it);
            remove(*view);
            return true;
        }
        return false;
    }
    void check_break_using_vec(const tile_list::cell_list& in_cells) {
        for (const logic::util::position& cell : in_cells)
            check_break(static_cast<int>(cell.x), static_cast<int>(cell.y));
    }
    bool clear() {
        auto views = std::move(views_);
        views_.clear();
        for (const auto& view : views) remove(*view);
        return true;
    }
    bool clear_row(int in_row) {
        std::size_t removed = 0;
        for (auto it = views_.begin(); it != views_.end() && removed < CLEAR_ROW_LIMIT;) {
            if ((*it)->tile_y() != in_row) {
                ++it;
                continue;
            }
            const std::shared_ptr<view_t> view = *it;
            it = views_.erase(it);
            remove(*view);
            ++removed;
        }
        return true;
    }
    bool update_tile_pos() {
        for (const auto& view : views_) view->update_when_tile_row_removed();
        return true;
    }
    // The first view of the row; none when the row has none.
    view_t* find_tile_using_array_y(int in_row) const {
        for (const auto& view : views_)
            if (view->tile_y() == in_row) return view.get();
        return nullptr;
    }
    std::uint32_t data_size() const { return static_cast<std::uint32_t>(views_.size()); }
    const std::vector<std::shared_ptr<view_t>>& views() const { return views_; }

protected:
    // Places the view on its cell, on top of the board's children.
    void add(const std::shared_ptr<view_t>& in_view) {
        in_view->set_position(obj::tile::util_tile::calc_tile_list_pos_x(in_view->tile_x()),
                              obj::tile::util_tile::calc_tile_list_pos_y(in_view->tile_y()));
        board_.add_child(in_view);
        views_.push_back(in_view);
    }
    // Each kind takes its views down in its own order.
    virtual void remove(view_t& in_view) = 0;
    void detach(view_t& in_view) { board_.rt::container::remove_child(&in_view); }

    tile_list& board_;
    std::vector<std::shared_ptr<view_t>> views_;
};

}  // namespace stages::game::tile::help_tile
