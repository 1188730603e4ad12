#pragma once
// One row of a script's step table: what the step shows, what the mask
// lets through, what it raises, and what takes the lesson on from it. The
// table runner (table_script) reads the columns in that order, so a step
// does its visible work before the state it asks for can move on.
#include <cstdint>

namespace tutorial::logic::type {

// Shows: who says the line, and what else appears.
enum class speaker : std::uint8_t {
    none,
    msg,                // the guide's message box at the foot of the screen
    narration,          // the centred narration panel
    kolu,               // the heroine's bubble over her, at the foot of the field
    cook_start,         // the companions' bubbles where they stand as a stage opens
    lock_killer_start,
    cook_end,           // and in the end scene
    lock_killer_end,
    bubble_down,        // a bubble pointing down, placed by the row
    bubble_up,          // a bubble pointing up, placed by the row
};

struct shows {
    speaker who = speaker::none;
    // The TXT_* id, by its address: the ids are numbered when the text
    // table loads, after the tables of steps are made. None: no line.
    const std::int32_t* text = nullptr;
    // "{0}" in the text becomes the name of this world level (0: no fill).
    std::int32_t world_name_level = 0;
    // bubble_*: the top-left corner and the pointer's x; narration: y.
    double x = 0;
    double y = 0;
    double pointer_x = 0;
    bool hide_msg = false;       // the message box hidden first
    std::int32_t portrait = -1;  // the guide's portrait (MSG_CHARACTER_TYPE_*) before the line
    bool circle = false;         // the circle over the heroine's start place
    bool arrow = false;          // the arrow, at (arrow_x, arrow_y)
    double arrow_x = 0;
    double arrow_y = 0;
};

// Mask: from a tutorial that blocks nothing to one that takes every touch.
enum class mask_kind : std::uint8_t {
    none,   // the rectangles stay hidden; the screen below takes touches
    tap,    // the whole screen, and the next touch on it goes on
    block,  // the whole screen, waiting for no touch
    hole,   // all but the rectangle (x, y, width, height)
};

struct mask {
    mask_kind kind = mask_kind::none;
    double to_alpha = 0.01;
    double from_alpha = -1;  // -1: the shade at once; else a fade from it
    double duration = 1;     // seconds
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

// Raises: what the step asks of the screens and the stores.
struct raises {
    bool guide = false;       // registers the board guide the step was given
    // The guided move lines up three: the step teaches a match, and the
    // heroine halted before the guide asks for one.
    bool match = false;
    std::int32_t state = -1;  // a STATE_* number for the shown screen; -1 none
    std::uint32_t help = 0;   // a help flag set (saved, and sent when online); 0 none
};

// Advances by: who takes the lesson to the next step.
enum class advance_kind : std::uint8_t {
    touch,        // the mask's touch (with mask tap)
    next_button,  // the centred next button, shown by the step
    delay,        // the script itself, after delay_ms
    state,        // the state raised, when its action is over
    screen,       // the screen or board, on an event of the run
    ends,         // the step ends the tutorial
};

struct advance {
    advance_kind kind = advance_kind::screen;
    double delay_ms = 0;
};

struct step_row {
    std::uint32_t step = 0;
    shows show{};
    type::mask mask{};
    type::raises raise{};
    advance by{};
};

}  // namespace tutorial::logic::type
