// The headless backend records frames instead of drawing them. What it
// records must be what a drawing backend receives, and a picture asked for
// must be the tree as it is then, as if every frame had been drawn.
#include "runtime/render/recording_renderer.h"

#include <gtest/gtest.h>

#include "busy_tree.h"

namespace {

using render_fixture::busy_tree;
using render_fixture::by_first_use;
using render_fixture::noting_renderer;
using render_fixture::same_pixels;

TEST(recording_renderer, records_the_draw_calls_and_batches_a_drawing_backend_receives) {
    busy_tree tree;
    noting_renderer drawn(64, 48);
    rt::recording_renderer recorded(64, 48);
    tree.draw(drawn);
    tree.draw(recorded);
    EXPECT_EQ(drawn.draw_calls(), recorded.draw_calls());
    EXPECT_EQ(by_first_use(drawn.batches), by_first_use(recorded.batches()));
    EXPECT_GE(recorded.draw_calls(), 6) << "the tree should need several batches";
}

TEST(recording_renderer, a_capture_draws_the_tree_as_it_is_now) {
    busy_tree tree;
    noting_renderer drawn(64, 48);
    tree.draw(drawn);
    rt::recording_renderer recorded(64, 48);
    tree.draw(recorded);
    recorded.begin_capture();
    tree.draw(recorded);
    EXPECT_TRUE(same_pixels(drawn.pixels(), recorded.end_capture()));
    // The frames after a capture are recorded again, not drawn.
    tree.draw(recorded);
    EXPECT_EQ(by_first_use(drawn.batches), by_first_use(recorded.batches()));
}

}  // namespace
