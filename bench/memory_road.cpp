// The memory a player's first session takes, on the road a player goes: the
// whole program started headless on a first start, taken with real taps
// through the login and the prologue to the world map, from its play marker
// into stage 1, whose lesson is played through to its success form, closed
// back to the map, from the marker into stage 2, the player's first plain run, left
// alone until the chaser ends the run,
// the revival offer given up, the fail form closed, and back on the world
// map; then through the meta-game's screens, each opened as its opener
// opens it and closed again: the shop, the card shop with a card drawn by
// the normal odds revealed in it and turned over, the card workshop, the dress room, the message box,
// the achievements and the roulette; then survival mode: its lobby, ready
// to its start information, start to a survival run left alone until the
// chaser ends it, its revival offer given up, its result form, top back to
// the lobby and its close back on the world map. At each point the
// resident memory (VmRSS) is printed, and at the end the peak (VmHWM) over
// the whole road and the memory on the map, after the run and at the
// road's end, each judged against its target.
// Targets: peak at most 110 MB, the map after the run and at the end at
// most 100 MB; every frame of the road, the loading screens' too, within
// 8 ms of the loop's CPU (session_frames.h).
#include <cstdio>
#include <fstream>
#include <string>

#include "popup_shows.h"
#include "session_frames.h"
#include "support/app/common_notice.h"
#include "support/app/program_road.h"
#include "logic/card/card_enum.h"
#include "logic/card/card_manager.h"
#include "logic/survival/survival_manager.h"
#include "stages/game/result/survival/form_survival.h"
#include "stages/game/scene/result_scene.h"
#include "ui/card_shop/card_shop.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/card_pick/card_pick.h"
#include "ui/popups/survival_ready/survival_ready.h"
#include "ui/popups/survival_start_info/survival_start_info.h"
#include "ui/util/gpu/text_button.h"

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
    std::printf("  %-36s resident %6.1f MB (peak so far %6.1f MB)\n", in_where, status_mb("VmRSS"), status_mb("VmHWM"));
}

const char* judged(double in_value, double in_target) { return in_value <= in_target ? " ok" : " MISSED"; }

using kolu_test::program_road;

int fail(const char* in_what) {
    const auto top = ui::popup::gpu::popup_manager::getInstance().top_open_popup();
    std::printf("memory_road: the road stopped at %s (the popup on top: %u)\n", in_what, top ? top->kind() : 0u);
    return 1;
}

using ui::popup::gpu::popup_enums;
using kolu_bench::popup_built;

// A meta-game screen opened over the map as its opener opens it.
struct screen_row {
    const char* name;
    unsigned kind;
    rt::payload argument;
};

const screen_row META_SCREENS[] = {
    {"shop", popup_enums::POPUP_SHOP, rt::payload(0u)},
    {"card workshop", popup_enums::POPUP_CARD_REINFORCE,
     rt::payload(rt::payload_record{{"tab_index", std::int64_t{0}}, {"card_index", std::int64_t{-1}}})},
    {"dress room", popup_enums::POPUP_DRESS_ROOM, rt::payload()},
    {"message box", popup_enums::POPUP_MESSAGE, rt::payload()},
    {"achievements", popup_enums::POPUP_ACHIEVEMENT, rt::payload()},
    {"roulette", popup_enums::POPUP_TICKET_SHOP, rt::payload()},
};

// Shown, settled, measured and closed; false when it did not come or go.
bool visit(kolu_test::whole_program& io_program, kolu_bench::session_frames& io_frames, const screen_row& in_row) {
    io_frames.set_road_part(in_row.name);
    if (!ui::popup::gpu::popup_manager::getInstance().show(in_row.kind, in_row.argument)) return false;
    if (!io_program.run_until([&] { return popup_built(in_row.kind); }, 600)) return false;
    io_program.frames(SETTLE_FRAMES);
    print_point(in_row.name);
    // A first visit's message that came with it (the roulette's) is read first.
    kolu_test::confirm_common_notice(io_program, 1);
    return kolu_bench::close_popup(io_program, in_row.kind);
}

template <class T>
std::shared_ptr<T> shown(unsigned in_kind) {
    return std::dynamic_pointer_cast<T>(popup_built(in_kind) ? kolu_bench::popup_on_layer(in_kind) : nullptr);
}

