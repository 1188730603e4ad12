#pragma once
// The one holder of the seven screens, a container on GPU layer 0. Each
// screen's folder gives its id a maker when the program starts (add_screen);
// the manager makes the screens when it is first put on the display (an id
// without a maker gets a plain stage_screen) and switches between them by
// id: the current screen hides, then the new one shows, in one call. It also keeps the loading overlays that cover a change of screen:
// the leaving screen asks for them and the screen that is entered lets them
// go when its build completes, so no other waiter's hide can lift them.
#include <functional>
#include <map>
#include <memory>

#include "common_lib/stage/stage_abstract.h"
#include "common_lib/stage/stage_enum.h"
#include "loading/loading_hold.h"
#include "runtime/events/event_dispatcher.h"

namespace common_lib::stage {

class stage_manager : public rt::container {
    struct guard {};

public:
    explicit stage_manager(guard);

    using maker_fn = std::function<std::shared_ptr<stage_abstract>()>;

    static const std::shared_ptr<stage_manager>& getInstance();

    // Gives a screen id its class; false for an id outside the seven, a
    // null maker, or once the screens are made.
    bool add_screen(stage_id in_id, maker_fn in_maker);

    // False for an id without a screen and for the current screen.
    bool change_stage(stage_id in_id);
    // Make the current screen visible or invisible, nothing else; false
    // when no screen is current.
    bool show_current_stage();
    bool hide_current_stage();
    std::shared_ptr<stage_abstract> get_stage(stage_id in_id) const;

    const std::shared_ptr<stage_abstract>& current_stage() const { return current_stage_; }
    stage_id current_stage_id() const { return current_stage_id_; }
    stage_id prev_stage_id() const { return prev_stage_id_; }

    // The loading circle and tips screen of a screen change.
    void hold_loading_circle(bool in_force = false);
    void hold_loading_tuto();
    void release_loading_holds();

private:
    void make_screens();

    std::map<stage_id, maker_fn> makers_;
    std::map<stage_id, std::shared_ptr<stage_abstract>> screens_;
    std::shared_ptr<stage_abstract> current_stage_;
    stage_id current_stage_id_ = stage_enum::ID_NONE;
    stage_id prev_stage_id_ = stage_enum::ID_NONE;
    loading::loading_hold circle_hold_;
    loading::loading_hold tuto_hold_;
    rt::subscription on_added_;
};

}  // namespace common_lib::stage
