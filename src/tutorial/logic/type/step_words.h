#pragma once
// The words the step tables are written in, one for each entry a script's
// table uses: who says which line, the kinds of mask, what a step raises
// and what takes it on.
#include <cstdint>

#include "tutorial/logic/type/step_row.h"

namespace tutorial::logic::type::words {

constexpr shows line(speaker in_who, const std::int32_t* in_text) { return shows{.who = in_who, .text = in_text}; }
constexpr shows kolu(const std::int32_t* in_text) { return line(speaker::kolu, in_text); }
constexpr shows cook_start(const std::int32_t* in_text) { return line(speaker::cook_start, in_text); }
constexpr shows lock_killer_start(const std::int32_t* in_text) { return line(speaker::lock_killer_start, in_text); }
constexpr shows cook_end(const std::int32_t* in_text) { return line(speaker::cook_end, in_text); }
constexpr shows lock_killer_end(const std::int32_t* in_text) { return line(speaker::lock_killer_end, in_text); }
constexpr shows msg(const std::int32_t* in_text) { return line(speaker::msg, in_text); }
constexpr shows narration(const std::int32_t* in_text, double in_y = 200) {
    shows made = line(speaker::narration, in_text);
    made.y = in_y;
    return made;
}
// A bubble placed by the script: its top-left corner and its pointer's x,
// the pointer under it (down, to a speaker below) or above it (up).
constexpr shows bubble(speaker in_who, const std::int32_t* in_text, double in_x, double in_y, double in_pointer_x) {
    shows made = line(in_who, in_text);
    made.x = in_x;
    made.y = in_y;
    made.pointer_x = in_pointer_x;
    return made;
}
// Nothing new said.
constexpr shows quiet() { return shows{}; }
// The guide's message box hidden first.
constexpr shows hiding_msg(shows in_shows) {
    in_shows.hide_msg = true;
    return in_shows;
}
constexpr shows with_circle(shows in_shows) {
    in_shows.circle = true;
    return in_shows;
}
constexpr shows with_arrow(shows in_shows, double in_x, double in_y) {
    in_shows.arrow = true;
    in_shows.arrow_x = in_x;
    in_shows.arrow_y = in_y;
    return in_shows;
}
constexpr shows with_portrait(shows in_shows, std::uint32_t in_portrait) {
    in_shows.portrait = static_cast<std::int32_t>(in_portrait);
    return in_shows;
}
constexpr shows with_world_name(shows in_shows, std::int32_t in_level) {
    in_shows.world_name_level = in_level;
    return in_shows;
}

constexpr mask no_mask() { return mask{}; }
// The whole screen; the next touch goes on (the default shade: a trace).
constexpr mask tap(double in_to = 0.01, double in_from = -1, double in_seconds = 1) {
    return mask{.kind = mask_kind::tap, .to_alpha = in_to, .from_alpha = in_from, .duration = in_seconds};
}
// Tap, the screen darkening from clear to half black.
constexpr mask tap_dim_in() { return tap(0.5, 0); }
// Tap, the screen half black at once.
constexpr mask tap_dim() { return tap(0.5); }
// Tap, clearing from half black (a line after a narration).
constexpr mask tap_undim() { return tap(0.01, 0.5); }
// The whole screen, waiting for no touch.
constexpr mask block(double in_to = 0.01, double in_from = -1, double in_seconds = 1) {
    return mask{.kind = mask_kind::block, .to_alpha = in_to, .from_alpha = in_from, .duration = in_seconds};
}
// Block, clearing from half black.
constexpr mask block_undim() { return block(0.01, 0.5); }

constexpr raises nothing() { return raises{}; }
constexpr raises state(std::uint32_t in_state) { return raises{.state = static_cast<std::int32_t>(in_state)}; }
constexpr raises guide_and_state(std::uint32_t in_state) {
    return raises{.guide = true, .state = static_cast<std::int32_t>(in_state)};
}
constexpr raises match_guide_and_state(std::uint32_t in_state) {
    return raises{.guide = true, .match = true, .state = static_cast<std::int32_t>(in_state)};
}
constexpr raises help_and_state(std::uint32_t in_help, std::uint32_t in_state) {
    return raises{.state = static_cast<std::int32_t>(in_state), .help = in_help};
}

constexpr advance touch() { return advance{advance_kind::touch}; }
constexpr advance next_button() { return advance{advance_kind::next_button}; }
constexpr advance after(double in_ms) { return advance{advance_kind::delay, in_ms}; }
constexpr advance by_state() { return advance{advance_kind::state}; }
constexpr advance by_screen() { return advance{advance_kind::screen}; }
constexpr advance ends() { return advance{advance_kind::ends}; }

}  // namespace tutorial::logic::type::words
