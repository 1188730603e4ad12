// One frame of the world map while the player flicks through the longest
// map (world 4, five tiles): the scroll's glide, the per-frame culling and
// the tile window with its picture loads, the heroine's and decorations'
// clips, and the traversal of the display tree into the recording
// (headless) renderer, which batches and counts draw calls but rasterises
// nothing. The whole screen runs: the real world screen on a headless
// phone with the shipped tables and the built art. Printed beside the
// time: the most draw calls of a frame and the distinct textures in view.
// Targets: at most 1 ms a frame, at most 40 draw calls.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <initializer_list>
#include <cstdio>
#include <string>
#include <set>

#include "common_lib/stage/stage_manager.h"
#include "conf.h"
#include "logic/enums.h"
#include "logic/game/game_manager.h"
#include "logic/game/save_data.h"
#include "logic/lang/lang_manager.h"
#include "logic/world/info/world_info_manager.h"
#include "runtime/display/display_object.h"
#include "runtime/io/file_roots.h"
#include "runtime/render/recording_renderer.h"
#include "runtime/text/fonts.h"
#include "stages/world/stage_world.h"
#include "stages/world/worldmap/map/map_abstract.h"
#include "stages/world/worldmap/util/util_scroll.h"
#include "stages/world/worldmap/worldmap.h"
#include "support/app/game_screens.h"
#include "support/game_settings.h"
#include "support/resource_dirs.h"
#include "support/world_art.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/tween/tween_button_manager.h"

namespace {

using common_lib::stage::stage_enum;
using stages::world::worldmap::worldmap;

struct scene {
    kolu_test::resource_dirs dirs;
    kolu_test::game_settings settings;
    kolu_test::game_screens phone;
    rt::subscription frame_clock;
    worldmap* map = nullptr;
    const stages::world::worldmap::map::map_abstract* longest = nullptr;
    bool upward = true;

    static bool fail(const std::string& in_why) {
        std::fprintf(stderr, "worldmap_scroll: %s\n", in_why.c_str());
        return false;
    }

    bool build() {
        rt::file_roots::current().set_application_dir(KOLU_APP_DIR);
        if (const std::string problem = kolu_test::unpack_world_art(dirs.cache()); !problem.empty()) return fail(problem);
        conf::set_cdnurl(dirs.cache().string() + "/");
        logic::game::save_data::getInstance().load();
        logic::lang::lang_manager::getInstance().set_lang(0);
        rt::fonts::current().register_pack_file(std::filesystem::path(KOLU_APP_DIR) / "font/nanum.pack");
        ui::popup::gpu::popup_manager::install_hooks();
        logic::game::game_manager::getInstance().set_gpu_root(kolu_test::game_screens::gpu());
        frame_clock = kolu_test::game_screens::gpu()->add_listener(rt::display_events::ENTER_FRAME, [](rt::event&) {
            const double dt = logic::game::game_manager::getInstance().update_fps();
            if (0 != dt) ui::tween::tween_button_manager::getInstance().update(dt);
        });
        phone.add_screens();
        // The tables load once a process, as at start-up; later repetitions
        // find them loaded.
        static const bool tables_loaded = kolu_test::load_world_tables(dirs.cache(), kolu_test::shipped_world_tables());
        if (!tables_loaded) return fail("the world tables do not load");
        logic::world::info::world_info_manager::getInstance().reset(false);
        auto screens = common_lib::stage::stage_manager::getInstance();
        screens->change_stage(stage_enum::ID_WORLD);
        auto world = std::dynamic_pointer_cast<stages::world::stage_world>(screens->get_stage(stage_enum::ID_WORLD));
        for (int i = 0; i < 600 && !(world->visible() && world->get_worldmap()); ++i) phone.frame();
        map = world->get_worldmap();
        if (!map) return fail("the world screen did not show");
        longest = map->get_map_using_world_level(4);
        map->set_y(-(longest->bottom_y() - logic::enums::HEIGHT));
        map->force_culling();
        for (int i = 0; i < 120; ++i) phone.frame();
        return true;
    }

    // A new flick once the last one has come to rest, back and forth over
    // the longest map.
    void keep_flicking() {
        auto* scroll = map->util_scroll();
        if (0 != scroll->velocity()) return;
        const double top = -map->y();
        if (top < longest->top_y() + 400) upward = false;
        if (top > longest->bottom_y() - logic::enums::HEIGHT - 400) upward = true;
        const double step = upward ? 20 : -20;
        scroll->press(500);
        for (int i = 1; i <= 8; ++i) {
            rt::loop::current().time().advance(10);
            scroll->step(500 + step * i);
        }
        scroll->release(500 + step * 8);
    }
};

void worldmap_scroll(benchmark::State& in_state) {
    scene frame_scene;
    if (!frame_scene.build()) {
        in_state.SkipWithError("the world screen could not be built (is the art built?)");
        return;
    }
    int most_calls = 0;
    std::set<std::uint64_t> textures;
    auto& recording = dynamic_cast<rt::recording_renderer&>(frame_scene.phone.app().app().backend());
    for (auto _ : in_state) {
        frame_scene.phone.frame();
        in_state.PauseTiming();
        most_calls = std::max(most_calls, frame_scene.phone.app().app().draw_calls());
        for (const auto& batch : recording.batches()) textures.insert(batch.texture_id);
        frame_scene.keep_flicking();
        in_state.ResumeTiming();
    }
    in_state.counters["draw_calls"] = static_cast<double>(most_calls);
    in_state.counters["textures"] = static_cast<double>(textures.size());
    common_lib::stage::stage_manager::getInstance()->change_stage(stage_enum::ID_IDLE);
    frame_scene.phone.frame();
}

BENCHMARK(worldmap_scroll)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