// The card shop as the map's card icon opens it, a card drawn by the normal
// odds revealed in it and turned over, then both closed.
// Null when it went through, else where it stopped.
const char* card_shop_with_a_draw(kolu_test::whole_program& io_program, kolu_bench::session_frames& io_frames) {
    using ui::card_shop::card_shop;
    io_frames.set_road_part("card shop");
    const rt::payload none(rt::payload_record{{"pick_card_index", std::int64_t{-1}}, {"pick_type", std::int64_t{-1}}});
    if (!ui::popup::gpu::popup_manager::getInstance().show(popup_enums::POPUP_CARD_SHOP, none)) return "the card shop";
    std::shared_ptr<card_shop> shop;
    if (!io_program.run_until([&] {
            shop = shown<card_shop>(popup_enums::POPUP_CARD_SHOP);
            return shop && shop->card_layer()->visible();
        }))
        return "the card shop";
    io_program.frames(SETTLE_FRAMES);
    print_point("card shop");
    // A first start's gold buys no pick: the card comes as a drawn card
    // from the server comes (a gift's, a package's), by the normal odds,
    // into the open shop.
    io_frames.set_road_part("card shop, a card drawn");
    auto& cards = logic::card::card_manager::getInstance();
    if (!cards.pick_from_server(cards.calc_pick_normal_index(), logic::card::card_enum::PICK_TYPE_NORMAL))
        return "the drawn card";
    std::shared_ptr<ui::popups::card_pick::card_pick> pick;
    if (!io_program.run_until([&] {
            pick = shown<ui::popups::card_pick::card_pick>(popup_enums::POPUP_CARD_PICK);
            return pick && pick->is_result_shown();
        }))
        return "the drawn card";
    io_program.frames(SETTLE_FRAMES);
    print_point("card shop, a card drawn");
    pick.reset();
    shop.reset();
    if (!kolu_bench::close_popup(io_program, popup_enums::POPUP_CARD_PICK)) return "the drawn card's close";
    return kolu_bench::close_popup(io_program, popup_enums::POPUP_CARD_SHOP) ? nullptr : "the card shop's close";
}

stages::game::result::survival::form_survival* survival_form() {
    auto field = program_road::field();
    auto* layer = field ? field->result_scene() : nullptr;
    return layer ? layer->result_survival() : nullptr;
}

// Survival mode from the map and back: the lobby, its ready, the start
// information's start, the run until the chaser ends it, its revival
// offer given up, the result form, its top back to the lobby and the
// lobby's close. Null when it went through, else where it stopped.
const char* survival_road(program_road& io_road, kolu_bench::session_frames& io_frames) {
    using ui::popups::survival_ready::survival_ready;
    using ui::popups::survival_start_info::survival_start_info;
    using stage_enum = common_lib::stage::stage_enum;
    auto& program = io_road.program();
    io_frames.set_road_part("survival lobby");
    if (!logic::survival::survival_manager::getInstance().check_enter()) return "survival mode's entry";
    std::shared_ptr<survival_ready> lobby;
    const auto lobby_ready = [&] {
        lobby = shown<survival_ready>(popup_enums::POPUP_SURVIVAL_READY);
        return stage_enum::ID_FIELD == program_road::screens()->current_stage_id() && lobby &&
               0 == lobby->tween_state() && lobby->ready_button()->btn()->enabled();
    };
    if (!program.run_until(lobby_ready, 60 * 30)) return "the survival lobby";
    program.frames(SETTLE_FRAMES);
    print_point("survival lobby");
    io_frames.set_road_part("survival start info");
    program.tap(*lobby->ready_button()->btn());
    lobby.reset();
    std::shared_ptr<survival_start_info> info;
    const auto info_ready = [&] {
        io_road.confirm_tip();
        info = shown<survival_start_info>(popup_enums::POPUP_SURVIVAL_START_INFO);
        return info && info->start_button()->enabled() && 0 == info->tween_state();
    };
    if (!program.run_until(info_ready, 600)) return "the survival start information";
    program.frames(SETTLE_FRAMES);
    print_point("survival start info");
    // A first-time tip may come over it: read, and start tapped again.
    io_frames.set_road_part("survival run");
    int frames = 0;
    if (!program.run_until(
            [&] {
                if (0 == frames++ % 120 && info_ready()) program.tap(*info->start_button()->button());
                io_road.confirm_tip();
                return program_road::in_play();
            },
            60 * 60))
        return "the survival run in play";
    info.reset();
    print_point("survival run in play");
    bool ended = false;
    for (int frame = 0; frame < RUN_FRAMES && !ended; ++frame) {
        io_road.confirm_tip();
        program.frames(1);
        auto offer = program_road::revival_offer();
        if (program_road::shown_with_close(offer.get())) {
            program.frames(SETTLE_FRAMES);
            print_point("survival revival offer");
            program.tap(*offer->close_button());
        }
        auto* form = survival_form();
        ended = form && form->visible();
    }
    if (!ended) return "the survival result form";
    if (!program.run_until([] { return survival_form()->top_button() && survival_form()->top_button()->visible() &&
                                       survival_form()->top_button()->btn()->enabled(); },
                           60 * 30))
        return "the survival result's buttons";
    program.frames(SETTLE_FRAMES);
    print_point("survival result form");
    io_frames.set_road_part("survival result to the lobby");
    program.tap(*survival_form()->top_button()->btn());
    if (!program.run_until(lobby_ready, 60 * 30)) return "the lobby after the survival run";
    program.frames(SETTLE_FRAMES);
    print_point("survival lobby after the run");
    io_frames.set_road_part("survival lobby to the world map");
    program.tap(*lobby->close_button());
    lobby.reset();
    if (!program.run_until(program_road::map_back, 60 * 30))
        return "the world map after survival";
    return nullptr;
}

}  // namespace

