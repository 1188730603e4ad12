#pragma once
// The game screen's background layer, bottom to top: the scrolling stage
// background, the fever background, the struggle's help darkening, the end scenery and the
// finish line. It builds them when first put on the display tree, resets
// them at every run start and moves them as the board travels; it decides
// nothing about the run.
#include <memory>

#include "runtime/display/container.h"
#include "runtime/events/event_dispatcher.h"

namespace stages::game {
class istage_field;
}
namespace stages::game::bg {
class bg_list;
class bg_fever;
class help_bg;
}  // namespace stages::game::bg
namespace stages::game::game_end {
class game_end;
}
namespace stages::game::game_end::obj {
class finish_line;
}

namespace stages::game::scene {

class bg_scene : public rt::container {
public:
    // How much faster than the board the background scrolls.
    static constexpr double BG_MOVE_OFFSET_STAGE_MODE = 2;
    static constexpr double BG_MOVE_OFFSET_SURVIVAL_MODE = 3;

    explicit bg_scene(istage_field& in_owner);
    ~bg_scene() override;

    // The run start: the background placed from its own height, the fever
    // background, the darkening and the end scenery hidden, the finish line waiting above
    // the screen; true.
    bool reset();
    // The board travelled that far this frame: the background scrolls by
    // the travel times the run's factor, and the finish line, once out,
    // comes down by the travel itself; true.
    bool move(double in_board_travel);
    // Scrolls the background; false, moving nothing, while a boss is shown.
    bool update_bg(double in_distance);
    // Brings the finish line down; false while it is not out.
    bool update_finish_line(double in_distance);
    // Scrolls the end scenery down; false once it stands at the top of the
    // screen or while it is hidden.
    bool update_game_end(double in_distance);
    // Clears, detaches and drops the children in drawing order and forgets
    // the game screen; true.
    bool clear();

    // The background factor of the run: 3 in survival runs, else 2.
    double bg_move_offset() const;

    bg::bg_list* bg() const { return bg_.get(); }
    bg::bg_fever* bg_fever() const { return bg_fever_.get(); }
    bg::help_bg* help_bg() const { return help_bg_.get(); }
    game_end::game_end* game_end() const { return game_end_.get(); }
    game_end::obj::finish_line* finish_line() const { return finish_line_.get(); }

private:
    void build();

    istage_field* stage_field_;
    rt::subscription added_;
    std::shared_ptr<bg::bg_list> bg_;
    std::shared_ptr<bg::bg_fever> bg_fever_;
    std::shared_ptr<bg::help_bg> help_bg_;
    std::shared_ptr<game_end::game_end> game_end_;
    std::shared_ptr<game_end::obj::finish_line> finish_line_;
};

}  // namespace stages::game::scene
