#pragma once
// A headless phone with the game's design space taken from its size, both
// layer trees on the stage (the GPU layers under the GPU root, the classic
// ones under the classic root), and, on request, the screens on GPU layer 0
// as the start-up puts them. Header-only: the tests that use it link the game.
#include <memory>

#include "common_lib/layer/gpu/layer_manager.h"
#include "common_lib/layer/layer_manager.h"
#include "common_lib/stage/stage_manager.h"
#include "common_lib/stage/stage_screen.h"
#include "logic/enums.h"
#include "main.h"
#include "support/app/stepped_app.h"

namespace kolu_test {

class game_screens {
public:
    explicit game_screens(int in_width_px = 1080, int in_height_px = 1920) : app_(in_width_px, in_height_px) {
        logic::enums::init_layout(in_width_px, in_height_px, 1.0 / 60);
        gpu()->init_layer();
        classic()->init_layer();
        app_.stage().gpu_root()->add_child(gpu());
        app_.stage().classic_root()->add_child(classic());
    }

    // Puts the screen manager on GPU layer 0, which makes the seven screens
    // (the game's own classes, as the program gives them).
    const std::shared_ptr<common_lib::stage::stage_manager>& add_screens() {
        main::install_screens();
        gpu()->add_obj(common_lib::layer::layer_enum::LAYER_STAGE, screens());
        return screens();
    }

    // The same, with a plain screen in place of the game screen: for the
    // tests of the screen manager and the overlays, which need a screen
    // that builds in a turn and shows.
    const std::shared_ptr<common_lib::stage::stage_manager>& add_screens_with_plain_field() {
        main::install_screens();
        screens()->add_screen(common_lib::stage::stage_enum::ID_FIELD,
                              [] { return std::make_shared<common_lib::stage::stage_screen>(); });
        gpu()->add_obj(common_lib::layer::layer_enum::LAYER_STAGE, screens());
        return screens();
    }

    static const std::shared_ptr<common_lib::layer::gpu::layer_manager>& gpu() {
        return common_lib::layer::gpu::layer_manager::getInstance();
    }
    static const std::shared_ptr<common_lib::layer::layer_manager>& classic() {
        return common_lib::layer::layer_manager::getInstance();
    }
    static const std::shared_ptr<common_lib::stage::stage_manager>& screens() {
        return common_lib::stage::stage_manager::getInstance();
    }

    stepped_app& app() { return app_; }
    void frame() { app_.frame(); }
    void step_ms(double in_ms) { app_.step_ms(in_ms); }

private:
    stepped_app app_;
};

}  // namespace kolu_test
