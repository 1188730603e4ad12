// The chasers wandering over the real world map: zone after zone, never
// the same one twice and never zone 0 first, each glide ending inside its
// zone's bounds, and a touch on the figure sending it off at once.
#include "stages/world/worldmap/map/deco/chaser.h"

#include <gtest/gtest.h>

#include "common_lib/layer/gpu/layer_manager.h"
#include "logic/enums.h"
#include "runtime/core/loop.h"
#include "stages/world/worldmap/map/deco/deco.h"
#include "stages/world/worldmap/map/map_abstract.h"
#include "stages/world/worldmap/map/map_clips_fixture.h"

namespace world_test {
namespace {

using logic::enums;
using stages::world::worldmap::map::deco::chaser;

struct zone_bounds {
    double x_from, x_to, y_from, y_to;
};

// The band of each zone in the chaser's layer, for a figure of w × h.
zone_bounds bounds_of(unsigned in_zone, double in_w, double in_h) {
    const zone_bounds zones[chaser::LOCATION_MAX] = {{0, enums::WIDTH * 0.5, -1024, 0},
                                                     {enums::WIDTH * 0.5, enums::WIDTH - in_w, -1024, 0},
                                                     {0, enums::WIDTH * 0.5, 0, 1024 - in_h},
                                                     {enums::WIDTH * 0.5, enums::WIDTH - in_w, 0, 1024 - in_h}};
    return zones[in_zone];
}

struct chaser_test : map_clips_fixture {
    void SetUp() override {
        map_clips_fixture::SetUp();
        open();
    }
    static chaser* first_chaser() { return map()->get_map_using_world_level(1)->chaser(); }
    // One frame as long as a whole glide: the glide ends at its target.
    void frame_of_a_glide() {
        rt::loop::current().time().advance(chaser::MOVE_SEC * 1000);
        frames(1);
    }
    // Ends the running glide, checks where it ended and lets the next one begin.
    void glide_to_its_end(chaser& in_chaser) {
        const unsigned zone = in_chaser.current_location();
        frame_of_a_glide();
        const zone_bounds box = bounds_of(zone, in_chaser.figure()->width(), in_chaser.figure()->height());
        EXPECT_GE(in_chaser.x(), box.x_from) << "zone " << zone;
        EXPECT_LE(in_chaser.x(), box.x_to) << "zone " << zone;
        EXPECT_GE(in_chaser.y(), box.y_from) << "zone " << zone;
        EXPECT_LE(in_chaser.y(), box.y_to) << "zone " << zone;
        frames(1);
        EXPECT_TRUE(in_chaser.is_moving()) << "the next glide follows at once";
        EXPECT_NE(in_chaser.current_location(), zone) << "never the same zone twice in a row";
    }
};

TEST_F(chaser_test, every_map_s_first_glide_goes_elsewhere_than_zone_zero) {
    int chasers = 0;
    for (const auto& each : map()->map_vec()) {
        if (!each->chaser()) continue;
        ++chasers;
        EXPECT_NE(each->chaser()->current_location(), chaser::LOCATION_LEFT_TOP) << "world " << each->world_level();
    }
    EXPECT_EQ(chasers, 8);
    EXPECT_TRUE(first_chaser()->is_moving()) << "the chaser of the world in view wanders";
}

TEST_F(chaser_test, glide_after_glide_ends_inside_its_zone_and_changes_zone) {
    chaser* wanderer = first_chaser();
    ASSERT_TRUE(frames_until([wanderer] { return wanderer->figure()->is_loaded(); }));
    for (int glide = 0; glide < 40 && !HasFailure(); ++glide) glide_to_its_end(*wanderer);
}

TEST_F(chaser_test, a_touch_on_the_figure_starts_a_new_glide_from_where_it_stands_and_shows_the_message) {
    chaser* wanderer = first_chaser();
    ASSERT_TRUE(frames_until([wanderer] { return wanderer->figure()->is_loaded(); }));
    ASSERT_TRUE(frames_until([] { return common_lib::layer::gpu::layer_manager::getInstance()->lower_touchable(); }));
    // A glide that ended low on the first map, where the view can hold it
    // without leaving that map.
    for (int glide = 0; glide < 40 && wanderer->current_location() < chaser::LOCATION_LEFT_BTM; ++glide)
        glide_to_its_end(*wanderer);
    ASSERT_GE(wanderer->current_location(), chaser::LOCATION_LEFT_BTM);
    frame_of_a_glide();
    frames(1);
    // The figure in the middle of the screen's free band, between the side
    // icons and the bottom row.
    const rt::rect in_map = wanderer->figure()->bounds_in(map());
    map()->set_y(680 - (in_map.y + in_map.height / 2));
    frames(1);
    const unsigned before = wanderer->current_location();
    const double x = wanderer->x();
    const double y = wanderer->y();
    EXPECT_FALSE(wanderer->message()->visible());
    const rt::rect on_screen = wanderer->figure()->bounds_in(nullptr);
    phone_.app().tap_px(on_screen.x + on_screen.width / 2, on_screen.y + on_screen.height / 2);
    EXPECT_NE(wanderer->current_location(), before) << "a new zone at once";
    EXPECT_TRUE(wanderer->message()->visible());
    EXPECT_NEAR(wanderer->x(), x, 5) << "from where it stands";
    EXPECT_NEAR(wanderer->y(), y, 5);
    phone_.step_ms(chaser::MOVE_SEC * 1000 - 500);
    EXPECT_TRUE(wanderer->is_moving()) << "an 8 s glide";
}

}  // namespace
}  // namespace world_test
