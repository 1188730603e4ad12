/*
 * Draws JSON recipes onto in-memory cairo surfaces and checks the resulting pixels by property:
 * coverage, opacity, equality between two drawings, or distance in shape and colour. Every drawing
 * goes through draw(), which adds a transparent margin and copies the surface into a picture;
 * must_draw() wraps it for entries that should succeed. No reference images are stored, so a
 * change of style passes as long as these properties hold. Tests that compare pixels exactly rely
 * on the same entry and size giving the same output each time.
 */
#include "style/style_library.h"
#include "style/style_helpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using json = nlohmann::ordered_json;

// A drawn texture as plain RGBA rows, placed inside a larger transparent
// canvas so paint outside the texture's own cell would show.
struct picture {
    // Width and height are the texture's own size; margin is added on all four sides and is not
    // part of them.
    int width = 0, height = 0, margin = 0;
    // Row by row over the whole canvas, margin included, one 0xAARRGGBB value per pixel. Cairo
    // stores colour premultiplied by alpha, so a half-transparent red has about 0x80 in its red
    // byte.
    std::vector<uint32_t> argb;

    // Takes canvas coordinates, whereas alpha() takes texture coordinates. With width 60 and
    // margin 4 a row holds 68 pixels, so alpha(0, 0) reads at(4, 4), index 4 * 68 + 4 = 276.
    uint32_t at(int in_x, int in_y) const { return argb[static_cast<size_t>(in_y * (width + 2 * margin) + in_x)]; }
    // Alpha of texture pixel (x, y), 0..255.
    int alpha(int in_x, int in_y) const { return at(in_x + margin, in_y + margin) >> 24; }
};

// Passes on the result of draw_recipe. Pixels are copied even when it fails, so out always has the
// full canvas size.
bool draw(const json& in_entry, int in_w, int in_h, picture& out, std::string& out_error, int in_margin = 4) {
    out = picture{in_w, in_h, in_margin, {}};
    const int full_w = in_w + 2 * in_margin, full_h = in_h + 2 * in_margin;
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, full_w, full_h), &cairo_surface_destroy);
    cairo_t* cr = cairo_create(surface.get());
    // Moves the recipe's origin to the inner corner of the margin. No clip is set, so paint that
    // strays past the cell lands in the margin, where count_painted finds it.
    cairo_translate(cr, in_margin, in_margin);
    bool drawn = assetc::draw_recipe(cr, in_entry, in_w, in_h, out_error);
    cairo_destroy(cr);
    // Cairo requires a flush before pixel memory is read directly; pending drawing might otherwise
    // be absent from the copy.
    cairo_surface_flush(surface.get());
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    // The stride is in bytes and may exceed full_w * 4, so rows are located by byte offset and
    // only full_w pixels of each are kept.
    const int stride = cairo_image_surface_get_stride(surface.get());
    for (int y = 0; y < full_h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        out.argb.insert(out.argb.end(), row, row + full_w);
    }
    return drawn;
}

// Uses EXPECT because ASSERT works only in functions returning void. After a failed draw the
// caller still gets a picture and carries on, so the first reported failure is the one to read.
picture must_draw(const json& in_entry, int in_w, int in_h) {
    picture result;
    std::string error;
    EXPECT_TRUE(draw(in_entry, in_w, in_h, result, error)) << in_entry.dump() << ": " << error;
    return result;
}

// Pixels with any alpha at all, split by whether they lie in the texture's cell or in the margin
// around it.
struct coverage {
    int inside = 0, outside = 0;
};

coverage count_painted(const picture& in_picture) {
    coverage result;
    const int full_w = in_picture.width + 2 * in_picture.margin, full_h = in_picture.height + 2 * in_picture.margin;
    for (int y = 0; y < full_h; ++y) {
        for (int x = 0; x < full_w; ++x) {
            if ((in_picture.at(x, y) >> 24) == 0) continue;
            // The far bounds are exclusive. A 120 x 80 texture with margin 4 sits on a 128 x 88
            // canvas, and its cell is x 4 to 123, y 4 to 83.
            bool inside = x >= in_picture.margin && x < in_picture.margin + in_picture.width &&
                          y >= in_picture.margin && y < in_picture.margin + in_picture.height;
            (inside ? result.inside : result.outside)++;
        }
    }
    return result;
}

