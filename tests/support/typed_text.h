#pragma once
// What the player sees of a text entry while typing, read from the screen
// as the window shows it (both display trees: the entries lie on the
// classic tree, above the GPU tree). The player taps the middle of the
// entry; what the entry draws is what the screen shows over the ground
// the screen has without it. The focused, empty entry shows its caret
// alone; after typing, the entry shows its text as a label of its font,
// size and alignment draws it, with the caret after it.
//
// Header-only: the tests that use it link the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "runtime/render/headless_renderer.h"
#include "runtime/render/painter.h"
#include "runtime/text/text_field.h"
#include "runtime/text/text_input.h"
#include "support/app/stepped_app.h"

namespace kolu_test {

namespace typed_text_detail {

inline int brightness(std::uint32_t in_rgba) {
    return static_cast<int>(((in_rgba >> 24) & 0xFF) + ((in_rgba >> 16) & 0xFF) + ((in_rgba >> 8) & 0xFF));
}

inline int difference(std::uint32_t in_a, std::uint32_t in_b) {
    int sum = 0;
    for (int shift : {24, 16, 8}) sum += std::abs(static_cast<int>((in_a >> shift) & 0xFF) - static_cast<int>((in_b >> shift) & 0xFF));
    return sum;
}

// A box's pixels on the screen, clamped to the picture.
struct pixel_box {
    int x0, y0, x1, y1;
};

inline pixel_box clamp_box(const rt::rect& in_box, const rt::bitmap& in_picture) {
    return {std::max(0, static_cast<int>(in_box.x)), std::max(0, static_cast<int>(in_box.y)),
            std::min(in_picture.width(), static_cast<int>(std::ceil(in_box.right()))),
            std::min(in_picture.height(), static_cast<int>(std::ceil(in_box.bottom())))};
}

inline void grow(rt::rect& io_bounds, int in_x, int in_y) {
    if (io_bounds.empty()) {
        io_bounds = {double(in_x), double(in_y), 1, 1};
        return;
    }
    const double left = std::min(io_bounds.x, double(in_x)), top = std::min(io_bounds.y, double(in_y));
    const double right = std::max(io_bounds.right(), in_x + 1.0), bottom = std::max(io_bounds.bottom(), in_y + 1.0);
    io_bounds = {left, top, right - left, bottom - top};
}

// The entry's box on the screen, in pixels.
inline rt::rect box_of(const rt::text_input& in_entry) {
    return in_entry.transformation_to(nullptr).transform_rect(in_entry.local_bounds());
}

// The screen now, and the screen without the entry (the ground it is drawn on).
struct seen {
    rt::bitmap shown, ground;
};

inline seen look(stepped_app& io_app, rt::text_input& io_entry) {
    seen out;
    out.shown = io_app.screenshot();
    const double alpha = io_entry.alpha();
    io_entry.set_alpha(0);
    out.ground = io_app.screenshot();
    io_entry.set_alpha(alpha);
    return out;
}

// What the entry draws over its ground, within its box: pixels that differ clearly.
constexpr int DRAWN = 60;

inline rt::rect drawn_bounds(const seen& in_seen, const rt::rect& in_box) {
    rt::rect bounds;
    const pixel_box area = clamp_box(in_box, in_seen.shown);
    for (int y = area.y0; y < area.y1; ++y)
        for (int x = area.x0; x < area.x1; ++x)
            if (difference(in_seen.shown.pixel(x, y), in_seen.ground.pixel(x, y)) >= DRAWN) grow(bounds, x, y);
    return bounds;
}

// The entry's shown text drawn alone in white on black, where the entry
// stands, by a label of the entry's font, size and alignment: its coverage.
inline rt::bitmap drawn_alone(const rt::text_input& in_entry, int in_width_px, int in_height_px) {
    rt::text_field label(in_entry.box_width(), in_entry.box_height(), in_entry.shown_text(), in_entry.font_name(),
                         in_entry.font_size(), 0xFFFFFF);
    label.set_h_align(in_entry.h_align());
    label.set_word_wrap(in_entry.multiline());
    label.set_v_align(in_entry.multiline() ? rt::v_align::top : rt::v_align::center);
    rt::headless_renderer target(in_width_px, in_height_px);
    rt::painter painter(target);
    painter.begin_frame(0x000000);
    label.render(painter, in_entry.transformation_to(nullptr), 1);
    painter.end_frame();
    return target.pixels();
}

}  // namespace typed_text_detail

// The player taps the entry and types in_text: the screen shows the caret
// alone first, then the text with the caret after it.
inline void expect_typing_shows(stepped_app& io_app, rt::text_input& io_entry, const std::string& in_text,
                                const std::string& in_what) {
    using namespace typed_text_detail;
    SCOPED_TRACE(in_what);
    ASSERT_TRUE(io_entry.shown()) << "the entry stands";
    const rt::rect box = box_of(io_entry);
    io_app.tap_px(box.x + box.width / 2, box.y + box.height / 2);
    ASSERT_TRUE(io_entry.focused()) << "a tap on the entry starts the typing";
    io_app.frame();
    // A line of the entry's font, in pixels.
    const double line_px = io_entry.font_size() * box.width / io_entry.box_width();
    const rt::rect caret = drawn_bounds(look(io_app, io_entry), box);
    ASSERT_FALSE(caret.empty()) << "the caret shows in the empty entry";
    EXPECT_LE(caret.width, 4) << "nothing but the caret shows before the keys";
    EXPECT_GE(caret.height, line_px * 0.6) << "the caret stands a line high";

    io_app.type(in_text);
    io_app.frame();
    const seen after = look(io_app, io_entry);
    const rt::bitmap alone = drawn_alone(io_entry, after.shown.width(), after.shown.height());
    // Every pixel the text covers well shows on the screen; beside the
    // text only the caret shows, right after it.
    int covered = 0, missing = 0;
    rt::rect text, beside;
    const pixel_box area = clamp_box(box, after.shown);
    for (int y = area.y0; y < area.y1; ++y)
        for (int x = area.x0; x < area.x1; ++x) {
            const int coverage = brightness(alone.pixel(x, y));
            const bool drawn = difference(after.shown.pixel(x, y), after.ground.pixel(x, y)) >= DRAWN;
            if (coverage > 24) grow(text, x, y);
            if (coverage >= 3 * 200) {
                ++covered;
                if (!drawn) ++missing;
            } else if (coverage <= 24 && drawn) {
                grow(beside, x, y);
            }
        }
    ASSERT_LT(20, covered) << "the text has ink of its own";
    EXPECT_LE(missing, covered / 50) << "the screen shows the text as its label draws it: " << missing << " of "
                                    << covered << " pixels missing";
    ASSERT_FALSE(beside.empty()) << "the caret shows after the text";
    EXPECT_LE(beside.width, 4) << "nothing but the caret shows beside the text";
    // (A glyph's advance may end a little before its ink or well after it.)
    EXPECT_GE(beside.x, text.right() - 4) << "the caret stands after the text";
    EXPECT_LE(beside.x, text.right() + line_px * 0.5) << "the caret stands right after the text";
    EXPECT_LT(beside.y, text.bottom()) << "on the text's line";
    EXPECT_GT(beside.bottom(), text.y);
}

}  // namespace kolu_test
