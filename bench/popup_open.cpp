// Opening a heavy popup over world 1's map as the player opens it: the
// whole program started headless on a first start and taken with real taps
// to the world map, then each popup of the table below shown through the
// popup manager as its openers show it, closed, and shown again. For each
// open: the CPU of the loop's thread summed from the show to the build's
// end (the show call and every frame until the popup is built and shown),
// with the most of one frame beside it, and, once it has popped in, the
// draw calls of the popup's own subtree (one frame drawn with everything
// else of the tree hidden). The first open reads and decodes the popup's
// atlas cold, as a player's first open does, and is judged against one
// frame (16 ms) whatever the popup; the later opens find its sheet kept (a
// 2048-high sheet is not kept: those read it again, off the loop) and are
// judged against the popup's own targets. KOLU_BENCH_BATCHES set
// prints the popup's draw calls with the pieces that make them.
// A later heavy popup joins by a row of POPUPS. The survival lobby and its
// start information are opened over the survival stage instead, as its
// ready state opens them: the program enters survival mode and the lobby's
// cold open is the ready state's own, timed from the frame it joins its
// layer in to the slide's start; each later open builds the lobby anew (the
// game stage removes it whenever the ready state ends). The start
// information is then shown as the lobby's ready shows it. Last, the way
// back: the lobby opened, its ready tapped (the lobby hides, its sheet set
// aside, and the start information shows), then the back key on the start
// information, timed from the key to the lobby shown again with its sheet
// read back (read and decoded off the loop from the start information's
// close on), against one frame.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include "draw_call_owners.h"
#include "frame_samples.h"
#include "popup_shows.h"
#include "support/app/program_road.h"
#include "runtime/display/container.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_manager.h"
#include "common_lib/stage/stage_enum.h"
#include "logic/stage_data/local_data.h"
#include "logic/survival/survival_manager.h"
#include "logic/world/world_manager.h"
#include "runtime/app/app.h"
#include "support/app/common_notice.h"
#include "ui/popups/survival_ready/survival_ready.h"