int main() {
    std::printf("memory_road (a first start, headless):\n");
    program_road road;
    auto& program = road.program();
    kolu_bench::session_frames frames(program);
    frames.set_road_part("first start to the world map");
    program.frames(2);
    print_point("fresh start");
    if (!road.to_world_map()) return fail(road.failure().c_str());
    program.frames(SETTLE_FRAMES);
    print_point("world map");
    frames.set_road_part("stage 1 lesson");
    if (!road.through_lesson()) return fail(road.failure().c_str());
    program.frames(SETTLE_FRAMES);
    print_point("stage 1 lesson success form");
    frames.set_road_part("lesson to the world map");
    if (!road.lesson_to_map()) return fail(road.failure().c_str());
    program.frames(SETTLE_FRAMES);
    print_point("world map after the lesson");
    frames.set_road_part("world map to stage 2");
    if (!road.to_play()) return fail(road.failure().c_str());
    print_point("stage 2 in play");
    frames.set_road_part("stage 2 run");
    if (!road.run_to_revival_offer(RUN_FRAMES)) return fail(road.failure().c_str());
    program.frames(SETTLE_FRAMES);
    print_point("revival offer");
    frames.set_road_part("revival offer to the fail form");
    if (!road.revival_to_fail_form()) return fail(road.failure().c_str());
    program.frames(SETTLE_FRAMES);
    print_point("fail form");
    frames.set_road_part("fail form to the world map");
    if (!road.fail_form_to_map()) return fail(road.failure().c_str());
    program.frames(SETTLE_FRAMES);
    print_point("world map after the run");
    const double after_run = status_mb("VmRSS");

    for (const screen_row& row : META_SCREENS) {
        if (!visit(program, frames, row)) return fail(row.name);
        // The card shop comes after the shop, as the map's icons stand.
        if (popup_enums::POPUP_SHOP != row.kind) continue;
        if (const char* stopped = card_shop_with_a_draw(program, frames)) return fail(stopped);
    }
    frames.set_road_part("world map after the meta-game");
    program.frames(SETTLE_FRAMES);
    print_point("world map after the meta-game");
    if (const char* stopped = survival_road(road, frames)) return fail(stopped);
    frames.set_road_part("world map after survival");
    program.frames(SETTLE_FRAMES);
    print_point("world map after survival");
    const double peak = status_mb("VmHWM"), at_end = status_mb("VmRSS");
    std::printf("  peak %.1f MB (target <= %.0f)%s; world map after the run %.1f MB (target <= %.0f)%s, at the end "
                "%.1f MB (target <= %.0f)%s\n",
                peak, PEAK_TARGET_MB, judged(peak, PEAK_TARGET_MB), after_run, MAP_AFTER_TARGET_MB,
                judged(after_run, MAP_AFTER_TARGET_MB), at_end, MAP_AFTER_TARGET_MB, judged(at_end, MAP_AFTER_TARGET_MB));
    const bool frames_met = frames.print();
    return peak <= PEAK_TARGET_MB && after_run <= MAP_AFTER_TARGET_MB && at_end <= MAP_AFTER_TARGET_MB && frames_met
               ? 0
               : 1;
}
