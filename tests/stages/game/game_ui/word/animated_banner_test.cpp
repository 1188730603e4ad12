/*
 * Takes the max combo and clear banners from a show before their clip is loaded to the moment they
 * hide themselves, then saves a picture of one over a busy board. Each test puts a banner on the
 * stage and settles the loads before it counts on the clip. The clips run on the shared skeleton
 * clock, which the tests advance by hand.
 */
#include "stages/game/game_ui/word/animated_banner.h"

#include <gtest/gtest.h>

#include "conf.h"
#include "runtime/skeleton/skeleton_clock.h"
#include "stages/game/game_ui/hud_stand.h"
#include "support/resource_dirs.h"

namespace {

namespace word = stages::game::game_ui::word;

// The two banners with their packs unpacked as the game unpacks them.
class animated_banner_test : public hud_test::hud_stand {
protected:
    animated_banner_test() {
        art_.unpack(dirs_.cache(),
                    {"images/skeleton_anim/game_ui/max_combo.pack", "images/skeleton_anim/game_ui/clear.pack"});
        // The download address becomes the cache folder that art_ has just filled, so the banners
        // find their packs on disk.
        conf::set_cdnurl(dirs_.cache().string() + "/");
    }

    kolu_test::resource_dirs dirs_;
};

TEST_F(animated_banner_test, a_banner_plays_its_animation_once_and_hides_when_it_completes) {
    auto max_combo = std::make_shared<word::max_combo>();
    auto clear = std::make_shared<word::clear_ui>();
    max_combo->show();
    EXPECT_TRUE(max_combo->visible()) << "before its file it only plays the voice";
    EXPECT_FALSE(max_combo->is_playing());
    max_combo->hide();
    for (const std::shared_ptr<word::animated_banner>& banner :
         {std::static_pointer_cast<word::animated_banner>(max_combo), std::static_pointer_cast<word::animated_banner>(clear)}) {
        phone_.stage().add_child(banner);
        kolu_test::resource_dirs::settle();
        ASSERT_TRUE(banner->is_loaded());
        EXPECT_FALSE(banner->is_playing()) << "its clip arrives stopped";
        banner->show();
        EXPECT_TRUE(banner->visible());
        EXPECT_TRUE(banner->is_playing());
        rt::skeleton_clock::main().advance_sec(0.5);
        banner->show();
        EXPECT_TRUE(banner->is_playing()) << "a show while it plays does not restart it";
        // 0.5 s before the second show and 1.2 s after it make 1.7 s, past the end of either clip.
        rt::skeleton_clock::main().advance_sec(1.2);
        EXPECT_FALSE(banner->visible());
    }
    clear->show();
    clear->hide();
    EXPECT_FALSE(clear->is_playing()) << "hiding the clear banner stops its animation";
    max_combo->show();
    max_combo->set_visible(false);
    EXPECT_FALSE(max_combo->visible());
    // The first clear has something to release and says so with true; a repeat finds nothing and
    // returns false.
    EXPECT_TRUE(max_combo->clear());
    EXPECT_FALSE(max_combo->clear()) << "already released";
}

TEST_F(animated_banner_test, the_banners_read_over_a_busy_board) {
    lay_busy_board();
    auto banner = std::make_shared<word::max_combo>();
    phone_.stage().add_child(banner);
    kolu_test::resource_dirs::settle();
    banner->show();
    rt::skeleton_clock::main().advance_sec(0.6);
    phone_.frame();
    shoot("max_combo_banner.png");
}

}  // namespace
