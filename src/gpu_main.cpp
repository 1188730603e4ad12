/*
 * Starts the game in steps, each set off by the event of the one before. Reaching the stage
 * attaches the layers and starts the fonts, the end of font loading initialises the game manager,
 * and from then on each frame drives skeletons and buttons. The first two listeners are dropped as
 * they fire, so neither step repeats.
 */
#include "gpu_main.h"

#include "common_lib/font/font_manager.h"
#include "common_lib/layer/gpu/layer_manager.h"
#include "logic/game/game_manager.h"
#include "runtime/core/loop.h"
#include "runtime/skeleton/skeleton_clock.h"
#include "ui/tween/tween_button_manager.h"

gpu_main::gpu_main(guard) {}

std::shared_ptr<gpu_main> gpu_main::create() {
    auto root = std::make_shared<gpu_main>(guard{});
    // A shared pointer captured in the root's own listener would form a cycle and keep the root
    // alive.
    std::weak_ptr<gpu_main> weak = root;
    root->added_listener_ = root->add_listener(rt::display_events::ADDED_TO_STAGE, [weak](rt::event&) {
        if (auto self = weak.lock()) self->on_added_to_stage();
    });
    return root;
}

void gpu_main::on_added_to_stage() {
    added_listener_.reset();
    add_child(common_lib::layer::gpu::layer_manager::getInstance());
    logic::game::game_manager::getInstance().set_gpu_root(self<rt::container>());
    // The fonts may report within init, so the listener comes first.
    common_lib::font::font_manager& fonts = common_lib::font::font_manager::getInstance();
    font_listener_ = fonts.add_listener(common_lib::font::font_manager::EVENT_COMPLETE_LOAD,
                                        [this](rt::event&) { on_font_complete_load(); });
    fonts.init();
}

void gpu_main::on_font_complete_load() {
    font_listener_.reset();
    logic::game::game_manager::getInstance().init();
    // Set before frames are handled, so the first advance covers only the time since this point.
    skeleton_advanced_ms_ = rt::loop::current().time().now_ms();
    frame_listener_ = add_listener(rt::display_events::ENTER_FRAME, [this](rt::event&) { on_enter_frame(); });
}

void gpu_main::on_enter_frame() {
    const double dt = logic::game::game_manager::getInstance().update_fps();
    // Two frames within one millisecond: nothing has moved.
    if (dt == 0) return;
    const double now_ms = rt::loop::current().time().now_ms();
    rt::skeleton_clock::main().advance_sec((now_ms - skeleton_advanced_ms_) / 1000.0);
    // Left untouched on a skipped frame, so its time joins the next advance: from 1000 to 1016 ms
    // gives 0.016 s.
    skeleton_advanced_ms_ = now_ms;
    ui::tween::tween_button_manager::getInstance().update(dt);
}
