#pragma once
// The base of every screen. A screen builds its content on its first show
// and again after each hide: its show() asks check_loading() first, which
// starts the build once and makes every show during the build wait; the
// build ends with complete_load(), which hides the loading overlays of the
// screen change and shows the screen. A screen holds its content only while
// it is shown; reset_load() marks it gone so the next show builds again.
#include "runtime/display/container.h"

namespace common_lib::stage {

class stage_abstract : public rt::container {
public:
    static constexpr int NOT_LOADED = 0;
    static constexpr int LOADING = 1;
    static constexpr int COMPLETE_LOAD = 2;

    // Does nothing in the base: each screen shows itself its own way.
    virtual void show() {}
    virtual void hide() { set_visible(false); }

    int loading_state() const { return loading_state_; }

protected:
    // Builds the screen's content; builds nothing in the base.
    virtual void init() {}
    // True when the caller's show must stop here: the build has just been
    // started, or is still under way.
    bool check_loading();
    void complete_load();
    void reset_load() { loading_state_ = NOT_LOADED; }

private:
    int loading_state_ = NOT_LOADED;
};

}  // namespace common_lib::stage
