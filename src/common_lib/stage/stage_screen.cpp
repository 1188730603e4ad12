/*
 * The first show() only starts a build; the timer's complete_load() then calls show() again, which
 * finds the state COMPLETE_LOAD and reveals the screen.
 */
#include "common_lib/stage/stage_screen.h"

#include "runtime/core/loop.h"

namespace common_lib::stage {

void stage_screen::show() {
    if (check_loading()) return;
    set_visible(true);
}

void stage_screen::hide() {
    tear_down();
    stage_abstract::hide();
}

void stage_screen::init() {
    content_ = std::make_shared<rt::container>();
    add_child(content_);
    build_done_ = rt::loop::current().call_after_ms(0, [this] { complete_load(); });
}

void stage_screen::tear_down() {
    // A hide during the build drops the build as well.
    build_done_.cancel();
    if (content_) {
        remove_child(content_.get(), true);
        content_.reset();
    }
    // Without this, the next show() would skip the build and reveal a screen without content.
    reset_load();
}

}  // namespace common_lib::stage
