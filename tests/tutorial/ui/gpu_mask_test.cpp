// The touch mask: the four rectangles round a hole, whole numbers only, a
// full-screen blocker for a zero hole, touches on a rectangle raised and
// touches in the hole left to what lies below.
#include "tutorial/ui/gpu_mask.h"

#include <gtest/gtest.h>

#include <memory>

#include "../tutorial_fixture.h"
#include "common_lib/layer/layer_enum.h"
#include "logic/enums.h"
#include "runtime/display/image.h"

namespace {

using tutorial::ui::gpu_mask;

// Compared with exact ==, no tolerance, so a rectangle that kept a fraction of a pixel fails the
// test.
struct box {
    double x, y, width, height;
    bool operator==(const box&) const = default;
};

class gpu_mask_test : public tutorial_test::tutorial_fixture {
public:
    void SetUp() override {
        tutorial_fixture::SetUp();
        // A touchable floor on the screens' layer, to see what gets through.
        floor_ = std::make_shared<rt::image>(
            rt::texture::from_bitmap(rt::bitmap(static_cast<int>(logic::enums::WIDTH), 2000, 0xFFFFFFFF)));
        floor_sub_ = floor_->add_listener(rt::display_events::TOUCH, [this](rt::event& in_event) {
            if (rt::get_touch(in_event, floor_.get(), rt::touch_phase::began)) ++floor_touches_;
        });
        phone_.gpu()->add_obj(common_lib::layer::layer_enum::LAYER_STAGE, floor_);
        mask_ = std::make_shared<gpu_mask>();
        phone_.gpu()->add_obj(common_lib::layer::layer_enum::LAYER_TUTORIAL_MASK, mask_);
        mask_->init();
        // The two counters together tell where a tap ended: on a mask rectangle (mask_touches_) or
        // on the floor below it (floor_touches_).
        touch_sub_ = mask_->add_listener(gpu_mask::EVENT_TOUCH, [this](rt::event&) { ++mask_touches_; });
    }
    void TearDown() override {
        mask_->clear();
        mask_->remove_from_parent();
        floor_->remove_from_parent();
        tutorial_fixture::TearDown();
    }
    box of(gpu_mask::side in_side) {
        const auto& r = mask_->rect(in_side);
        return {r->x(), r->y(), r->width(), r->height()};
    }
    bool shown(gpu_mask::side in_side) { return mask_->rect(in_side)->visible(); }

    std::shared_ptr<rt::image> floor_;
    std::shared_ptr<gpu_mask> mask_;
    rt::subscription floor_sub_;
    rt::subscription touch_sub_;
    int floor_touches_ = 0;
    int mask_touches_ = 0;
};

TEST_F(gpu_mask_test, covers_the_whole_screen_at_a_trace_of_shade_from_the_start) {
    const double w = logic::enums::WIDTH;
    const double h = logic::enums::HEIGHT;
    for (auto side : {gpu_mask::LEFT, gpu_mask::TOP, gpu_mask::RIGHT, gpu_mask::BOTTOM}) {
        // Before any set_info the four rectangles lie on one another, each as large as the screen,
        // yet the tap below must be counted once and not four times.
        EXPECT_EQ(of(side), (box{0, 0, w, h}));
        EXPECT_DOUBLE_EQ(mask_->rect(side)->alpha(), 0.01);
    }
    tap(300, 600);
    EXPECT_EQ(mask_touches_, 1);
    EXPECT_EQ(floor_touches_, 0) << "nothing below takes a touch";
}

TEST_F(gpu_mask_test, leaves_a_hole_whose_contents_take_the_touches) {
    const double w = logic::enums::WIDTH;
    const double h = logic::enums::HEIGHT;
    // Both holes must give the same rectangles. Each number loses its fraction before the edges
    // are added up: 100.7 and 300.5 become 100 and 300, so the right edge is 400, where cutting
    // the sum 401.2 would give 401.
    for (const box hole : {box{100, 200, 300, 50}, box{100.7, 200.9, 300.5, 50.5}}) {
        mask_->set_info(hole.x, hole.y, hole.width, hole.height);
        EXPECT_EQ(of(gpu_mask::TOP), (box{0, 0, w, 200}));
        EXPECT_EQ(of(gpu_mask::LEFT), (box{0, 200, 100, 50}));
        EXPECT_EQ(of(gpu_mask::RIGHT), (box{400, 200, w - 400, 50}));
        EXPECT_EQ(of(gpu_mask::BOTTOM), (box{0, 250, w, h - 250}));
    }
    // (250, 225) lies in the hole, which spans x 100 to 400 and y 200 to 250; (50, 225) lies on
    // the LEFT rectangle.
    tap(250, 225);
    EXPECT_EQ(floor_touches_, 1);
    EXPECT_EQ(mask_touches_, 0);
    tap(50, 225);
    EXPECT_EQ(mask_touches_, 1);
    EXPECT_EQ(floor_touches_, 1);

    // With a zero hole TOP alone covers the screen and the other three are hidden. The tap repeats
    // the point that fell through the hole before.
    mask_->set_info(0, 0, 0, 0);
    EXPECT_TRUE(shown(gpu_mask::TOP));
    EXPECT_FALSE(shown(gpu_mask::LEFT) || shown(gpu_mask::RIGHT) || shown(gpu_mask::BOTTOM));
    EXPECT_EQ(of(gpu_mask::TOP), (box{0, 0, w, h}));
    tap(250, 225);
    EXPECT_EQ(mask_touches_, 2) << "a zero hole takes every touch";

    mask_->reset();
    tap(50, 225);
    EXPECT_EQ(mask_touches_, 2) << "reset rectangles block nothing";
    EXPECT_EQ(floor_touches_, 2);
}

TEST_F(gpu_mask_test, fades_and_a_new_shade_replaces_a_running_fade) {
    // The last three arguments are the shade to reach, the shade to start from and the seconds
    // between: 0 at once, about 0.25 after half of the second.
    mask_->set_info(0, 0, 0, 0, 0.5, 0, 1);
    EXPECT_DOUBLE_EQ(mask_->rect(gpu_mask::TOP)->alpha(), 0);
    phone_.step_ms(500);
    EXPECT_NEAR(mask_->rect(gpu_mask::TOP)->alpha(), 0.25, 0.05);
    mask_->set_info(0, 0, 0, 0, 0.01);
    // Long enough for the first fade to have reached 0.5, had it gone on under the new shade.
    phone_.step_ms(1000);
    EXPECT_DOUBLE_EQ(mask_->rect(gpu_mask::TOP)->alpha(), 0.01) << "the step's own shade holds";
    mask_->set_info(0, 0, 0, 0, 0, 0.5, 1);
    phone_.step_ms(1100);
    EXPECT_DOUBLE_EQ(mask_->rect(gpu_mask::TOP)->alpha(), 0);
    tap(300, 300);
    EXPECT_EQ(mask_touches_, 1) << "a clear rectangle still takes the tap";
}

}  // namespace
