#pragma once
// The test skeleton "walker" written as a pack below a fresh cache
// directory that the game reads as its resource root. Its animations:
// "walk" (first, plays once over 24 frames), "idle" (loops), "blink"
// (plays once); bones "root", "arm", "spark", "top"; parts "parts/red"
// and "parts/green".
#include <string>

#include "conf.h"
#include "runtime/skeleton/skeleton_clock.h"
#include "runtime/skeleton/skeleton_fixture.h"
#include "support/resource_dirs.h"

namespace ui_test {

struct skeleton_files {
    static constexpr const char* FILENAME = "skeleton_anim/test/walker";
    static constexpr const char* ARMATURE = "walker";

    kolu_test::resource_dirs dirs;

    skeleton_files() {
        conf::set_cdnurl(dirs.cache().string() + "/");
        kolu_test::resource_dirs::write(dirs.cache() / "images" / (std::string(FILENAME) + ".pack"),
                                        test_skel::walker_pack(ARMATURE));
    }

    std::string url() const { return conf::cdnurl() + "images/" + FILENAME + ".pack"; }

    // One frame of the authored 24 per second on the skeleton clock.
    static void advance_frames(double in_frames) { rt::skeleton_clock::main().advance_sec(in_frames / 24.0); }
};

}  // namespace ui_test