struct drawing_case {
    json entry;
    int width, height;
};

// A list kept by hand: a new recipe, glyph, pose or kind gets the coverage check only once it is
// added here. The entries combine a recipe with the options that change its outline, and each has
// a size of its own.
std::vector<drawing_case> every_kind() {
    std::vector<drawing_case> cases{
        {{{"recipe", "panel"}}, 120, 80},
        {{{"recipe", "panel"}, {"color", "#ffd66b"}, {"radius", 4}}, 60, 40},
        {{{"recipe", "nine_slice"}, {"size", {59, 59}}, {"grid", {15, 15, 29, 29}}}, 59, 59},
        {{{"recipe", "rect"}}, 8, 8},
        {{{"recipe", "button"}, {"state", "up"}, {"text", "OK"}}, 120, 48},
        {{{"recipe", "button"}, {"state", "down"}, {"color", "green"}}, 120, 48},
        {{{"recipe", "tab"}, {"state", "on"}, {"text", "친구"}}, 90, 40},
        {{{"recipe", "tab"}, {"state", "off"}}, 90, 40},
        {{{"recipe", "check_box"}, {"state", "on"}}, 32, 32},
        {{{"recipe", "check_box"}, {"state", "off"}}, 32, 32},
        {{{"recipe", "badge"}, {"text", "12"}}, 30, 30},
        {{{"recipe", "badge"}, {"text", "NEW"}}, 48, 24},
        {{{"recipe", "star"}, {"state", "filled"}}, 40, 40},
        {{{"recipe", "star"}, {"state", "empty"}}, 40, 40},
        {{{"recipe", "gauge"}, {"part", "frame"}}, 200, 24},
        {{{"recipe", "gauge"}, {"part", "fill"}, {"color", "green"}}, 200, 24},
        {{{"recipe", "word"}, {"text", "시작"}}, 160, 60},
        {{{"recipe", "word"}, {"text", "开始游戏"}}, 160, 60},
        {{{"recipe", "logo"}, {"text", "ORLANE"}, {"creature", 2}}, 460, 170},
        {{{"recipe", "spark"}}, 32, 32},
        {{{"recipe", "spark"}, {"color", "gold"}}, 24, 24},
    };
    // Every glyph name is drawn bare; the single entry after the loop covers a glyph on a backing.
    for (const char* glyph :
         {"heart",     "coin",   "gold",       "ruby",        "ticket", "star",     "lock",      "gear",
          "option",    "close",  "arrow_left", "arrow_right", "plus",   "sound_on", "sound_off", "music_on",
          "music_off", "friend", "mail",       "trophy",      "gift",   "shop",     "card",      "question"})
        cases.push_back({{{"recipe", "icon"}, {"glyph", glyph}}, 40, 40});
    cases.push_back({{{"recipe", "icon"}, {"glyph", "arrow_left"}, {"backing", "orange"}, {"color", "cream"}}, 56, 56});
    for (const char* glyph : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "G", "x", "+", ",", "%", "/"})
        cases.push_back({{{"recipe", "digit"}, {"char", glyph}}, 24, 32});
    for (const char* glyph : {"A", "W", "g", "j", "i", "@", "~", "가"})
        cases.push_back({{{"recipe", "glyph"}, {"char", glyph}, {"outline_color", "dark_brown"}}, 32, 32});
    cases.push_back({{{"recipe", "glyph"}, {"char", "Q"}}, 32, 32});
    for (int kind = 1; kind <= 7; ++kind) {
        for (const char* mood : {"normal", "happy", "sad", "angry", "surprised", "sleep"})
            cases.push_back({{{"recipe", "creature"}, {"kind", kind}, {"mood", mood}}, 54, 54});
    }
    for (const char* kind : {"cake", "mummy", "bear", "candle", "zombie", "bread", "cotton"}) {
        // Takes frames 0, 3 and 6: the rest pose, one from the bob and one from the blink.
        for (int frame = 0; frame < 8; frame += 3)
            cases.push_back({{{"recipe", "tile_creature"}, {"kind", kind}, {"frame", frame}}, 54, 54});
        cases.push_back({{{"recipe", "tile_creature"}, {"kind", kind}, {"mood", "happy"}}, 54, 54});
    }
    for (const json& piece : {json{{"piece", "dice"}}, json{{"piece", "dice"}, {"frame", 3}}, json{{"piece", "box"}},
                              json{{"piece", "box"}, {"lives", 2}}, json{{"piece", "bubble"}}, json{{"piece", "lock"}},
                              json{{"piece", "lock"}, {"state", "hidden"}}, json{{"piece", "coin"}},
                              json{{"piece", "coin"}, {"kind", "king"}, {"frame", 2}}, json{{"piece", "coin"}, {"kind", "pot"}},
                              json{{"piece", "coin"}, {"kind", "box"}, {"frame", 1}},
                              json{{"piece", "burst"}, {"shape", "shard"}, {"color", "grey"}},
                              json{{"piece", "burst"}, {"shape", "star"}, {"frame", 5}}}) {
        // The loop variable is const, so the entry is copied before the recipe name shared by all
        // the pieces is added.
        json entry = piece;
        entry["recipe"] = "board_piece";
        cases.push_back({entry, 54, 54});
    }
    for (const char* kind : {"grass", "tree", "hill", "cloud", "sky", "road"})
        cases.push_back({{{"recipe", "scenery"}, {"kind", kind}}, 64, 64});
    for (const char* sky : {"day", "dusk", "night", "dawn", "dream"})
        for (const char* ground : {"meadow", "road", "forest", "hills"})
            cases.push_back({{{"recipe", "story_page"}, {"sky", sky}, {"ground", ground}}, 96, 128});
    for (const char* who : {"kolu", "chaser"}) {
        for (const char* pose : {"stand", "run", "jump", "cheer", "surprised", "sneak", "fall", "sleep", "wave"}) {
            cases.push_back({{{"recipe", "story_figure"}, {"who", who}, {"pose", pose}}, 80, 100});
            // Each pose is drawn a second time, turned left and with speed lines, in a wider box
            // because the lines need room beside the figure.
            cases.push_back(
                {{{"recipe", "story_figure"}, {"who", who}, {"pose", pose}, {"facing", "left"}, {"motion", "lines"}},
                 140, 100});
        }
    }
    return cases;
}

