/*
 * Tests how a watch reports whether the object behind it still exists. A token hands out watches
 * that turn false when it is renewed, ended or destroyed, and moving the token carries its live
 * watches along. A watch can also follow a shared pointer directly.
 */
#include "runtime/core/liveness.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <utility>

namespace {

TEST(liveness, a_watch_sees_its_object_until_the_token_ends_and_never_after) {
    // The optional lets the test destroy the moved-from token at a chosen moment, to show that its
    // end does not touch the watches that moved away.
    std::optional<rt::liveness> owner(std::in_place);
    const rt::liveness_watch first = owner->watch();
    EXPECT_TRUE(first);

    // Renewing drops the callbacks of earlier work, not the later ones.
    owner->renew();
    const rt::liveness_watch second = owner->watch();
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);

    // Moving the object moves its life: the watches stay with it.
    rt::liveness moved = std::move(*owner);
    EXPECT_TRUE(second);
    EXPECT_FALSE(owner->watch()) << "the moved-from token holds nothing";
    owner.reset();
    EXPECT_TRUE(second);

    moved.end();
    EXPECT_FALSE(second);
    EXPECT_FALSE(moved.watch()) << "an ended token hands out dead watches";
}

TEST(liveness, a_watch_on_a_shared_object_lasts_as_long_as_the_object) {
    auto node = std::make_shared<int>(7);
    // The watch must not keep the object alive, or the reset below would not make it false.
    const rt::liveness_watch watch = node;
    EXPECT_TRUE(watch);
    node.reset();
    EXPECT_FALSE(watch);
    EXPECT_FALSE(rt::liveness_watch()) << "a watch on nothing is always gone";
}

TEST(liveness, an_object_that_goes_takes_its_token_with_it) {
    rt::liveness_watch watch;
    {
        rt::liveness token;
        watch = token.watch();
        EXPECT_TRUE(watch);
    }
    EXPECT_FALSE(watch);
}

}  // namespace
