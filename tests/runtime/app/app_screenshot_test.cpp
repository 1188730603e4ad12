// A headless app records its frames; its screenshot must equal the frame a
// drawing backend would have shown after the same steps.
#include <gtest/gtest.h>

#include "runtime/render/busy_tree.h"
#include "support/app/stepped_app.h"

namespace {

using render_fixture::busy_tree;
using render_fixture::noting_renderer;

TEST(app_screenshot, equals_the_last_frame_drawn_every_frame) {
    kolu_test::stepped_app app(64, 48);
    busy_tree tree;
    auto& moving = tree.stage->gpu_root();
    app.stage().gpu_root()->add_child(moving);
    for (int i = 0; i < 10; ++i) {
        moving->set_x(i * 0.7);
        app.frame();
    }
    const rt::bitmap shot = app.screenshot();

    noting_renderer drawn(64, 48);
    rt::painter p(drawn);
    p.begin_frame(0x000000);
    app.stage().render_tree(p);
    p.end_frame();
    EXPECT_TRUE(render_fixture::same_pixels(drawn.pixels(), shot));
    EXPECT_EQ(drawn.draw_calls(), app.app().draw_calls()) << "the last recorded frame made the same draw calls";
}

}  // namespace
