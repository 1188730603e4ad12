#pragma once
// The run's one intro: chooses, makes, loads, moves and destroys it, and
// tells the game screen when it has loaded.
#include <cstdint>
#include <memory>

#include "loading/loading_hold.h"
#include "runtime/anim/delayed_call.h"
#include "runtime/display/container.h"
#include "runtime/events/event_dispatcher.h"

namespace stages::game {
class istage_field;
}

namespace stages::game::intro {

class intro_abstract;

class intro_list : public rt::container {
public:
    // The pause between an intro's content and its report.
    static constexpr double REPORT_DELAY_SECONDS = 0.2;

    explicit intro_list(istage_field* in_owner);
    ~intro_list() override;

    // True when the intro asked for is here and loaded; false when refused
    // or when a new one has just been started.
    bool set_type(std::int32_t in_world_level, bool in_survival);
    bool complete_load();
    bool move(double in_distance);
    bool is_stop();
    bool reset();
    void show();
    void hide();
    bool clear_intro();
    bool clear();
    double total_y() const;

    intro_abstract* current_intro() const { return current_intro_.get(); }
    bool is_loading() const { return is_loading_; }

private:
    void make_intro(std::int32_t in_world_level, bool in_survival);

    istage_field* owner_;
    std::shared_ptr<intro_abstract> current_intro_;
    bool is_loading_ = false;
    loading::loading_hold circle_;
    rt::delayed_call_handle report_call_;
    rt::subscription added_listener_;
};

}  // namespace stages::game::intro
