#pragma once
// A lesson taught over the card screens, written as a step table with one
// more column: the gold frames and the pointing finger of the overlay's
// card layer, and the hole in the mask that lets one control through.
// Where the control stands is known in two ways: fixed places of the card
// shop's layout (its bottom row sits lower on a short screen), or the
// rectangle a card screen hands in with the step when it shows the
// control. A step given no rectangle opens no hole and shows no frame.
//
// The lesson assumes every guided card action works. One that comes to
// nothing (a pick, a reinforcement or a compose refused or failed, which
// would leave the player under the blocking mask with no way on) ends the
// lesson and tells the player so.
#include <cstdint>
#include <optional>
#include <span>

#include "runtime/events/event_dispatcher.h"
#include "tutorial/logic/type/table_script.h"

namespace tutorial::logic::type::card {

enum class card_tool : std::uint8_t {
    make_layer,   // the card layer made (hidden)
    at_bottom,    // a frame over a button of the shop's bottom row, the finger on it, the hole over it half dark
    at_rect,      // the hole over the handed-in rectangle; the frame and finger placed from its corner
    frame_at_rect,  // a frame placed from the handed-in rectangle's corner, no hole
    frame,        // a frame at a fixed place
};

struct card_step {
    std::uint32_t step = 0;
    card_tool tool = card_tool::frame;
    std::uint32_t frame = 0;  // the card layer's TYPE_*
    // at_bottom: the button's x; at_rect, frame_at_rect: the frame's
    // offset from the rectangle's corner; frame: its place.
    double x = 0;
    double y = 0;
    bool finger = false;
    // The finger: at_bottom from the frame's corner; at_rect from the rectangle's.
    double finger_x = 0;
    double finger_y = 0;
};

// A rectangle handed in with a step: {x, y, width, height}, design units.
struct handed_rect {
    double x;
    double y;
    double width;
    double height;
    static std::optional<handed_rect> from(const rt::payload& in_data);
};

class card_lesson : public table_script {
public:
    // The shop's bottom-row frames: the button's size, where they stand on
    // a tall screen and how far the finger stands below a frame's top.
    static constexpr double BOTTOM_FRAME_WIDTH = 172;
    static constexpr double BOTTOM_FRAME_HEIGHT = 162;
    static constexpr double BOTTOM_FRAME_Y = 1000;
    static constexpr double BOTTOM_FINGER_Y = 50;
    static constexpr double SMALL_FINGER_Y = 25;
    static constexpr double GUIDE_ALPHA = 0.5;

    // in_busy_steps: the steps that wait under the blocking mask for a
    // card action's answer; an action that comes to nothing there ends it.
    card_lesson(std::uint32_t in_type, ui::tutorial& in_tutorial, std::uint32_t in_step_end,
                std::span<const step_row> in_rows, std::span<const card_step> in_cards,
                std::span<const std::uint32_t> in_busy_steps);
    bool clear() override;

    // The y of a bottom-row frame, and of the finger on it.
    static double bottom_frame_y();
    static double bottom_finger_y();

protected:
    void on_row(const step_row& in_row, const rt::payload& in_data) override;

private:
    void apply_card_step(const card_step& in_card, const rt::payload& in_data);
    bool set_mask_using_data(const rt::payload& in_data);
    void set_guide_img(std::uint32_t in_frame, double in_x, double in_y, double in_width, double in_height);
    void listen_for_failures();
    bool is_busy_step(std::uint32_t in_step) const;

    std::span<const card_step> cards_;
    std::span<const std::uint32_t> busy_steps_;
    rt::subscription pick_heard_;
};

}  // namespace tutorial::logic::type::card