TEST(style_library, every_recipe_paints_a_good_share_of_its_cell_and_nothing_outside_it) {
    for (const auto& c : every_kind()) {
        SCOPED_TRACE(c.entry.dump());
        coverage painted = count_painted(must_draw(c.entry, c.width, c.height));
        // Even the faintest stray pixel counts, so soft shadows and outlines have to end inside
        // the cell too.
        EXPECT_EQ(painted.outside, 0);
        // Even a thin glyph such as "," or "/" covers some of its cell.
        EXPECT_GT(painted.inside, c.width * c.height / 25);
    }
}

// Each entry should fail for one reason, and the message must contain either the key at fault or
// the rejected value. All are drawn at 60 x 60.
TEST(style_library, bad_entries_fail_with_a_reason_that_names_the_problem) {
    struct bad_case {
        json entry;
        const char* named;
    };
    // Several cases sit just past a limit: creature kind 8 after 1 to 7, three lives where a box
    // takes 1 or 2, and frame 4 of 4, since frames count from 0 and end at 3. The logo's creature
    // is checked as a creature kind, so its error speaks of "kind" and not "creature".
    const std::vector<bad_case> cases{
        {{{"recipe", "sparkle"}}, "sparkle"},
        {{{"size", {8, 8}}}, "recipe"},
        {{{"recipe", "icon"}, {"glyph", "banana"}}, "banana"},
        {{{"recipe", "panel"}, {"color", "mauve-ish"}}, "color"},
        {{{"recipe", "panel"}, {"color", "#12345"}}, "color"},
        {{{"recipe", "button"}, {"state", "sideways"}}, "state"},
        {{{"recipe", "nine_slice"}}, "grid"},
        {{{"recipe", "nine_slice"}, {"grid", {1, 1, 50, 50}}}, "grid"},
        {{{"recipe", "creature"}, {"kind", 8}}, "kind"},
        {{{"recipe", "creature"}, {"kind", 2}, {"frame", 9}}, "frame"},
        {{{"recipe", "tile_creature"}, {"kind", "unicorn"}}, "unicorn"},
        {{{"recipe", "tile_creature"}, {"kind", "cake"}, {"frame", 8}}, "frame"},
        {{{"recipe", "board_piece"}, {"piece", "anvil"}}, "anvil"},
        {{{"recipe", "board_piece"}, {"piece", "box"}, {"lives", 3}}, "lives"},
        {{{"recipe", "board_piece"}, {"piece", "lock"}, {"state", "open"}}, "open"},
        {{{"recipe", "board_piece"}, {"piece", "coin"}, {"kind", "gem"}}, "gem"},
        {{{"recipe", "board_piece"}, {"piece", "burst"}, {"frames", 4}, {"frame", 4}}, "frame"},
        {{{"recipe", "digit"}, {"char", "Q"}}, "Q"},
        {{{"recipe", "glyph"}, {"char", "ab"}}, "ab"},
        {{{"recipe", "word"}}, "text"},
        {{{"recipe", "logo"}}, "text"},
        {{{"recipe", "logo"}, {"text", "ORLANE"}, {"creature", 40}}, "kind"},
        {{{"recipe", "scenery"}, {"kind", "volcano"}}, "volcano"},
        {{{"recipe", "icon"}, {"glyph", "plus"}, {"backing", "mauve-ish"}}, "backing"},
        {{{"recipe", "story_page"}, {"sky", "rainbow"}}, "rainbow"},
        {{{"recipe", "story_page"}, {"clouds", 40}}, "clouds"},
        {{{"recipe", "story_figure"}, {"who", "uncle"}}, "uncle"},
        {{{"recipe", "story_figure"}, {"pose", "dance"}}, "dance"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry.dump());
        // draw() needs somewhere to put its pixels; only the result and the message matter here.
        picture unused;
        std::string error;
        EXPECT_FALSE(draw(c.entry, 60, 60, unused, error));
        EXPECT_NE(error.find(c.named), std::string::npos) << error;
    }
}

