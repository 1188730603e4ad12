#pragma once
// A display tree with everything that splits batches, and a drawing backend
// that notes its draw calls as the recording backend records them: shared
// by the tests that compare recorded frames with drawn ones.
#include <algorithm>
#include <memory>
#include <ostream>
#include <vector>

#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/display/stage.h"
#include "runtime/display/texture.h"
#include "runtime/render/headless_renderer.h"
#include "runtime/render/painter.h"
#include "runtime/render/recording_renderer.h"
#include "runtime/render/texture_source.h"
#include "render_fixture.h"

namespace render_fixture {

// A backend that draws and notes every draw call as the recording one does.
class noting_renderer : public rt::headless_renderer {
public:
    using headless_renderer::headless_renderer;
    std::vector<rt::recording_renderer::batch> batches;
    void begin_frame(std::uint32_t in_clear_rgb) override {
        batches.clear();
        headless_renderer::begin_frame(in_clear_rgb);
    }
    void draw(const rt::draw_state& in_state, const rt::render_vertex* in_vertices, int in_vertex_count,
              const int* in_indices, int in_index_count) override {
        const int before = draw_calls();
        headless_renderer::draw(in_state, in_vertices, in_vertex_count, in_indices, in_index_count);
        if (draw_calls() == before) return;
        batches.push_back({in_state.texture ? in_state.texture->id() : 0, in_state.blend, in_state.smooth,
                           rt::scissor_of(in_state.clip), in_vertex_count, in_index_count});
    }
};

inline rt::bitmap checker(int in_w, int in_h, std::uint32_t in_a, std::uint32_t in_b) {
    rt::bitmap out(in_w, in_h);
    for (int y = 0; y < in_h; ++y)
        for (int x = 0; x < in_w; ++x) out.set_pixel(x, y, (x + y) % 2 ? in_a : in_b);
    return out;
}

// A tree with what splits batches: two sheets, a clip, a filter, a fill, an
// opaque backdrop, a faded picture, pictures off the output and cut by it.
struct busy_tree {
    std::shared_ptr<rt::stage> stage = rt::stage::create(64, 48);
    std::shared_ptr<rt::texture> sheet_a = rt::texture::from_bitmap(checker(16, 16, 0xFF0000FF, 0x00FF0080));
    std::shared_ptr<rt::texture> sheet_b = rt::texture::from_bitmap(checker(8, 8, 0x0000FFFF, 0xFFFFFF40));
    std::shared_ptr<rt::texture> backdrop = rt::texture::from_bitmap(checker(64, 48, 0x204060FF, 0x406080FF));
    std::shared_ptr<rt::texture> white = rt::texture::from_bitmap(rt::bitmap(1, 1, 0xFFFFFFFF));

    busy_tree() {
        auto& root = stage->gpu_root();
        add(root, backdrop, 0, 0);
        auto faded = add(root, backdrop, 0, 0);
        faded->set_alpha(0.5);
        for (int i = 0; i < 6; ++i) add(root, i % 3 ? sheet_a : sheet_b, i * 9.5, 3);
        add(root, sheet_a, -8, 30);   // cut by the output's left edge
        add(root, sheet_a, 100, 10);  // wholly off the output
        auto fill = add(root, white, 2, 40);
        fill->set_width(30);
        fill->set_height(4);
        fill->set_color(0x80FF80);
        auto list = std::make_shared<rt::container>();
        list->set_clip_rect(rt::rect{4, 20, 30, 12});
        root->add_child(list);
        add(list, sheet_b, 0, 18);
        add(list, sheet_b, 20, 26);
        auto grey = add(root, sheet_a, 40, 28);
        grey->set_filter(std::make_shared<rt::color_matrix_filter>(rt::color_matrix::grey()));
        auto turned = add(root, sheet_b, 50, 20);
        turned->set_rotation(30);
    }
    static std::shared_ptr<rt::image> add(const std::shared_ptr<rt::container>& in_parent,
                                          const std::shared_ptr<rt::texture>& in_texture, double in_x, double in_y) {
        auto img = std::make_shared<rt::image>(in_texture);
        img->set_position(in_x, in_y);
        in_parent->add_child(img);
        return img;
    }
    template <class backend>
    void draw(backend& in_out) {
        rt::painter p(in_out);
        p.begin_frame(0x000000);
        stage->render_tree(p);
        p.end_frame();
    }
};

// The batches with their textures named by order of first use, so frames
// drawn by two painters (each with its own filtered copies) compare.
inline std::vector<rt::recording_renderer::batch> by_first_use(std::vector<rt::recording_renderer::batch> in_batches) {
    std::vector<std::uint64_t> seen;
    for (auto& b : in_batches) {
        if (b.texture_id == 0) continue;
        auto at = std::find(seen.begin(), seen.end(), b.texture_id);
        if (at == seen.end()) at = seen.insert(seen.end(), b.texture_id);
        b.texture_id = static_cast<std::uint64_t>(at - seen.begin()) + 1;
    }
    return in_batches;
}

}  // namespace render_fixture

namespace rt {
// Readable failures.
inline void PrintTo(const recording_renderer::batch& in_b, std::ostream* out) {
    *out << "{texture " << in_b.texture_id << (in_b.blend ? " blend" : " opaque") << " quads " << in_b.vertex_count / 4;
    if (in_b.clip) *out << " clip " << in_b.clip->x << "," << in_b.clip->y << " " << in_b.clip->w << "x" << in_b.clip->h;
    *out << "}";
}
}  // namespace rt
