#pragma once
// The heroine on a set card, dressed in the card's set and seen from the
// front or the back. Both views load their skeletons on show; she is
// dressed once both have loaded and a set is known, and shows the chosen
// side as soon as she can.
#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/display/container.h"
#include "runtime/events/event_dispatcher.h"
#include "ui/figure/overview_character_abstract_gpu.h"

namespace ui::dress_room::card {

class character : public rt::container {
public:
    static constexpr double SCALE = 0.8;

    character();

    // Makes the missing views and starts their loads.
    void show();
    // Releases both views; the set to wear is kept.
    void hide();
    bool clear();
    bool set_costume(const std::vector<std::int32_t>& in_dress_index_vec);
    bool set_direction(bool in_is_front);

    bool is_front() const { return is_front_; }
    ui::figure::overview_character_gpu* back_view() const { return back_.get(); }
    ui::figure::overview_character_front_gpu* front_view() const { return front_.get(); }
    bool is_loaded() const { return back_loaded_ && front_loaded_; }

private:
    bool dress();
    void apply_direction();

    std::unique_ptr<ui::figure::overview_character_gpu> back_;
    std::unique_ptr<ui::figure::overview_character_front_gpu> front_;
    bool back_loaded_ = false;
    bool front_loaded_ = false;
    bool is_front_ = true;
    std::vector<std::int32_t> dress_index_vec_;
    rt::subscription back_listener_;
    rt::subscription front_listener_;
};

}  // namespace ui::dress_room::card