TEST(style_library, a_story_page_covers_its_whole_cell_so_its_picture_has_no_holes) {
    // Pages are stored as JPEG, where an unpainted pixel would turn black.
    for (const char* sky : {"day", "night", "dream"}) {
        const picture page = must_draw({{"recipe", "story_page"}, {"sky", sky}, {"ground", "road"}}, 96, 128);
        int holes = 0;
        // Alpha below 255 counts as a hole, so a soft seam between two painted areas fails as well
        // as a bare gap.
        for (int y = 0; y < page.height; ++y)
            for (int x = 0; x < page.width; ++x) holes += page.alpha(x, y) < 255 ? 1 : 0;
        EXPECT_EQ(holes, 0) << sky;
    }
}

// An upright figure is drawn whole inside its box: a claw reaching ahead,
// a leaning head or its horns leave the box's sides and top clear rather
// than ending in a straight cut (its soles stand on the bottom edge). The boxes are the map's wandering chaser, a
// narrow one and a page's runner with speed lines behind it.
TEST(style_library, an_upright_story_figure_leaves_every_edge_of_its_box_clear) {
    struct box {
        int width, height;
        const char* motion;
    };
    for (const box& b : {box{140, 130, "none"}, box{80, 100, "none"}, box{200, 160, "lines"}}) {
        for (const char* who : {"kolu", "chaser"}) {
            // The poses "fall" and "sleep" are left out because the rule holds for upright figures
            // only; every_kind() still draws them.
            for (const char* pose : {"stand", "run", "jump", "cheer", "surprised", "sneak", "wave"}) {
                for (const char* facing : {"right", "left"}) {
                    const json entry{{"recipe", "story_figure"}, {"who", who},     {"pose", pose},
                                     {"facing", facing},         {"motion", b.motion}};
                    SCOPED_TRACE(entry.dump() + " in " + std::to_string(b.width) + " x " + std::to_string(b.height));
                    const picture figure = must_draw(entry, b.width, b.height);
                    int on_edge = 0;
                    // Counts any alpha in the left and right columns, and then in the top row. The
                    // bottom row itself is not scanned, since the soles rest there, but its two
                    // end pixels are covered by the columns.
                    for (int y = 0; y < b.height; ++y)
                        on_edge += (figure.alpha(0, y) > 0) + (figure.alpha(b.width - 1, y) > 0);
                    for (int x = 0; x < b.width; ++x) on_edge += figure.alpha(x, 0) > 0;
                    EXPECT_EQ(on_edge, 0);
                }
            }
        }
    }
}

