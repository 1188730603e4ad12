/*
 * Sets up what the end-of-stage scenery needs before a test builds it: the screen layout, two
 * atlases in the global registry, and the packs and pictures in the cache. Tests derive from it,
 * put their objects on the phone's stage and move them on with pump, which waits for a condition
 * such as loaded art, or with play, which runs timed animation. The atlases sit in a registry that
 * outlives the test, so they are removed when it ends.
 */
#pragma once
// The end scenery on the stepped headless app: the built "ingame" and
// "outgame" atlases in the registry, and the skeleton packs and pictures of
// the scenery written into the resource cache as the game unpacks them.
#include <gtest/gtest.h>

#include <functional>

#include "logic/enums.h"
#include "logic/table_file_fixture.h"
#include "runtime/display/asset_registry.h"
#include "runtime/skeleton/skeleton_clock.h"
#include "support/app/stepped_app.h"
#include "ui/popups/built_art.h"

namespace stages_test {

class game_end_fixture : public kolu_test::table_file_fixture {
protected:
    // Runs before the members of a derived fixture are made, so scenery built there already finds
    // the layout and its art.
    game_end_fixture() {
        logic::enums::init_layout(768, 1366, 1.0 / 60);
        art_.register_atlas("ingame");
        art_.register_atlas("outgame");
        art_.unpack(dirs_.cache(),
                    {"images/skeleton_anim/game_end/finishline.pack", "images/skeleton_anim/game_end/gift_box.pack",
                     "images/skeleton_anim/game_ui/fail_emotion.pack", "images/skeleton_anim/worldmap/hud/card_icon.pack",
                     "images/skeleton_anim/worldmap/obj/cube.pack", "images/skeleton_anim/worldmap/world4/world4_book.pack",
                     "images/skeleton_anim/worldmap/world5/flowerpot.pack",
                     "images/skeleton_anim/worldmap/world6/flying_flower.pack",
                     "images/skeleton_anim/worldmap/world7/crystal.pack", "images/skeleton_anim/worldmap/world8/paperbox.pack",
                     "images/skeleton_anim/worldmap/world2/soul_light.pack",
                     "images/skeleton_anim/card_shop/card_shop_frog.pack",
                     "images/skeleton_anim/worldmap/obj/worldmap_devu.pack", "images/skeleton_anim/worldmap/world6/flower.pack",
                     "images/skeleton_anim/worldmap/world7/tom.pack", "images/skeleton_anim/worldmap/world7/charlie.pack",
                     "images/skeleton_anim/worldmap/world8/witch.pack", "images/skeleton_anim/worldmap/world5/jack.pack",
                     "images/skeleton_anim/worldmap/world6/richard.pack",
                     "images/skeleton_anim/worldmap/world6/talk_richard_left.pack",
                     "images/skeleton_anim/worldmap/world6/talk_richard_right.pack",
                     "images/field/jack_home/jack_home.xml", "images/field/jack_home/jack_home.png",
                     "images/field/nightmare/nightmare.png"});
    }
    ~game_end_fixture() override {
        rt::asset_registry::main().remove_atlas("ingame");
        rt::asset_registry::main().remove_atlas("outgame");
    }

    // Loop turns, no time passing, until in_done holds.
    bool pump(const std::function<bool()>& in_done) {
        // At most 300 frames, so art that does not arrive gives false instead of a hang. The check
        // after the loop takes in the last frame too. Skeletons stand still meanwhile, as their
        // clock is not moved here.
        for (int turn = 0; turn < 300; ++turn) {
            if (in_done()) return true;
            phone_.frame();
        }
        return in_done();
    }
    // Seconds on the stepped clock, skeletons included.
    void play(double in_seconds) {
        // Adding 0.5 rounds to the nearest frame, since the cast alone would drop one from a
        // product just under a whole number: 0.6 s is 36 frames, 1.1 s is 66.
        for (int frame = 0; frame < static_cast<int>(in_seconds * 60 + 0.5); ++frame) {
            // Skeletons have a clock of their own; it moves first so that the frame sees the new
            // time.
            rt::skeleton_clock::main().advance_sec(1.0 / 60);
            phone_.frame();
        }
    }

    ui_test::built_art art_;
    kolu_test::stepped_app phone_;
};

}  // namespace stages_test
