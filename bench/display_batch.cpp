// One frame of a busy screen: 2,000 moving images from two atlases in a
// display tree three levels deep, drawn in four runs of 500 images of one
// atlas, traversed, batched and submitted to the recording backend (what
// headless runs and tests use), against a flat loop that computes the same
// transforms and vertices from the same positions, scales and rotations and
// submits them: this shows the tree's own cost (targets: at most 25 ns an
// image, ratio at most 3.0). Both need one draw call per run (4).
//
// No pair on SDL's software rasteriser: both sides of it were nearly all
// rasterising and could not tell the tree's cost.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/display/stage.h"
#include "runtime/display/texture.h"
#include "runtime/render/painter.h"
#include "runtime/render/recording_renderer.h"
#include "runtime/render/texture_source.h"

namespace {

constexpr int WIDTH = 768, HEIGHT = 1024;
constexpr int RUNS = 4, GROUPS_PER_RUN = 10, IMAGES_PER_GROUP = 50;
constexpr int IMAGES = RUNS * GROUPS_PER_RUN * IMAGES_PER_GROUP;
constexpr int PER_RUN = GROUPS_PER_RUN * IMAGES_PER_GROUP;
constexpr int ATLAS = 256, CELL = 16, CELLS_PER_ROW = ATLAS / CELL;
constexpr double SIZE = 24;  // drawn size of an image, px
constexpr double SCALE = SIZE / CELL;

rt::bitmap atlas_pixels(int in_seed) {
    rt::bitmap out(ATLAS, ATLAS);
    for (int y = 0; y < ATLAS; ++y)
        for (int x = 0; x < ATLAS; ++x)
            out.set_pixel(x, y, (std::uint32_t((x * 7 + in_seed) & 0xFF) << 24) | (std::uint32_t((y * 5) & 0xFF) << 16) |
                                    (std::uint32_t((x ^ y) & 0xFF) << 8) | ((x + y) % 3 ? 0xFFu : 0x80u));
    return out;
}

// Where image i rests, the cell of its atlas it shows, and how it moves.
struct placement {
    double x, y;
    int cell;
};

placement place(int in_i) {
    return {double((in_i * 37) % (WIDTH - 40)), double((in_i * 53) % (HEIGHT - 40)), in_i % (CELLS_PER_ROW * CELLS_PER_ROW)};
}

double wobble(long in_frame, int in_i) { return double((in_frame + in_i) % 5); }

rt::rect cell_rect(int in_cell) {
    return {double(in_cell % CELLS_PER_ROW * CELL), double(in_cell / CELLS_PER_ROW * CELL), double(CELL), double(CELL)};
}

// The display tree: four runs of ten groups of fifty images, on either backend.
template <class backend>
struct tree_scene {
    backend out{WIDTH, HEIGHT};
    rt::painter painter{out};
    std::shared_ptr<rt::stage> stage = rt::stage::create(WIDTH, HEIGHT);
    std::vector<std::shared_ptr<rt::image>> images;

    tree_scene() {
        std::shared_ptr<rt::texture> atlas[2] = {rt::texture::from_bitmap(atlas_pixels(0)),
                                                 rt::texture::from_bitmap(atlas_pixels(99))};
        int i = 0;
        for (int r = 0; r < RUNS; ++r) {
            auto run = std::make_shared<rt::container>();
            stage->gpu_root()->add_child(run);
            for (int g = 0; g < GROUPS_PER_RUN; ++g) {
                auto group = std::make_shared<rt::container>();
                run->add_child(group);
                for (int k = 0; k < IMAGES_PER_GROUP; ++k, ++i) {
                    auto img = std::make_shared<rt::image>(rt::texture::sub(atlas[r % 2], cell_rect(place(i).cell)));
                    img->set_scale(SCALE);
                    group->add_child(img);
                    images.push_back(img);
                }
            }
        }
    }
    void frame(long in_frame) {
        for (int n = 0; n < IMAGES; ++n) {
            const placement at = place(n);
            images[n]->set_position(at.x + wobble(in_frame, n), at.y);
        }
        painter.begin_frame(0x000000);
        stage->render_tree(painter);
        painter.end_frame();
    }
};

// What a node's transform is made of, as the tree keeps it.
struct pose {
    double x = 0, y = 0, scale_x = 1, scale_y = 1, rotation = 0;
};

rt::matrix2d matrix_of(const pose& in_p) {
    double cs = 1, sn = 0;
    if (in_p.rotation != 0) {
        const double r = in_p.rotation * M_PI / 180.0;
        cs = std::cos(r);
        sn = std::sin(r);
    }
    return {cs * in_p.scale_x, sn * in_p.scale_x, -sn * in_p.scale_y, cs * in_p.scale_y, in_p.x, in_p.y};
}

// The tree's work without the tree: the same poses in flat arrays, each
// image's transform composed through its run and group, its corners and
// vertices computed and submitted to the recording backend per run.
struct flat_recording_scene {
    rt::recording_renderer out{WIDTH, HEIGHT};
    std::unique_ptr<rt::texture_source> atlas[2] = {std::make_unique<rt::texture_source>(atlas_pixels(0)),
                                                    std::make_unique<rt::texture_source>(atlas_pixels(99))};
    pose root, runs[RUNS], groups[RUNS * GROUPS_PER_RUN], images[IMAGES];
    std::vector<rt::render_vertex> vertices = std::vector<rt::render_vertex>(PER_RUN * 4);
    std::vector<int> indices;

