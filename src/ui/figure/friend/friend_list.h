#pragma once
// The heroine's two companions, the cook at the left and the lock killer
// at the right, and on request the fairy. Screens and popups each keep
// their own list; the figures have no game logic.
#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/display/container.h"

namespace ui::figure::friend_ {

class companion;
class lily;

class friend_list : public rt::container {
public:
    static constexpr std::uint32_t TYPE_COOK = 0;
    static constexpr std::uint32_t TYPE_LOCK_KILLER = 1;

    friend_list();
    ~friend_list() override;

    // Each companion at its result place, facing front, its walk restarted.
    bool set_result(bool in_move_down);
    bool set_result_pos(bool in_move_down);
    // Each companion to that y and its home x.
    bool reset_pos(double in_y);
    // The visible companions and the visible fairy move down.
    bool move(double in_distance);
    bool result_move(double in_distance);
    // Whether the last companion (the lock killer) has arrived.
    bool did_arrive() const;
    bool set_view(bool in_is_front);
    bool set_fail();
    void show(bool in_is_show_vec = true);
    void hide();
    // Only the companions hide; false once the list is cleared.
    bool hide_vec();
    std::shared_ptr<companion> get_item(std::size_t in_index) const;
    // -1 leaves that axis as it is; false for an index past the end.
    bool set_item_pos(std::size_t in_index, double in_x, double in_y);
    bool set_fps(double in_fps);
    // The fairy, made and added on the first request.
    std::shared_ptr<friend_::lily> lily();
    bool clear_lily();
    // Releases the fairy and both companions; the list stays empty.
    bool clear();

    const std::vector<std::shared_ptr<companion>>& companions() const { return vec_; }

private:
    std::vector<std::shared_ptr<companion>> vec_;
    std::shared_ptr<friend_::lily> lily_;
};

}  // namespace ui::figure::friend_