// The run's chaser rises from below the board's foot, and at a run's
// opening wholly into view behind the mission card: it is a whole figure,
// its body ending in a rounded hem above its cell's foot, opaque through
// and through: no band of it fades to a see-through slab.
TEST(style_library, the_chasers_body_is_a_whole_opaque_figure_with_a_rounded_hem) {
    const picture body = must_draw({{"recipe", "chaser_body"}}, 160, 160);
    int foot = 0, see_through = 0;
    // The strongest alpha in the last two rows, so one faint pixel there is enough to show that
    // the hem touches the foot.
    for (int x = 0; x < 160; ++x) foot = std::max({foot, body.alpha(x, 158), body.alpha(x, 159)});
    // Inside the body (away from its outline's soft edge), between the
    // claws and the hem: every pixel fully drawn.
    for (int y = 100; y < 140; ++y)
        for (int x = 40; x < 130; ++x) see_through += body.alpha(x, y) < 250;
    // The sampled points fit a 160 x 160 cell only: if the figure is moved or drawn at another
    // size, the coordinates here must change with it.
    EXPECT_EQ(0, foot) << "the hem ends above the cell's foot";
    EXPECT_EQ(0, see_through) << "no see-through band";
    EXPECT_EQ(255, body.alpha(120, 40)) << "the head drawn whole";
    EXPECT_EQ(0, body.alpha(80, 154)) << "between two lobes of the hem";
}

TEST(style_library, nine_slice_corners_stay_the_same_at_any_size) {
    // The grid leaves 15 fixed pixels on every side: 15 + 30 + 15 = 60. Only the middle 30 may
    // stretch.
    const json frame{{"recipe", "nine_slice"}, {"size", {60, 60}}, {"grid", {15, 15, 30, 30}}, {"color", "paper"}};
    picture small = must_draw(frame, 60, 60);
    picture large = must_draw(frame, 173, 98);
    const int edge = 15;
    int compared = 0;
    for (int y = 0; y < edge; ++y) {
        for (int x = 0; x < edge; ++x) {
            // Top left, top right, bottom left, bottom right.
            EXPECT_EQ(small.alpha(x, y), large.alpha(x, y));
            // Corners are matched by their distance from the far edges: the last column is 59 in
            // the small picture and 172 in the large one, and the last rows are 59 and 97. at()
            // wants canvas coordinates, hence the margin in each term.
            EXPECT_EQ(small.at(small.margin + 59 - x, small.margin + y),
                      large.at(large.margin + 172 - x, large.margin + y));
            EXPECT_EQ(small.at(small.margin + x, small.margin + 59 - y),
                      large.at(large.margin + x, large.margin + 97 - y));
            EXPECT_EQ(small.at(small.margin + 59 - x, small.margin + 59 - y),
                      large.at(large.margin + 172 - x, large.margin + 97 - y));
            compared += small.alpha(x, y) > 0;
        }
    }
    // Guards against an empty success: two blank corners would match perfectly, so more than 112
    // of the 225 corner pixels must carry paint.
    EXPECT_GT(compared, edge * edge / 2);
    // The border is inside the fixed edges: the stretched middle is plain fill.
    EXPECT_EQ(small.at(small.margin + 30, small.margin + 30), large.at(large.margin + 90, large.margin + 50));
}

