// A score label redrawn as its number changes: one text field whose text
// changes 100 times, each time laid out, shrunk to fit, rasterised and drawn
// through the headless backend.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "runtime/display/stage.h"
#include "runtime/render/headless_renderer.h"
#include "runtime/render/painter.h"
#include "runtime/text/fonts.h"
#include "runtime/text/text_field.h"

namespace {

constexpr int REDRAWS = 100;

void text_render(benchmark::State& in_state) {
    if (!rt::fonts::current().register_file(rt::fonts::NANUM_GOTHIC,
                                            "/usr/share/fonts/truetype/nanum/NanumGothic.ttf")) {
        in_state.SkipWithError("NanumGothic is not installed");
        return;
    }
    rt::headless_renderer renderer(400, 200);
    rt::painter painter(renderer);
    auto stage = rt::stage::create(400, 200);
    auto field = std::make_shared<rt::text_field>(300, 60, "", "nanumgothic", 32, 0xFFC000);
    stage->gpu_root()->add_child(field);
    int n = 0;
    for (auto _ : in_state) {
        for (int i = 0; i < REDRAWS; ++i) {
            field->set_text("점수 " + std::to_string(++n * 37));
            painter.begin_frame(0);
            stage->render_tree(painter);
            painter.end_frame();
        }
    }
    benchmark::DoNotOptimize(field->render_count());
    in_state.SetItemsProcessed(in_state.iterations() * REDRAWS);
}

BENCHMARK(text_render)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
