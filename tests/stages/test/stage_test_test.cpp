/*
 * Opens the test screen in a phone without the whole program and counts the images that arrive on
 * it. The first test expects the pictures of both atlases, the second takes one atlas description
 * away and expects only the other's column.
 */
#include <gtest/gtest.h>

#include "common_lib/stage/stage_enum.h"
#include "runtime/display/image.h"
#include "runtime/io/file_roots.h"
#include "support/app/game_screens.h"
#include "support/game_settings.h"
#include "support/resource_dirs.h"

namespace {

using common_lib::stage::stage_enum;

// Counts direct children only; an image nested in a further container is not found.
int pictures(const rt::container& in_screen) {
    int count = 0;
    for (int i = 0; i < in_screen.num_children(); ++i)
        if (std::dynamic_pointer_cast<rt::image>(in_screen.child_at(i))) ++count;
    return count;
}

// The pictures standing in the column at in_x.
int pictures_at(const rt::container& in_screen, double in_x) {
    // The exact comparison of x works because the columns stand at whole numbers such as 300 and
    // 500.
    int count = 0;
    for (int i = 0; i < in_screen.num_children(); ++i)
        if (std::dynamic_pointer_cast<rt::image>(in_screen.child_at(i)) && in_screen.child_at(i)->x() == in_x) ++count;
    return count;
}

TEST(stage_test, shows_the_pictures_of_both_test_atlases_in_their_columns) {
    kolu_test::game_settings shipped;
    rt::file_roots::current().set_application_dir(KOLU_APP_DIR);
    kolu_test::game_screens phone;
    auto screens = phone.add_screens();
    ASSERT_TRUE(screens->change_stage(stage_enum::ID_TEST));
    auto screen = screens->get_stage(stage_enum::ID_TEST);
    EXPECT_TRUE(screen->visible());
    // Pictures arrive over several frames. The loop ends at the sixth, or after 120 frames so that
    // a failure cannot hang.
    for (int i = 0; i < 120 && pictures(*screen) < 6; ++i) phone.frame();
    EXPECT_EQ(6, pictures(*screen));
}

TEST(stage_test, a_missing_first_atlas_still_shows_the_second) {
    kolu_test::resource_dirs dirs;
    kolu_test::game_settings shipped;
    // Must precede the change of stage, which starts the loading.
    dirs.mirror_application(KOLU_APP_DIR, {"images/test/test.xml"});
    kolu_test::game_screens phone;
    auto screens = phone.add_screens();
    ASSERT_TRUE(screens->change_stage(stage_enum::ID_TEST));
    auto screen = screens->get_stage(stage_enum::ID_TEST);
    for (int i = 0; i < 120 && pictures_at(*screen, 500) < 3; ++i) phone.frame();
    EXPECT_EQ(3, pictures_at(*screen, 500)) << "the second sheet's column";
    EXPECT_EQ(0, pictures_at(*screen, 300)) << "the first sheet's column";
}

}  // namespace