// A frame with wide fixed edges may ask for tighter corners; a radius past
// the smallest edge is held to it, so the corner never reaches the stretch.
TEST(style_library, nine_slice_radius_is_asked_for_and_held_inside_the_fixed_edges) {
    // 60 + 14 + 60 = 134, so the fixed edges are 60 wide and the largest radius that fits them is
    // 60.
    const json wide{{"recipe", "nine_slice"}, {"size", {134, 134}}, {"grid", {60, 60, 14, 14}}, {"color", "butter"}};
    json tight = wide, too_round = wide;
    tight["radius"] = 20;
    too_round["radius"] = 90;
    const picture by_default = must_draw(wide, 134, 134), tightened = must_draw(tight, 134, 134),
                  held = must_draw(too_round, 134, 134);
    // 14 px in from the corner the default's curve has not yet begun to fill.
    EXPECT_EQ(by_default.alpha(14, 14), 0);
    // A round corner of radius r crosses the diagonal about 0.29 r in from each side: 5.9 px for
    // 20, 17.6 px for 60. Pixel (14, 14) is therefore filled with the tight corner and bare with
    // the wide one.
    EXPECT_EQ(tightened.alpha(14, 14), 255);
    // The diagonal crosses the curve, so a radius of 90 let through unchanged would show up here
    // as differing alpha.
    for (int i = 0; i < 60; ++i) EXPECT_EQ(held.alpha(i, i), by_default.alpha(i, i)) << i;
}

// Shape as an alpha mask and colour as the mean of the opaque pixels.
struct creature_look {
    // One flag per texture pixel, row by row and without the margin. Masks can be compared index
    // by index only if both pictures have the same size.
    std::vector<bool> mask;
    double r = 0, g = 0, b = 0;
};

creature_look look_at(const picture& in_picture) {
    creature_look look;
    int count = 0;
    for (int y = 0; y < in_picture.height; ++y) {
        for (int x = 0; x < in_picture.width; ++x) {
            uint32_t pixel = in_picture.at(x + in_picture.margin, y + in_picture.margin);
            // The threshold keeps soft edges out of both mask and mean. Stored colours are
            // premultiplied, so faint pixels would also pull the mean towards black.
            bool solid = (pixel >> 24) > 200;
            look.mask.push_back(solid);
            if (!solid) continue;
            look.r += (pixel >> 16) & 0xFF;
            look.g += (pixel >> 8) & 0xFF;
            look.b += pixel & 0xFF;
            ++count;
        }
    }
    // With no solid pixel the count is 0 and the means become NaN, which fails the colour check in
    // expect_pairwise_distinct.
    look.r /= count, look.g /= count, look.b /= count;
    return look;
}

// Two creatures must differ in outline and in colour, each on its own; a strong difference in one
// does not make up for the other.
void expect_pairwise_distinct(const std::vector<json>& in_entries) {
    std::vector<creature_look> looks;
    for (const json& entry : in_entries) looks.push_back(look_at(must_draw(entry, 54, 54)));
    for (size_t a = 0; a < looks.size(); ++a) {
        // Starting after a visits each pair once, 21 pairs for seven entries, and never compares a
        // creature with itself.
        for (size_t b = a + 1; b < looks.size(); ++b) {
            SCOPED_TRACE(in_entries[a].dump() + " and " + in_entries[b].dump());
            int both = 0, either = 0;
            for (size_t i = 0; i < looks[a].mask.size(); ++i) {
                both += looks[a].mask[i] && looks[b].mask[i];
                either += looks[a].mask[i] || looks[b].mask[i];
            }
            // Shared area over combined area: 900 pixels solid in both and 1000 in either gives
            // 0.9, which is too alike. Without the cast, integer division would give 0 for any two
            // masks that are not identical.
            EXPECT_LT(static_cast<double>(both) / either, 0.88);
            // Straight-line distance between mean colours on a 0 to 255 scale. A difference of 20
            // in every channel gives about 34.6 and just fails.
            double distance = std::hypot(looks[a].r - looks[b].r, looks[a].g - looks[b].g, looks[a].b - looks[b].b);
            EXPECT_GT(distance, 35);
        }
    }
}

