#pragma once
// The game screen's HUD layer: it builds every heads-up widget of a run
// once, in a fixed order that is also their drawing order (the bottom bar
// lowest, the chase gauge highest), hands them out, passes visibility, the
// run-start reset and the frame tick on to them and tears them down. Which
// widget shows in which kind of run is the game screen's business; this
// layer decides nothing about the run. The widgets are built when the layer
// is first put on the display tree.
#include <memory>

#include "runtime/display/container.h"
#include "runtime/events/event_dispatcher.h"

namespace stages::game {
class istage_field;
}
namespace stages::game::fever {
class fever_gauge;
class fever_text;
}  // namespace stages::game::fever
namespace stages::game::game_ui::hud::btm {
class hud_btm;
}
namespace stages::game::game_ui::hud::top {
class hud_top;
class score_ui;
}  // namespace stages::game::game_ui::hud::top
namespace stages::game::game_ui::hud::top::remain_get_item {
class remain_group;
}
namespace stages::game::game_ui::hud::survival {
class hud_survival;
}
namespace stages::game::game_ui::hud::chase_gauge {
class chase_gauge;
}
namespace stages::game::game_ui::item {
class item_group;
}
namespace stages::game::game_ui::item_appear {
class item_appear_group;
}
namespace stages::game::game_ui::break_tile {
class btn_break_tile;
}
namespace stages::game::game_ui::word {
class out_of_move;
class chase_fail;
class clear_ui;
class max_combo;
class survival_lv;
class mission_clear;
class start;
class distance;
class fail;
}  // namespace stages::game::game_ui::word
namespace stages::game::game_ui::combo {
class combo;
}
namespace stages::game::game_ui::combo_big {
class combo_big;
}
namespace stages::game::game_ui::move_count {
class move_count_splash;
class move_count;
}  // namespace stages::game::game_ui::move_count
namespace stages::game::game_ui::count_down {
class help_count;
class timestop_count;
}  // namespace stages::game::game_ui::count_down
namespace stages::game::game_ui::danger {
class danger_list;
}
namespace stages::game::game_ui::start_mission {
class mission;
}
namespace stages::game::game_ui {
class remain_ui;
}

namespace stages::game::scene {

class ui_scene : public rt::container {
public:
    // Where the layer puts the widgets that do not place themselves.
    static constexpr double COMBO_X = 460;
    static constexpr double COMBO_Y = 146;
    static constexpr double COMBO_BIG_Y = 350;
    static constexpr double MOVE_COUNT_BIG_X = 0;
    static constexpr double MOVE_COUNT_BIG_Y = 160;
    static constexpr double TIME_STOP_X = 0;
    static constexpr double TIME_STOP_Y = 415;
    static constexpr double CHASE_GAUGE_X = 50;
    static constexpr double CHASE_GAUGE_Y = 200;
    static constexpr double DESIGN_WIDTH = 768;

    explicit ui_scene(istage_field& in_owner);
    ~ui_scene() override;

    // Hides all seventeen run widgets, or lets the bottom bar, the fever
    // gauge, the item bar and the score box show themselves; the rest show
    // by their own triggers or by the screen's arrangement for the run.
    // Nothing before the widgets exist.
    void set_visible_ui(bool in_visible);
    // The run-start reset; false, doing nothing, before the widgets exist.
    bool reset();
    // Steps the enemy warnings, then the combo timer; false before the
    // widgets exist.
    bool update(double in_seconds);
    // Clears, detaches and drops every widget (the top bars last, after the
    // widgets that may sit in them) and forgets the game screen; true.
    bool clear();

