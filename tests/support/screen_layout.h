#pragma once
// Whether a screen, as it is drawn now, lets the player see and press every
// button it shows: a touch at the centre of each button reaches that
// button, nothing drawn above a button (by the screen itself or by anything
// else on the stage, such as a strip docked beside it) covers more than a
// tenth of it, and every button and text of the screen lies inside the
// phone's screen (pictures, such as glows and backdrops, may run past the
// edges by design). A disabled button is only looked at, as it takes no
// tap; one wholly clipped away (a pooled row scrolled out of its list) is
// not shown. Pieces wholly inside a button are its own face (its caption,
// its icon, a badge).
//
// Texts are read as well as pressed: the lines of every text of the screen
// (where its words stand, not its whole box) stand clear of everything
// drawn above them, another text's lines included (a strike drawn through
// its own price is the price's face; an overlap of a pixel or two is an
// edge that touches); a caption keeps room to its button's edges; and the
// lines keep room to the phone's edges.
//
// Header-only: the tests that use it link the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "runtime/display/container.h"
#include "runtime/display/stage.h"
#include "runtime/text/text_field.h"
#include "ui/util/gpu/button.h"
#include "ui/util/scale9_btn.h"

namespace kolu_test {

namespace screen_layout_detail {

// One piece drawn on the stage: where it shows in pixels (clipped by its
// containers) and its place in the drawing order.
struct drawn_piece {
    const rt::display_object* node = nullptr;
    rt::rect box;
    int order = 0;
    // A text's lines, clipped as its box is; empty for anything else.
    rt::rect lines;
};

inline bool is_button(const rt::display_object& in_node) {
    return dynamic_cast<const ui::util::gpu::button*>(&in_node) || dynamic_cast<const ui::util::scale9_btn*>(&in_node);
}

// A disabled button takes no tap by design (a locked slot under its lock).
inline bool takes_taps(const rt::display_object& in_node) {
    if (const auto* button = dynamic_cast<const ui::util::gpu::button*>(&in_node)) return button->enabled();
    if (const auto* button = dynamic_cast<const ui::util::scale9_btn*>(&in_node)) return button->enabled();
    return false;
}

inline bool draws_nothing(const rt::display_object& in_node) {
    if (const auto* text = dynamic_cast<const rt::text_field*>(&in_node)) return text->text().empty();
    return false;
}

inline bool within(const rt::display_object* in_node, const rt::display_object* in_ancestor) {
    for (const rt::display_object* o = in_node; o; o = o->parent())
        if (o == in_ancestor) return true;
    return false;
}

inline std::string name_of(const rt::display_object& in_node) {
    std::string name = typeid(in_node).name();
    if (!in_node.name().empty()) name += " '" + in_node.name() + "'";
    return name;
}

// The kinds of the two holders above a piece, to tell which part it is.
inline std::string holders_of(const rt::display_object& in_node) {
    std::string names;
    int depth = 0;
    for (const rt::display_object* o = in_node.parent(); o && depth < 2; o = o->parent(), ++depth)
        names += (names.empty() ? "" : " in ") + name_of(*o);
    return names;
}

inline std::string box_text(const rt::rect& in_box) {
    std::ostringstream out;
    out << "(" << in_box.x << ", " << in_box.y << " " << in_box.width << "x" << in_box.height << ")";
    return out.str();
}

// Walks the stage in drawing order as the painter does (hidden and
// transparent subtrees skipped), collecting every leaf and every button.
class walker {
public:
    void walk(const rt::display_object& in_node, std::optional<rt::rect> in_clip) {
        if (!in_node.visible() || in_node.alpha() <= 0) return;
        const auto* holder = dynamic_cast<const rt::container*>(&in_node);
        if (holder && holder->clip_rect()) {
            const rt::rect clip = transformed(*holder, *holder->clip_rect());
            in_clip = in_clip ? in_clip->intersection(clip) : clip;
        }
        if (is_button(in_node)) buttons.push_back({&in_node, clipped(in_node.bounds_in(nullptr), in_clip), order_++, {}});
        if (holder && 0 < holder->num_children()) {
            for (const auto& child : holder->children()) walk(*child, in_clip);
            return;
        }
        if (draws_nothing(in_node)) return;
        const rt::rect box = clipped(in_node.bounds_in(nullptr), in_clip);
        if (box.empty()) return;
        rt::rect lines;
        if (const auto* text = dynamic_cast<const rt::text_field*>(&in_node); text && !text->lines_box().empty())
            lines = clipped(transformed(*text, text->lines_box()), in_clip);
        leaves.push_back({&in_node, box, order_++, lines});
    }

