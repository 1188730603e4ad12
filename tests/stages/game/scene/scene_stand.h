#pragma once
// What the tests of the game screen's layers share: the HUD widgets' stand
// (the "ingame" atlas, the texts, a phone on the stepped clock, the stand-in
// game screen) with the design space of a 768 x 1366 phone and the "outgame"
// atlas of the pop-ups, and the HUD layer made with that screen.
#include <memory>

#include "logic/enums.h"
#include "runtime/display/asset_registry.h"
#include "stages/game/game_ui/hud_stand.h"
#include "stages/game/scene/ui_scene.h"

namespace scene_test {

class scene_stand : public hud_test::hud_stand {
protected:
    scene_stand() {
        logic::enums::init_layout(768, 1366, 1.0 / 60);
        art_.register_atlas("outgame");
    }
    ~scene_stand() override {
        hud_->clear();
        rt::asset_registry::main().remove_atlas("outgame");
    }

    // Puts the HUD layer on the display, which builds its widgets, and
    // lends the screen its score box as the game screen does.
    void build_hud() {
        phone_.stage().add_child(hud_);
        stage_.hud_layer = hud_.get();
        stage_.score_box = hud_->score();
        stage_.remain_group = hud_->remain_get_item_group();
        stage_.dangers = hud_->danger();
    }

    std::shared_ptr<stages::game::scene::ui_scene> hud_ = std::make_shared<stages::game::scene::ui_scene>(stage_);
};

}  // namespace scene_test