    game_ui::hud::btm::hud_btm* hud_btm() const { return hud_btm_.get(); }
    game_ui::hud::top::hud_top* hud_top() const { return hud_top_.get(); }
    game_ui::hud::survival::hud_survival* hud_survival() const { return hud_survival_.get(); }
    game_ui::item::item_group* item_group() const { return item_group_.get(); }
    fever::fever_gauge* fever_gauge() const { return fever_gauge_.get(); }
    game_ui::hud::top::score_ui* score() const { return score_.get(); }
    game_ui::break_tile::btn_break_tile* btn_break_tile() const { return btn_break_tile_.get(); }
    game_ui::item_appear::item_appear_group* item_appear_group() const { return item_appear_group_.get(); }
    game_ui::word::out_of_move* out_of_move() const { return out_of_move_.get(); }
    game_ui::word::chase_fail* chase_fail() const { return chase_fail_.get(); }
    game_ui::combo::combo* combo() const { return combo_.get(); }
    game_ui::combo_big::combo_big* combo_big() const { return combo_big_.get(); }
    game_ui::move_count::move_count_splash* move_count_splash() const { return move_count_splash_.get(); }
    game_ui::move_count::move_count* move_count_big() const { return move_count_big_.get(); }
    game_ui::word::clear_ui* clear_ui() const { return clear_.get(); }
    game_ui::word::max_combo* max_combo() const { return max_combo_.get(); }
    game_ui::count_down::help_count* help() const { return help_.get(); }
    game_ui::danger::danger_list* danger() const { return danger_.get(); }
    game_ui::start_mission::mission* mission() const { return mission_.get(); }
    game_ui::word::survival_lv* survival_lv() const { return survival_lv_.get(); }
    game_ui::word::mission_clear* mission_clear() const { return mission_clear_.get(); }
    game_ui::word::start* start() const { return start_.get(); }
    game_ui::count_down::timestop_count* time_stop() const { return time_stop_.get(); }
    game_ui::word::distance* distance() const { return distance_.get(); }
    game_ui::remain_ui* remain_ui() const { return remain_ui_.get(); }
    fever::fever_text* fever_text() const { return fever_text_.get(); }
    game_ui::word::fail* fail() const { return fail_.get(); }
    game_ui::hud::chase_gauge::chase_gauge* chase_gauge() const { return chase_gauge_.get(); }
    // The top bar's mission targets; none without a top bar.
    game_ui::hud::top::remain_get_item::remain_group* remain_get_item_group() const;

    istage_field* stage_field() const { return stage_field_; }

private:
    void build();

    istage_field* stage_field_;
    rt::subscription added_;

    std::shared_ptr<game_ui::hud::btm::hud_btm> hud_btm_;
    std::shared_ptr<game_ui::hud::top::hud_top> hud_top_;
    std::shared_ptr<game_ui::hud::survival::hud_survival> hud_survival_;
    std::shared_ptr<game_ui::item::item_group> item_group_;
    std::shared_ptr<fever::fever_gauge> fever_gauge_;
    std::shared_ptr<game_ui::hud::top::score_ui> score_;
    std::shared_ptr<game_ui::break_tile::btn_break_tile> btn_break_tile_;
    std::shared_ptr<game_ui::item_appear::item_appear_group> item_appear_group_;
    std::shared_ptr<game_ui::word::out_of_move> out_of_move_;
    std::shared_ptr<game_ui::word::chase_fail> chase_fail_;
    std::shared_ptr<game_ui::combo::combo> combo_;
    std::shared_ptr<game_ui::combo_big::combo_big> combo_big_;
    std::shared_ptr<game_ui::move_count::move_count_splash> move_count_splash_;
    std::shared_ptr<game_ui::move_count::move_count> move_count_big_;
    std::shared_ptr<game_ui::word::clear_ui> clear_;
    std::shared_ptr<game_ui::word::max_combo> max_combo_;
    std::shared_ptr<game_ui::count_down::help_count> help_;
    std::shared_ptr<game_ui::danger::danger_list> danger_;
    std::shared_ptr<game_ui::start_mission::mission> mission_;
    std::shared_ptr<game_ui::word::survival_lv> survival_lv_;
    std::shared_ptr<game_ui::word::mission_clear> mission_clear_;
    std::shared_ptr<game_ui::word::start> start_;
    std::shared_ptr<game_ui::count_down::timestop_count> time_stop_;
    std::shared_ptr<game_ui::word::distance> distance_;
    std::shared_ptr<game_ui::remain_ui> remain_ui_;
    std::shared_ptr<fever::fever_text> fever_text_;
    std::shared_ptr<game_ui::word::fail> fail_;
    std::shared_ptr<game_ui::hud::chase_gauge::chase_gauge> chase_gauge_;
};

}  // namespace stages::game::scene