    std::vector<drawn_piece> buttons;
    std::vector<drawn_piece> leaves;

private:
    static rt::rect transformed(const rt::display_object& in_space, const rt::rect& in_box) {
        const rt::matrix2d m = in_space.transformation_to(nullptr);
        const rt::point corners[] = {m.apply(in_box.x, in_box.y), m.apply(in_box.right(), in_box.y),
                                     m.apply(in_box.x, in_box.bottom()), m.apply(in_box.right(), in_box.bottom())};
        double l = corners[0].x, r = l, t = corners[0].y, b = t;
        for (const auto& p : corners) {
            l = std::min(l, p.x), r = std::max(r, p.x), t = std::min(t, p.y), b = std::max(b, p.y);
        }
        return {l, t, r - l, b - t};
    }
    static rt::rect clipped(const rt::rect& in_box, const std::optional<rt::rect>& in_clip) {
        return in_clip ? in_box.intersection(*in_clip) : in_box;
    }

    int order_ = 0;
};

inline double area(const rt::rect& in_box) { return in_box.empty() ? 0 : in_box.width * in_box.height; }

// Pixels per unit of the node's own space, as it is shown.
inline double shown_scale(const rt::display_object& in_node) {
    const rt::matrix2d m = in_node.transformation_to(nullptr);
    return std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
}

// A picture centred on a text beside it in one holder, hardly taller than
// its lines: the line that strikes a price through.
inline bool strikes_through(const drawn_piece& in_cover, const drawn_piece& in_text) {
    if (dynamic_cast<const rt::text_field*>(in_cover.node) || in_cover.node->parent() != in_text.node->parent())
        return false;
    const double dx = (in_cover.box.x + in_cover.box.width / 2) - (in_text.lines.x + in_text.lines.width / 2);
    const double dy = (in_cover.box.y + in_cover.box.height / 2) - (in_text.lines.y + in_text.lines.height / 2);
    return std::abs(dx) <= in_text.lines.width / 2 && std::abs(dy) <= in_text.lines.height / 4 &&
           in_cover.box.height <= 1.5 * in_text.lines.height;
}

// The button a text is the caption of: the smallest one its lines are
// centred on that holds it or stands beside it in its holder; null when
// none.
inline const drawn_piece* button_of(const drawn_piece& in_text, const std::vector<drawn_piece>& in_buttons) {
    const rt::point centre{in_text.lines.x + in_text.lines.width / 2, in_text.lines.y + in_text.lines.height / 2};
    const drawn_piece* found = nullptr;
    for (const auto& button : in_buttons) {
        if (!button.box.contains(centre.x, centre.y)) continue;
        if (!within(in_text.node, button.node) && !within(button.node, in_text.node->parent())) continue;
        if (!found || area(button.box) < area(found->box)) found = &button;
    }
    return found;
}

}  // namespace screen_layout_detail

// How much of a button may lie under something drawn above it.
inline constexpr double MAX_BUTTON_COVERED = 0.10;
// How far, in pixels, something may reach into a text's lines across
// before it stands on them; up and down, as a line's box holds room above
// and below its glyphs, also a share of the font's size.
inline constexpr double TEXT_TOUCH_PX = 2.0;
inline constexpr double TEXT_LINE_ROOM = 0.15;
// Slack in pixels for pieces that end on the screen's edge.
inline constexpr double EDGE_SLACK_PX = 1.0;
// The room, in design units (768 across), a text's lines keep to the
// phone's edges, and a caption's lines to its button's left and right
// edges (past the rounded rim, which a caption must not touch).
inline constexpr double TEXT_ROOM_UNITS = 6.0;
inline constexpr double CAPTION_ROOM_UNITS = 12.0;
inline constexpr double DESIGN_WIDTH = 768.0;

// What keeps the player from a button or a text of in_screen, one line
// each; empty when the screen is clear. in_allowed names covers a screen
// means to put over one of its buttons or texts (the cover, then the
// button or text).
inline std::vector<std::string> screen_layout_faults(
    rt::stage& in_stage, const rt::display_object& in_screen,
    const std::function<bool(const rt::display_object&, const rt::display_object&)>& in_allowed = {}) {
    using namespace screen_layout_detail;
    walker drawn;
    drawn.walk(in_stage, std::nullopt);
    const rt::rect phone{0, 0, static_cast<double>(in_stage.stage_width()), static_cast<double>(in_stage.stage_height())};
    std::vector<std::string> faults;
    int checked = 0;
    for (const auto& button : drawn.buttons) {
        if (!within(button.node, &in_screen)) continue;
        ++checked;
        const std::string label = name_of(*button.node) + " " + box_text(button.box);
        // Wholly clipped away (a pooled row scrolled out of its list): not shown.
        if (button.box.empty()) continue;
        const rt::point centre{button.box.x + button.box.width / 2, button.box.y + button.box.height / 2};
        const rt::display_object* hit = in_stage.hit_test(centre);
        if (takes_taps(*button.node) && !within(hit, button.node))
            faults.push_back(label + ": its centre reaches " + (hit ? name_of(*hit) : std::string("nothing")));
        const double area = button.box.width * button.box.height;
        for (const auto& piece : drawn.leaves) {
            if (piece.order < button.order || within(piece.node, button.node)) continue;
            // A text covers where its words stand, not its whole box.
            const rt::rect& cover = dynamic_cast<const rt::text_field*>(piece.node) ? piece.lines : piece.box;
            const rt::rect over = cover.intersection(button.box);
            if (over.empty()) continue;
            const bool own_face = cover.x >= button.box.x - EDGE_SLACK_PX && cover.y >= button.box.y - EDGE_SLACK_PX &&
                                  cover.right() <= button.box.right() + EDGE_SLACK_PX &&
                                  cover.bottom() <= button.box.bottom() + EDGE_SLACK_PX;
            if (own_face || (in_allowed && in_allowed(*piece.node, *button.node))) continue;
            const double share = over.width * over.height / area;
            if (share > MAX_BUTTON_COVERED)
                faults.push_back(label + ": " + std::to_string(static_cast<int>(share * 100)) + "% under " +
                                 name_of(*piece.node) + " " + box_text(cover));
        }
    }
    if (0 == checked) faults.push_back(name_of(in_screen) + " shows no button");
    std::vector<drawn_piece> read_or_pressed = drawn.buttons;
    for (const auto& piece : drawn.leaves)
        if (dynamic_cast<const rt::text_field*>(piece.node)) read_or_pressed.push_back(piece);
    for (const auto& piece : read_or_pressed) {
        if (!within(piece.node, &in_screen) || piece.box.empty()) continue;
        const bool inside = piece.box.x >= -EDGE_SLACK_PX && piece.box.y >= -EDGE_SLACK_PX &&
                            piece.box.right() <= phone.right() + EDGE_SLACK_PX &&
                            piece.box.bottom() <= phone.bottom() + EDGE_SLACK_PX;
        if (!inside) faults.push_back(name_of(*piece.node) + " " + box_text(piece.box) + " runs off the screen");
    }
    const double px_per_unit = in_stage.stage_width() / DESIGN_WIDTH;
    const double room = TEXT_ROOM_UNITS * px_per_unit, caption_room = CAPTION_ROOM_UNITS * px_per_unit;
    for (const auto& text : drawn.leaves) {
        if (text.lines.empty() || !within(text.node, &in_screen)) continue;
        const auto& field = static_cast<const rt::text_field&>(*text.node);
        const std::string label = name_of(field) + " \"" + field.text() + "\" " + box_text(text.lines);
        const double em_px = field.fitted_size() * shown_scale(field);
        const double touch_y = std::max(TEXT_TOUCH_PX, TEXT_LINE_ROOM * em_px);
        for (const auto& piece : drawn.leaves) {
            if (piece.order <= text.order) continue;
            const rt::rect& cover = dynamic_cast<const rt::text_field*>(piece.node) ? piece.lines : piece.box;
            const rt::rect over = cover.intersection(text.lines);
            if (over.width <= TEXT_TOUCH_PX || over.height <= touch_y || strikes_through(piece, text) ||
                (in_allowed && in_allowed(*piece.node, *text.node)))
                continue;
            faults.push_back(label + ": under " + name_of(*piece.node) + " of " + holders_of(*piece.node) + " " +
                             box_text(cover));
        }
        if (const auto* button = button_of(text, drawn.buttons)) {
            const rt::rect& face = button->box;
            if (text.lines.x < face.x + caption_room - EDGE_SLACK_PX ||
                text.lines.right() > face.right() - caption_room + EDGE_SLACK_PX)
                faults.push_back(label + ": no room to the edges of its button " + box_text(face));
        }
        if (text.lines.x < room - EDGE_SLACK_PX || text.lines.y < room - EDGE_SLACK_PX ||
            text.lines.right() > phone.right() - room + EDGE_SLACK_PX ||
            text.lines.bottom() > phone.bottom() - room + EDGE_SLACK_PX)
            faults.push_back(label + ": no room to the screen's edges");
    }
    return faults;
}

// Fails the test with every fault of the screen, named by in_what.
inline void expect_clear_screen(
    rt::stage& in_stage, const rt::display_object& in_screen, const std::string& in_what,
    const std::function<bool(const rt::display_object&, const rt::display_object&)>& in_allowed = {}) {
    for (const auto& fault : screen_layout_faults(in_stage, in_screen, in_allowed)) ADD_FAILURE() << in_what << ": " << fault;
}

}  // namespace kolu_test
