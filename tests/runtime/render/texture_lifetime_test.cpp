// Textures uploaded into a renderer are released by their source; either
// may be destroyed first. The sanitizers catch a texture freed twice or a
// release calling into a cache that has gone; SDL itself notes a texture
// destroyed after its renderer as an error, which is checked here.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "render_fixture.h"
#include "runtime/render/headless_renderer.h"
#include "runtime/render/painter.h"

namespace {

using render_fixture::box;
using render_fixture::solid;

// Pictures of one colour are drawn as fills and never uploaded: these draw
// textures of two colours, red or green or blue above a white row.
std::unique_ptr<rt::texture_source> two_rows(std::uint32_t in_top_rgba) {
    rt::bitmap pixels(2, 2, 0xFFFFFFFF);
    pixels.set_pixel(0, 0, in_top_rgba);
    pixels.set_pixel(1, 0, in_top_rgba);
    return std::make_unique<rt::texture_source>(pixels);
}

void draw_once(rt::headless_renderer& in_out, rt::texture_source& in_source, bool in_filtered = false) {
    rt::painter p(in_out);
    p.begin_frame();
    if (in_filtered) p.push_color_matrix(rt::color_matrix::grey());
    p.draw_quad(box(&in_source, 0, 0, 4, 4));
    p.end_frame();
}

TEST(texture_lifetime, a_source_destroyed_before_the_renderer_frees_its_texture_once) {
    auto out = std::make_unique<rt::headless_renderer>(4, 4);
    auto source = two_rows(0xFF0000FF);
    draw_once(*out, *source);
    ASSERT_TRUE(source->handle_for(out->id()));
    source.reset();
    auto other = two_rows(0x00FF00FF);  // the renderer goes on working
    draw_once(*out, *other);
    EXPECT_EQ(out->pixels().pixel(1, 1), 0x00FF00FFu);
    out.reset();
}

TEST(texture_lifetime, a_source_outliving_its_renderers_releases_nothing_into_them) {
    auto source = two_rows(0xFF0000FF);
    {
        rt::headless_renderer first(4, 4);
        rt::headless_renderer second(4, 4);
        draw_once(first, *source);
        draw_once(second, *source);
        EXPECT_NE(source->handle_for(first.id()), nullptr);
        EXPECT_NE(source->handle_for(second.id()), nullptr);
    }
    SDL_ClearError();
    source->replace(two_rows(0x0000FFFF)->pixels());  // releases both stale handles
    EXPECT_STREQ(SDL_GetError(), "") << "a texture was released into a destroyed renderer";
    rt::headless_renderer later(4, 4);
    draw_once(later, *source);
    EXPECT_EQ(later.pixels().pixel(1, 1), 0x0000FFFFu);
    source.reset();
}

TEST(texture_lifetime, filtered_copies_survive_either_order_of_painter_renderer_and_source) {
    auto source = solid(2, 2, 0xFF0000FF);
    {
        rt::headless_renderer out(4, 4);
        draw_once(out, *source, true);  // the painter (and its copies) goes first
        EXPECT_EQ(out.pixels().pixel(1, 1), 0x393939FFu);
    }
    auto out = std::make_unique<rt::headless_renderer>(4, 4);
    auto p = std::make_unique<rt::painter>(*out);
    p->begin_frame();
    p->push_color_matrix(rt::color_matrix::grey());
    p->draw_quad(box(source.get(), 0, 0, 4, 4));
    p->end_frame();
    source.reset();  // the source before the painter that holds its copy
    p->begin_frame();
    p->end_frame();
    out.reset();  // the renderer before the painter, whose copies hold its textures
    p.reset();
}

}  // namespace
