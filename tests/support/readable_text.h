#pragma once
// Whether a player can read every text a screen shows, as it is drawn now:
// each is drawn at least MIN_TEXT_UNITS design units high (768 across: 9
// pixels on a phone 384 across) and stands out from what lies behind it by
// MIN_TEXT_CONTRAST at least. That is read two ways, either of which will
// do: from its colours (its colour against its rim when it wears one, else
// against the face behind its lines, the screen drawn once more with its
// texts hidden), and from its pixels (for the faces whose glyphs bring
// colours of their own, the bitmap digits). The texts are those the layout
// check reads: shown, not empty, inside the screen's subtree.
//
// Header-only: the tests that use it link the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/render/bitmap.h"
#include "support/contrast.h"
#include "support/screen_layout.h"

namespace kolu_test {

inline constexpr double MIN_TEXT_UNITS = 18.0;
// The usual readability rule's floor for large text (body text's is 4.5):
// the game's texts are 18 units and up, and a light caption on a lit face
// meets it through the rim it wears.
inline constexpr double MIN_TEXT_CONTRAST = 3.0;

namespace readable_text_detail {

// How far the text's ink stands from its face: over the pixels of its
// lines that the text changes (in_shown drawn with it, in_face without),
// the contrast of each drawn pixel to the face under it, taken at the 90th
// percentile, so that the soft edges of the glyphs count for nothing and a
// dark outline counts as the edge it draws. 1 when the text changes nothing.
inline double ink_contrast(const rt::bitmap& in_shown, const rt::bitmap& in_face, const rt::rect& in_lines) {
    constexpr double CHANGED = 24;
    std::vector<double> ratios;
    const int left = std::max(0, static_cast<int>(std::floor(in_lines.x)));
    const int top = std::max(0, static_cast<int>(std::floor(in_lines.y)));
    const int right = std::min(in_shown.width(), static_cast<int>(std::ceil(in_lines.right())));
    const int bottom = std::min(in_shown.height(), static_cast<int>(std::ceil(in_lines.bottom())));
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            const rgb ink = pixel_rgb(in_shown, x, y), face = pixel_rgb(in_face, x, y);
            const double change =
                std::max({std::abs(ink.r - face.r), std::abs(ink.g - face.g), std::abs(ink.b - face.b)});
            if (change >= CHANGED) ratios.push_back(contrast_ratio(ink, face));
        }
    if (ratios.empty()) return 1;
    const auto at = ratios.begin() + static_cast<std::ptrdiff_t>(ratios.size() * 9 / 10);
    std::nth_element(ratios.begin(), at, ratios.end());
    return *at;
}

// The middle of the face behind the lines: each channel's median over a
// grid of points, so an icon or a border under a part of them counts for
// little.
inline rgb face_behind(const rt::bitmap& in_face, const rt::rect& in_lines) {
    std::vector<double> r, g, b;
    constexpr int COLUMNS = 12, ROWS = 5;
    for (int row = 0; row < ROWS; ++row)
        for (int column = 0; column < COLUMNS; ++column) {
            const double x = in_lines.x + in_lines.width * (column + 0.5) / COLUMNS;
            const double y = in_lines.y + in_lines.height * (row + 0.5) / ROWS;
            if (x < 0 || y < 0 || x >= in_face.width() || y >= in_face.height()) continue;
            const rgb at = pixel_rgb(in_face, x, y);
            r.push_back(at.r), g.push_back(at.g), b.push_back(at.b);
        }
    auto median = [](std::vector<double>& io_values) {
        if (io_values.empty()) return 0.0;
        const auto middle = io_values.begin() + static_cast<std::ptrdiff_t>(io_values.size() / 2);
        std::nth_element(io_values.begin(), middle, io_values.end());
        return *middle;
    };
    return {median(r), median(g), median(b)};
}

// The contrast read from the text's colours: its colour against its rim
// when it wears one, else against the face behind it.
inline double colour_contrast(const rt::text_field& in_text, const rt::bitmap& in_face, const rt::rect& in_lines) {
    const rgb colour = rgb_of(in_text.color());
    if (in_text.outline_width() > 0) return contrast_ratio(colour, rgb_of(in_text.outline_color()));
    return contrast_ratio(colour, face_behind(in_face, in_lines));
}

}  // namespace readable_text_detail

// What keeps the player from reading a text of in_screen, one line each;
// empty when every text reads. in_capture draws the stage as it is now;
// in_skip names texts not meant to be read (a counter's shadow, a figure
// drawn for its shape).
inline std::vector<std::string> unreadable_text_faults(
    rt::stage& in_stage, const rt::display_object& in_screen, const std::function<rt::bitmap()>& in_capture,
    const std::function<bool(const rt::text_field&)>& in_skip = {}) {
    using namespace readable_text_detail;
    screen_layout_detail::walker drawn;
    drawn.walk(in_stage, std::nullopt);
    std::vector<const screen_layout_detail::drawn_piece*> texts;
    for (const auto& piece : drawn.leaves) {
        const auto* text = dynamic_cast<const rt::text_field*>(piece.node);
        if (!text || piece.lines.empty() || !screen_layout_detail::within(text, &in_screen)) continue;
        if (in_skip && in_skip(*text)) continue;
        texts.push_back(&piece);
    }
    std::vector<std::string> faults;
    if (texts.empty()) {
        faults.push_back(screen_layout_detail::name_of(in_screen) + " shows no text");
        return faults;
    }
    // The faces behind: the same frame with those texts hidden.
    const rt::bitmap shown = in_capture();
    for (const auto* piece : texts) const_cast<rt::display_object*>(piece->node)->set_visible(false);
    const rt::bitmap face = in_capture();
    for (const auto* piece : texts) const_cast<rt::display_object*>(piece->node)->set_visible(true);
    const double units_per_px = DESIGN_WIDTH / static_cast<double>(in_stage.stage_width());
    for (const auto* piece : texts) {
        const auto& text = static_cast<const rt::text_field&>(*piece->node);
        const std::string label = "\"" + text.text() + "\" " + screen_layout_detail::box_text(piece->lines);
        const double units = text.fitted_size() * screen_layout_detail::shown_scale(text) * units_per_px;
        if (units < MIN_TEXT_UNITS - 0.5) {
            std::ostringstream out;
            out << label << ": drawn " << std::round(units * 10) / 10 << " units high";
            faults.push_back(out.str());
        }
        const double ratio =
            std::max(colour_contrast(text, face, piece->lines), ink_contrast(shown, face, piece->lines));
        if (ratio < MIN_TEXT_CONTRAST) {
            std::ostringstream out;
            out << label << ": contrast " << std::round(ratio * 100) / 100 << " to its face";
            faults.push_back(out.str());
        }
    }
    return faults;
}

// Fails the test with every unreadable text of the screen, named by in_what.
inline void expect_readable_texts(rt::stage& in_stage, const rt::display_object& in_screen,
                                  const std::function<rt::bitmap()>& in_capture, const std::string& in_what,
                                  const std::function<bool(const rt::text_field&)>& in_skip = {}) {
    for (const auto& fault : unreadable_text_faults(in_stage, in_screen, in_capture, in_skip))
        ADD_FAILURE() << in_what << ": " << fault;
}

}  // namespace kolu_test