    flat_recording_scene() {
        for (int q = 0; q < PER_RUN; ++q)
            indices.insert(indices.end(), {q * 4, q * 4 + 1, q * 4 + 3, q * 4, q * 4 + 3, q * 4 + 2});
        for (pose& p : images) p.scale_x = p.scale_y = SCALE;
    }
    void frame(long in_frame) {
        for (int n = 0; n < IMAGES; ++n) {
            const placement at = place(n);
            images[n].x = at.x + wobble(in_frame, n);
            images[n].y = at.y;
        }
        out.begin_frame(0x000000);
        const rt::matrix2d to_root = matrix_of(root);
        for (int r = 0; r < RUNS; ++r) {
            const rt::matrix2d to_run = to_root * matrix_of(runs[r]);
            for (int g = 0; g < GROUPS_PER_RUN; ++g) {
                const rt::matrix2d to_group = to_run * matrix_of(groups[r * GROUPS_PER_RUN + g]);
                for (int k = 0; k < IMAGES_PER_GROUP; ++k) {
                    const int q = g * IMAGES_PER_GROUP + k, n = r * PER_RUN + q;
                    const rt::matrix2d m = to_group * matrix_of(images[n]);
                    const rt::rect uv = cell_rect(place(n).cell);
                    const rt::point c[4] = {m.apply(0, 0), m.apply(CELL, 0), m.apply(0, CELL), m.apply(CELL, CELL)};
                    const float u0 = float(uv.x / ATLAS), u1 = float(uv.right() / ATLAS);
                    const float v0 = float(uv.y / ATLAS), v1 = float(uv.bottom() / ATLAS);
                    rt::render_vertex* v = &vertices[q * 4];
                    v[0] = {float(c[0].x), float(c[0].y), 255, 255, 255, 255, u0, v0};
                    v[1] = {float(c[1].x), float(c[1].y), 255, 255, 255, 255, u1, v0};
                    v[2] = {float(c[2].x), float(c[2].y), 255, 255, 255, 255, u0, v1};
                    v[3] = {float(c[3].x), float(c[3].y), 255, 255, 255, 255, u1, v1};
                }
            }
            rt::draw_state state;
            state.texture = atlas[r % 2].get();
            out.draw(state, vertices.data(), int(vertices.size()), indices.data(), int(indices.size()));
        }
        out.end_frame();
    }
};

int tree_recording_calls = 0;

// Frames of one scene, one a benchmark iteration; the draw calls of the last are kept.
template <class scene_type>
void run_frames(benchmark::State& in_state, int* out_draw_calls = nullptr) {
    scene_type scene;
    long frame = 0;
    for (auto _ : in_state) scene.frame(frame++);
    if constexpr (requires { scene.out.draw_calls(); }) {
        if (!out_draw_calls) return;
        *out_draw_calls = scene.out.draw_calls();
        in_state.counters["draw_calls"] = *out_draw_calls;
    }
}

void display_tree_recording(benchmark::State& in_state) {
    run_frames<tree_scene<rt::recording_renderer>>(in_state, &tree_recording_calls);
}
void flat_loop_recording(benchmark::State& in_state) { run_frames<flat_recording_scene>(in_state); }

// Keeps the median real time of each benchmark for the comparison.
class median_reporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> medians_ms;
    void ReportRuns(const std::vector<Run>& in_runs) override {
        for (const Run& r : in_runs)
            if (r.aggregate_name == "median")
                medians_ms[r.run_name.function_name] = r.GetAdjustedRealTime() * 1e3 / benchmark::GetTimeUnitMultiplier(r.time_unit);
        ConsoleReporter::ReportRuns(in_runs);
    }
};

}  // namespace

BENCHMARK(display_tree_recording)->Unit(benchmark::kMicrosecond)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(flat_loop_recording)->Unit(benchmark::kMicrosecond)->Repetitions(15)->ReportAggregatesOnly(true);

int main(int argc, char** argv) {
    // Interleaved repetitions, so a busy machine slows both sides alike.
    std::vector<char*> args(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave);
    int count = int(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    median_reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto& m = reporter.medians_ms;
    const double tree_rec = m["display_tree_recording"], flat_rec = m["flat_loop_recording"];
    if (tree_rec > 0 && flat_rec > 0)
        std::printf("recording backend: display tree %.1f ns an image, flat loop %.1f ns an image, ratio %.3f "
                    "(targets <= 25 ns, <= 3.0); draw calls %d (target %d)\n",
                    tree_rec * 1e6 / IMAGES, flat_rec * 1e6 / IMAGES, tree_rec / flat_rec, tree_recording_calls, RUNS);
    benchmark::Shutdown();
    return 0;
}
