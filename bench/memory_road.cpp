// The memory a player's first session takes, on the road a player goes: the
// whole program started headless on a first start, taken with real taps
// through the login and the prologue to the world map, from its play marker
// into stage 1, whose lesson is played through to its success form, closed
// back to the map, from the marker into stage 2, the player's first plain run, left
// alone until the chaser ends the run,
// the revival offer given up, the fail form closed, and back on the world
// map. At each point the resident memory (VmRSS) is printed, and at the end
// the peak (VmHWM) over the whole road and the memory on the map after the
// run, each judged against its target.
// Targets: peak at most 110 MB, the map after the run at most 100 MB.
#include <cstdio>
#include <fstream>
#include <string>

#include "program_road.h"
#include "stages/game/result/fail/form_fail_gpu.h"
#include "stages/game/result/revival/chance_abstract.h"
#include "stages/game/scene/chance_scene.h"
#include "stages/game/scene/result_scene.h"

namespace {

constexpr double PEAK_TARGET_MB = 110;
constexpr double MAP_AFTER_TARGET_MB = 100;
// A chaser that is never outrun ends stage 2 well within this.
constexpr int RUN_FRAMES = 60 * 120;
// Frames a screen is given to settle before it is measured.
constexpr int SETTLE_FRAMES = 120;

// A field of /proc/self/status in MB ("VmRSS", "VmHWM"); -1 when missing.
double status_mb(const char* in_field) {
    std::ifstream status("/proc/self/status");
    const std::string key = std::string(in_field) + ":";
    for (std::string line; std::getline(status, line);)
        if (line.rfind(key, 0) == 0) return std::stod(line.substr(key.size())) / 1024.0;
    return -1;
}

void print_point(const char* in_where) {
    std::printf("  %-28s resident %6.1f MB (peak so far %6.1f MB)\n", in_where, status_mb("VmRSS"), status_mb("VmHWM"));
}

const char* judged(double in_value, double in_target) { return in_value <= in_target ? " ok" : " MISSED"; }

using kolu_bench::program_road;

std::shared_ptr<stages::game::result::revival::chance_abstract> revival_offer() {
    auto field = program_road::field();
    auto* layer = field ? field->chance_scene() : nullptr;
    return layer ? layer->revival() : nullptr;
}

stages::game::result::fail::form_fail_gpu* fail_form() {
    auto field = program_road::field();
    auto* layer = field ? field->result_scene() : nullptr;
    return layer ? layer->result_fail() : nullptr;
}

// True when the popup shows, popped in, with its close button up.
template <class T>
bool shown_with_close(const T* in_popup) {
    return in_popup && in_popup->visible() && 0 == in_popup->tween_state() && in_popup->close_button() &&
           in_popup->close_button()->visible();
}

int fail(const char* in_what) {
    std::printf("memory_road: the road stopped at %s\n", in_what);
    return 1;
}

}  // namespace

int main() {
    std::printf("memory_road (a first start, headless):\n");
    program_road road;
    auto& program = road.program();
    program.frames(2);
    print_point("fresh start");
    if (!road.to_world_map()) return fail(road.failure().c_str());
    program.frames(SETTLE_FRAMES);
    print_point("world map");
    if (!road.through_lesson()) return fail(road.failure().c_str());
    program.frames(SETTLE_FRAMES);
    print_point("stage 1 lesson success form");
    if (!road.lesson_to_map()) return fail(road.failure().c_str());
    program.frames(SETTLE_FRAMES);
    print_point("world map after the lesson");
    if (!road.to_play()) return fail(road.failure().c_str());
    print_point("stage 2 in play");
    bool offered = false;
    for (int frame = 0; frame < RUN_FRAMES && !offered; ++frame) {
        road.confirm_tip();
        program.frames(1);
        offered = shown_with_close(revival_offer().get());
    }
    if (!offered) return fail("the revival offer");
    program.frames(SETTLE_FRAMES);
    print_point("revival offer");
    program.tap(*revival_offer()->close_button());
    if (!program.run_until([] { return shown_with_close(fail_form()); }, 1200)) return fail("the fail form");
    program.frames(SETTLE_FRAMES);
    print_point("fail form");
    program.tap(*fail_form()->close_button());
    using stage_enum = common_lib::stage::stage_enum;
    if (!program.run_until([] {
            auto map = program_road::world();
            return stage_enum::ID_WORLD == program_road::screens()->current_stage_id() && map &&
                   map->is_loaded_worldmap() && map->visible() && 0 == map->get_worldmap()->bg_loading_count();
        }))
        return fail("the world map after the run");
    program.frames(SETTLE_FRAMES);
    print_point("world map after the run");
    const double peak = status_mb("VmHWM"), after = status_mb("VmRSS");
    std::printf("  peak %.1f MB (target <= %.0f)%s; world map after the run %.1f MB (target <= %.0f)%s\n", peak,
                PEAK_TARGET_MB, judged(peak, PEAK_TARGET_MB), after, MAP_AFTER_TARGET_MB,
                judged(after, MAP_AFTER_TARGET_MB));
    return 0;
}