TEST(style_library, the_seven_creatures_differ_pairwise_in_shape_and_colour) {
    std::vector<json> meta, board;
    for (int kind = 1; kind <= 7; ++kind) meta.push_back({{"recipe", "creature"}, {"kind", kind}});
    expect_pairwise_distinct(meta);
    // The board's seven: a line of three must be seen at a glance.
    for (const char* kind : {"cake", "mummy", "bear", "candle", "zombie", "bread", "cotton"})
        board.push_back({{"recipe", "tile_creature"}, {"kind", kind}});
    // The two sets are checked separately, so a board creature may resemble one of the numbered
    // creatures.
    expect_pairwise_distinct(board);
}

TEST(style_library, creature_frames_animate_and_frame_zero_is_the_rest_pose) {
    auto frame = [](const char* anim, int number) {
        return must_draw({{"recipe", "creature"}, {"kind", 3}, {"anim", anim}, {"frame", number}}, 54, 54).argb;
    };
    // Drawn with neither anim nor frame, so the comparison also fixes what the defaults mean: a
    // still picture equals frame 0 of both animations.
    const auto rest = must_draw({{"recipe", "creature"}, {"kind", 3}}, 54, 54).argb;
    EXPECT_EQ(frame("bounce", 0), rest);
    EXPECT_EQ(frame("blink", 0), rest);
    for (int number = 1; number <= 3; ++number) {
        // Each frame is compared with the rest pose only; two moving frames may look the same as
        // each other.
        EXPECT_NE(frame("bounce", number), rest) << number;
        EXPECT_NE(frame("blink", number), rest) << number;
    }
}

TEST(style_library, board_creatures_breathe_and_blink_and_come_back_to_rest) {
    for (const char* kind : {"cake", "candle", "cotton"}) {
        // Captures the kind by value and varies only the frame, so any changed pixel comes from
        // the animation.
        auto frame = [kind](int in_number) {
            return must_draw({{"recipe", "tile_creature"}, {"kind", kind}, {"frame", in_number}}, 54, 54).argb;
        };
        const auto rest = must_draw({{"recipe", "tile_creature"}, {"kind", kind}}, 54, 54).argb;
        EXPECT_EQ(frame(0), rest) << kind;
        // Frame 4 rests again between the bob and the blink.
        EXPECT_EQ(frame(4), rest) << kind;
        for (int number : {1, 2, 3, 5, 6, 7}) EXPECT_NE(frame(number), rest) << kind << " frame " << number;
    }
}

TEST(style_library, a_box_leaves_the_creature_under_it_in_sight) {
    for (int lives : {1, 2}) {
        const picture box = must_draw({{"recipe", "board_piece"}, {"piece", "box"}, {"lives", lives}}, 54, 54);
        // (27, 27) is the centre of the 54-pixel cell and (4, 27) lies on the left side of the
        // frame at half height. The middle may be tinted, up to alpha 99, but not filled.
        EXPECT_LT(box.alpha(27, 27), 100) << lives << " lives: the middle is open";
        EXPECT_GT(box.alpha(4, 27), 200) << lives << " lives: the frame is solid";
    }
}

TEST(style_library, a_burst_fades_out_over_its_frames) {
    // Sums alpha over the cell, so fewer pixels and fainter pixels both lower the result. The
    // strict comparison below means that no two neighbouring frames may weigh the same.
    auto ink = [](int in_frame) {
        const picture burst =
            must_draw({{"recipe", "board_piece"}, {"piece", "burst"}, {"frame", in_frame}, {"frames", 6}}, 64, 64);
        long sum = 0;
        for (int y = 0; y < burst.height; ++y)
            for (int x = 0; x < burst.width; ++x) sum += burst.alpha(x, y);
        return sum;
    };
    // With 6 frames the numbers run from 0 to 5, and each is compared with the one before it.
    for (int frame = 1; frame < 6; ++frame) EXPECT_LT(ink(frame), ink(frame - 1)) << frame;
    EXPECT_GT(ink(5), 0) << "the last frame still shows a trace";
}

