#include "common_lib/event_listener/gpu/event_listener.h"

#include <gtest/gtest.h>

#include "runtime/display/image.h"

namespace {

using common_lib::event_listener::gpu::event_listener;
using common_lib::event_listener::gpu::listener_callback;

struct event_listener_test : ::testing::Test {
    event_listener& registry = event_listener::getInstance();
    std::shared_ptr<rt::event_dispatcher> tile = std::make_shared<rt::event_dispatcher>();
    int touches = 0;
    listener_callback on_touch = std::make_shared<const rt::listener_fn>([this](rt::event&) { ++touches; });

    void touch(rt::event_dispatcher& in_object) { in_object.dispatch_event("touch"); }
};

TEST_F(event_listener_test, the_same_triple_registers_one_listener_and_one_removal_removes_it) {
    EXPECT_TRUE(registry.add_event_listener(tile, "touch", on_touch));
    EXPECT_FALSE(registry.add_event_listener(tile, "touch", on_touch));
    touch(*tile);
    EXPECT_EQ(touches, 1);

    EXPECT_TRUE(registry.has_event_listener(tile, "touch", on_touch));
    EXPECT_TRUE(registry.remove_event_listener(tile, "touch", on_touch));
    EXPECT_FALSE(registry.remove_event_listener(tile, "touch", on_touch));
    EXPECT_FALSE(registry.has_event_listener(tile, "touch", on_touch));
    touch(*tile);
    EXPECT_EQ(touches, 1);
}

TEST_F(event_listener_test, another_name_object_or_callback_is_another_registration) {
    auto other_tile = std::make_shared<rt::event_dispatcher>();
    auto same_code = std::make_shared<const rt::listener_fn>(*on_touch);
    EXPECT_TRUE(registry.add_event_listener(tile, "touch", on_touch));
    EXPECT_TRUE(registry.add_event_listener(tile, "other", on_touch));
    EXPECT_TRUE(registry.add_event_listener(other_tile, "touch", on_touch));
    EXPECT_TRUE(registry.add_event_listener(tile, "touch", same_code));
    touch(*tile);
    EXPECT_EQ(touches, 2);
    // Removing one leaves the others on.
    EXPECT_TRUE(registry.remove_event_listener(tile, "touch", same_code));
    touch(*tile);
    touch(*other_tile);
    EXPECT_EQ(touches, 4);
    registry.remove_event_listener(tile, "touch", on_touch);
    registry.remove_event_listener(tile, "other", on_touch);
    registry.remove_event_listener(other_tile, "touch", on_touch);
}

TEST_F(event_listener_test, no_object_is_refused_and_a_listener_not_added_here_is_left_alone) {
    EXPECT_FALSE(registry.add_event_listener(nullptr, "touch", on_touch));
    EXPECT_FALSE(registry.remove_event_listener(nullptr, "touch", on_touch));
    EXPECT_FALSE(registry.has_event_listener(nullptr, "touch", on_touch));

    auto own = tile->add_listener("touch", [this](rt::event&) { touches += 10; });
    EXPECT_FALSE(registry.remove_event_listener(tile, "touch", on_touch));
    touch(*tile);
    EXPECT_EQ(touches, 10);
}

TEST_F(event_listener_test, an_object_that_is_gone_is_never_mistaken_for_a_new_one) {
    auto image = std::make_shared<rt::image>();
    EXPECT_TRUE(registry.add_event_listener(image, "touch", on_touch));
    image.reset();
    auto next = std::make_shared<rt::image>();
    EXPECT_FALSE(registry.has_event_listener(next, "touch", on_touch));
    EXPECT_TRUE(registry.add_event_listener(next, "touch", on_touch));
    touch(*next);
    EXPECT_EQ(touches, 1);
    EXPECT_TRUE(registry.remove_event_listener(next, "touch", on_touch));
}

}  // namespace
