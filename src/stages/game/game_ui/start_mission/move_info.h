#pragma once
// The move limit on the start-mission panel: the small move counter with
// its label beside it.
#include <cstdint>
#include <memory>

#include "runtime/display/container.h"
#include "runtime/text/text_field.h"
#include "stages/game/game_ui/move_count/move_count_small.h"

namespace stages::game::game_ui::start_mission {

class move_info : public rt::container {
public:
    move_info();

    // -1 (no limit) hides it and gives false.
    bool set_info(std::int32_t in_move_count);
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    void clear();

    const move_count::move_count_small* counter() const { return counter_.get(); }

private:
    std::shared_ptr<rt::text_field> txt_label_;
    std::shared_ptr<move_count::move_count_small> counter_;
};

}  // namespace stages::game::game_ui::start_mission