// A story page's line on its panel: plain text in its colour, without the
// outline and the lighter top of picture words, which blur when the page
// is shown at twice its size.
TEST(style_library, a_word_without_outline_is_one_plain_colour) {
    // Only fully opaque pixels are counted. Smoothed letter edges are stored as many premultiplied
    // shades and would make even plain text look many-coloured.
    auto opaque_colours = [](const picture& in_picture) {
        std::vector<uint32_t> seen;
        for (uint32_t pixel : in_picture.argb)
            if ((pixel >> 24) == 255 && std::find(seen.begin(), seen.end(), pixel) == seen.end()) seen.push_back(pixel);
        return seen.size();
    };
    const json plain{{"recipe", "word"}, {"text", "날마다 뛰어놀았어요."}, {"color", "brown"}, {"outline_width", 0},
                     {"text_size", 22}};
    json outlined = plain;
    // Without the key the recipe falls back to its default outline, so the second check covers
    // what other picture words get.
    outlined.erase("outline_width");
    // Exactly 1 also proves that the text was drawn: a blank picture would give 0.
    EXPECT_EQ(1u, opaque_colours(must_draw(plain, 332, 36)));
    EXPECT_GT(opaque_colours(must_draw(outlined, 332, 36)), 1u);
}

// The dress room's sign board carries its word.
TEST(style_library, a_panel_paints_its_word_when_it_has_one) {
    const json board{{"recipe", "panel"}, {"color", "wood"}};
    // Copied from the bare board, so the text is the only difference between the two drawings.
    json signed_board = board;
    signed_board["text"] = "드레스룸";
    const picture bare = must_draw(board, 520, 64);
    const picture lettered = must_draw(signed_board, 520, 64);
    int differ = 0;
    // Both pictures are drawn at one size, so equal indexes mean equal positions. More than 520 *
    // 64 / 20 = 1664 pixels must change, which is 5% of the board.
    for (size_t i = 0; i < bare.argb.size(); ++i) differ += bare.argb[i] != lettered.argb[i];
    EXPECT_GT(differ, 520 * 64 / 20) << "the word covers a good share of the board";
}

TEST(style_library, korean_and_chinese_words_render_with_the_nanum_face) {
    // Coverage alone cannot show this, because the placeholder commonly drawn for an unknown
    // character leaves ink as well.
    EXPECT_EQ(assetc::style::count_unknown_glyphs("게임 시작", 40), 0);
    EXPECT_EQ(assetc::style::count_unknown_glyphs("开始", 40), 0);
}

TEST(style_library, digits_of_a_bitmap_font_share_one_baseline) {
    // Scans upwards from the bottom and returns the first row with a pixel more than half opaque,
    // so a faint fringe under a glyph does not count. Rows are numbered from the top; -1 means no
    // such pixel was found.
    auto lowest_ink_row = [](const char* glyph) {
        picture p = must_draw({{"recipe", "digit"}, {"char", glyph}}, 24, 32);
        for (int y = p.height - 1; y >= 0; --y) {
            for (int x = 0; x < p.width; ++x) {
                if (p.alpha(x, y) > 128) return y;
            }
        }
        return -1;
    };
    const int baseline = lowest_ink_row("0");
    // One row of slack allows for round shapes that dip slightly below flat ones: if "0" ends on
    // row 27, rows 26 to 28 pass. The comma is not in the list, as its tail hangs below the
    // baseline by design.
    for (const char* glyph : {"1", "4", "7", "G", "x", "%"}) EXPECT_NEAR(lowest_ink_row(glyph), baseline, 1) << glyph;
}

}