namespace {

using ui::popup::gpu::popup_enums;
using ui::popup::gpu::popup_manager;

struct popup_row {
    const char* name;
    unsigned kind;
    rt::payload argument;
    double cpu_target_ms;
    int calls_target;
    // Frames from shown to popped in: the dress room's stat panel and the
    // heroine's bubble pop in only after its 0.8 s drop.
    int settle_frames = 40;
};

const popup_row POPUPS[] = {
    {"shop (hearts)", popup_enums::POPUP_SHOP, rt::payload(0u), 8, 30},
    {"card shop", popup_enums::POPUP_CARD_SHOP,
     rt::payload(rt::payload_record{{"pick_card_index", std::int64_t{-1}}, {"pick_type", std::int64_t{-1}}}), 16, 60},
    {"card workshop", popup_enums::POPUP_CARD_REINFORCE,
     rt::payload(rt::payload_record{{"tab_index", std::int64_t{0}}, {"card_index", std::int64_t{-1}}}), 8, 30},
    {"dress room", popup_enums::POPUP_DRESS_ROOM, rt::payload(), 8, 30, 90},
    {"message box", popup_enums::POPUP_MESSAGE, rt::payload(), 8, 30},
    {"achievements", popup_enums::POPUP_ACHIEVEMENT, rt::payload(), 8, 30},
    {"roulette", popup_enums::POPUP_TICKET_SHOP, rt::payload(), 8, 30},
    {"world-map ranking", popup_enums::POPUP_RANKING_WORLDMAP, rt::payload(), 8, 30},
};

// Its slide down takes 0.8 s.
const popup_row LOBBY = {"survival lobby", popup_enums::POPUP_SURVIVAL_READY, rt::payload(), 8, 30, 60};

// One frame of the loop at 60 frames a second.
constexpr double COLD_TARGET_MS = 16;
constexpr int WARM_OPENS = 10;
// The survival stage is listed with the first world.
constexpr std::uint32_t SURVIVAL_WORLD_STAGE_LEVEL = 1;

struct open_figures {
    double cpu_ms = -1;
    double most_frame_ms = -1;
    int own_calls = -1;
};

const char* judged(bool in_met) { return in_met ? " ok" : " MISSED"; }

using kolu_bench::popup_on_layer;

// The draw calls of one frame that draws the popup's subtree alone.
int own_draw_calls(rt::app& io_app, const std::shared_ptr<ui::popup::gpu::popup>& in_popup) {
    std::vector<rt::display_object*> hidden;
    for (rt::display_object* node = in_popup.get(); node && node->parent(); node = node->parent()) {
        auto* holder = node->parent();
        for (int i = 0; i < holder->num_children(); ++i) {
            rt::display_object* sibling = holder->child_at(i).get();
            if (sibling == node || !sibling->visible()) continue;
            sibling->set_visible(false);
            hidden.push_back(sibling);
        }
    }
    io_app.frame();
    const int calls = io_app.draw_calls();
    if (kolu_bench::batches_asked()) kolu_bench::print_batches(io_app, "the popup alone");
    for (rt::display_object* node : hidden) node->set_visible(true);
    return calls;
}

bool open_once(kolu_test::program_road& io_road, const popup_row& in_row, open_figures& out_figures) {
    auto& popups = popup_manager::getInstance();
    rt::app& app = io_road.app();
    const double start = kolu_bench::clock_us(CLOCK_THREAD_CPUTIME_ID);
    if (!popups.show(in_row.kind, in_row.argument)) return false;
    double cpu = kolu_bench::clock_us(CLOCK_THREAD_CPUTIME_ID) - start;
    double most = cpu;
    std::shared_ptr<ui::popup::gpu::popup> shown;
    for (int frame = 0; frame < 600; ++frame) {
        shown = popup_on_layer(in_row.kind);
        if (shown && shown->is_built() && shown->visible()) break;
        const double frame_cpu = kolu_bench::timed_frame(app).cpu_us;
        cpu += frame_cpu;
        most = std::max(most, frame_cpu);
        shown.reset();
    }
    if (!shown) return false;
    io_road.program().frames(in_row.settle_frames);  // popped in
    out_figures.cpu_ms = cpu / 1000;
    out_figures.most_frame_ms = most / 1000;
    out_figures.own_calls = own_draw_calls(app, shown);
    shown.reset();
    return kolu_bench::close_popup(io_road.program(), in_row.kind);
}

// "name, cold atlas: CPU … (target …), most in one frame …"; false when missed.
bool print_cold(const char* in_name, const open_figures& in_cold) {
    const bool met = in_cold.cpu_ms <= COLD_TARGET_MS;
    std::printf("  %s, cold atlas: CPU %.2f ms (target <= %.0f)%s, most in one frame %.2f ms; own draw calls %d\n",
                in_name, in_cold.cpu_ms, COLD_TARGET_MS, judged(met), in_cold.most_frame_ms, in_cold.own_calls);
    return met;
}

// Prints one row's cold open (unless the screen's own open was it, printed
// already) and its warm opens; false when it failed or missed a target.
bool measure(kolu_test::program_road& io_road, const popup_row& in_row, bool in_cold_done = false) {
    bool met = true;
    if (!in_cold_done) {
        open_figures cold;
        if (!open_once(io_road, in_row, cold)) {
            std::printf("  %s: did not open and close\n", in_row.name);
            return false;
        }
        met = print_cold(in_row.name, cold);
    }
    std::vector<double> cpu;
    int most_calls = 0;
    for (int open = 0; open < WARM_OPENS; ++open) {
        open_figures warm;
        if (!open_once(io_road, in_row, warm)) break;
        cpu.push_back(warm.cpu_ms);
        most_calls = std::max(most_calls, warm.own_calls);
    }
    if (cpu.empty()) {
        std::printf("  %s: did not open again\n", in_row.name);
        return false;
    }
    std::sort(cpu.begin(), cpu.end());
    const double median = cpu[cpu.size() / 2];
    const double most = cpu.back();
    const bool cpu_met = most <= in_row.cpu_target_ms, calls_met = most_calls <= in_row.calls_target;
    std::printf("  %s, cached atlas: %zu opens; CPU median %.2f ms, most %.2f ms (target <= %.0f)%s; own draw "
                "calls most %d (target <= %d)%s\n",
                in_row.name, cpu.size(), median, most, in_row.cpu_target_ms, judged(cpu_met), most_calls,
                in_row.calls_target, judged(calls_met));
    return met && cpu_met && calls_met;
}

// Into survival mode from the map; the ready state's own open of the lobby
// (its atlas read cold) is timed from the frame the lobby joins its layer
// in, let finish and closed. False when the lobby did not come and go.
bool enter_survival(kolu_test::program_road& io_road, open_figures& out_cold) {
    using common_lib::stage::stage_enum;
    if (!logic::survival::survival_manager::getInstance().check_enter()) return false;
    auto& program = io_road.program();
    const auto lobby_built = [] { return kolu_bench::popup_built(popup_enums::POPUP_SURVIVAL_READY); };
    double cpu = 0, most = 0;
    bool joined = false;
    for (int frame = 0; frame < 60 * 30 && !lobby_built(); ++frame) {
        const double frame_cpu = kolu_bench::timed_frame(program.app()).cpu_us;
        joined = joined || (stage_enum::ID_FIELD == kolu_test::whole_program::screens()->current_stage_id() &&
                            nullptr != popup_on_layer(popup_enums::POPUP_SURVIVAL_READY));
        if (!joined) continue;
        cpu += frame_cpu;
        most = std::max(most, frame_cpu);
    }
    if (!lobby_built()) return false;
    program.frames(LOBBY.settle_frames);
    out_cold.cpu_ms = cpu / 1000;
    out_cold.most_frame_ms = most / 1000;
    out_cold.own_calls = own_draw_calls(program.app(), popup_on_layer(popup_enums::POPUP_SURVIVAL_READY));
    return kolu_bench::close_popup(program, LOBBY.kind);
}

// The survival start information as the lobby's ready shows it: the first
// world and the survival stage.
popup_row survival_start_info() {
    const auto* world =
        logic::world::world_manager::getInstance().get_world_data_using_stage_level(SURVIVAL_WORLD_STAGE_LEVEL);
    rt::payload where(rt::payload_record{
        {"world_index", std::int64_t{world ? world->index() : -1}},
        {"stage_index", std::int64_t{logic::stage_data::local_data::getInstance().survival_mode_index()}}});
    return {"survival start info", popup_enums::POPUP_SURVIVAL_START_INFO, std::move(where), 8, 30};
}

// The lobby's way back from its start information; false when it did not
// come back or missed one frame.
bool measure_way_back(kolu_test::program_road& io_road) {
    auto& program = io_road.program();
    auto& popups = popup_manager::getInstance();
    const char* name = "survival lobby, back from its start information";
    const auto lobby = [] {
        return std::dynamic_pointer_cast<ui::popups::survival_ready::survival_ready>(
            popup_on_layer(popup_enums::POPUP_SURVIVAL_READY));
    };
    if (!popups.show(LOBBY.kind, LOBBY.argument) ||
        !program.run_until([&] { return kolu_bench::popup_built(LOBBY.kind) && lobby()->ready_button(); }, 600)) {
        std::printf("  %s: the lobby did not open\n", name);
        return false;
    }
    program.frames(LOBBY.settle_frames);
    // Messages left waiting by the popups opened before (a first visit's
    // word) are read first, and the lobby's help closed, as a player would.
    while (!kolu_test::confirm_common_notice(program, 30).empty()) {
    }
    if (popup_on_layer(popup_enums::POPUP_HELP) && !kolu_bench::close_popup(program, popup_enums::POPUP_HELP)) {
        std::printf("  %s: the lobby's help did not close\n", name);
        return false;
    }
    program.tap(*lobby()->ready_button()->btn());
    if (!program.run_until([] { return kolu_bench::popup_built(popup_enums::POPUP_SURVIVAL_START_INFO); }, 600)) {
        std::printf("  %s: the start information did not show\n", name);
        return false;
    }
    program.frames(60);
    const double start = kolu_bench::clock_us(CLOCK_THREAD_CPUTIME_ID);
    program.app().key_down(rt::app::BACK_KEY_CODE);
    double cpu = kolu_bench::clock_us(CLOCK_THREAD_CPUTIME_ID) - start, most = cpu;
    for (int frame = 0; frame < 600 && !kolu_bench::popup_built(LOBBY.kind); ++frame) {
        const double frame_cpu = kolu_bench::timed_frame(program.app()).cpu_us;
        cpu += frame_cpu;
        most = std::max(most, frame_cpu);
    }
    if (!kolu_bench::popup_built(LOBBY.kind)) {
        std::printf("  %s: the lobby did not come back\n", name);
        return false;
    }
    const bool met = most / 1000 <= COLD_TARGET_MS;
    std::printf("  %s: CPU %.2f ms, most in one frame %.2f ms (target <= %.0f)%s\n", name, cpu / 1000, most / 1000,
                COLD_TARGET_MS, judged(met));
    return met;
}

}  // namespace

int main() {
    kolu_test::program_road road;
    if (!road.to_world_map()) {
        std::printf("popup_open: %s\n", road.failure().c_str());
        return 1;
    }
    // The heroine's walk and the marker's entrance are over.
    road.program().frames(120);
    std::printf("popup_open (over world 1 of a first start, %d x %d px):\n", road.app().width_px(),
                road.app().height_px());
    int failures = 0;
    for (const popup_row& row : POPUPS)
        if (!measure(road, row)) ++failures;
    open_figures lobby_cold;
    if (!enter_survival(road, lobby_cold)) {
        std::printf("  %s: survival mode did not open and close it\n", LOBBY.name);
        return 1;
    }
    std::printf("  over the survival stage (the lobby's first open is its ready state's own):\n");
    if (!print_cold(LOBBY.name, lobby_cold)) ++failures;
    if (!measure(road, LOBBY, true)) ++failures;
    if (!measure(road, survival_start_info())) ++failures;
    if (!measure_way_back(road)) ++failures;
    return 0 == failures ? 0 : 1;
}
