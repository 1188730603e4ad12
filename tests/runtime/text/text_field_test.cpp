/*
 * Puts text labels on a 400×300 stage and judges them by what is drawn: the bounds of the ink,
 * single pixels, the number of draw calls and how often a label made its picture. A case changes a
 * label's properties and then runs a frame or takes a screenshot, which brings the label up to
 * date; only then are its fitted size and render count read. Cases on speed-ups, such as shared
 * sheets and glyphs drawn straight from a bitmap font, compare the whole screen with the same text
 * drawn the plain way.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <tuple>
#include <vector>

#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/text/bitmap_font.h"
#include "runtime/text/code_points.h"
#include "runtime/text/text_layout.h"
#include "runtime/text/text_field.h"
#include "runtime/text/text_sheet.h"
#include "support/app/stepped_app.h"
#include "text_fixture.h"

namespace {

// Googletest builds a new fixture for each case, so each starts with its own app and stage. The
// app member is constructed before SetUp registers the fonts.
class text_field_test : public ::testing::Test {
protected:
    void SetUp() override { text_test::register_debian_fonts(); }

    // The label is white and stands at (10, 10), which is why the expected positions below carry
    // an extra 10. The stage keeps the label alive, so a case may drop the returned pointer.
    std::shared_ptr<rt::text_field> add(double w, double h, const std::string& text, double size,
                                        const std::string& font = "nanumgothic") {
        auto f = std::make_shared<rt::text_field>(w, h, text, font, size, 0xFFFFFF);
        f->set_position(10, 10);
        app.stage().gpu_root()->add_child(f);
        return f;
    }

    // A 30-high label of 20 points at (10, y) that draws from the sheet.
    std::shared_ptr<rt::text_field> add_on(const std::shared_ptr<rt::text_sheet>& in_sheet, double w, double y,
                                           const std::string& text) {
        auto f = add(w, 30, text, 20);
        f->set_y(y);
        // The sheet is set before the first frame, so the label's first picture can already go
        // there.
        f->set_sheet(in_sheet);
        return f;
    }

    // Takes a new screenshot on each call, so it also draws whatever changed since the last one.
    // The result is in stage pixels.
    rt::rect ink() { return text_test::ink_bounds(app.screenshot()); }

    // A failed ASSERT leaves only this helper, not the case that called it. Registering a face
    // name again replaces the earlier font, so two cases can each define their own number_font.
    static void register_bitmap_font(const rt::bitmap& in_sheet, const std::string& in_xml) {
        std::string error;
        auto font = rt::bitmap_font::parse(rt::texture::from_bitmap(in_sheet), in_xml, error);
        ASSERT_TRUE(font) << error;
        rt::fonts::current().register_bitmap_font(font);
    }

    kolu_test::stepped_app app{400, 300};
};

TEST_F(text_field_test, a_box_that_fits_keeps_the_size_and_a_text_too_big_shrinks_until_it_fits) {
    auto fits = add(300, 40, "Hello", 20);
    app.frame();
    EXPECT_DOUBLE_EQ(20, fits->fitted_size());

    fits->set_text("Hello world, this line is much too long for the box");
    fits->set_font_size(48);
    // The screenshot comes first so that fitted_size is read after the new text and size have been
    // laid out.
    rt::rect drawn = ink();
    EXPECT_LT(fits->fitted_size(), 48);
    EXPECT_GT(fits->fitted_size(), 1);
    // Never clipped: all the ink lies inside the 300×40 box at (10, 10).
    EXPECT_GE(drawn.x, 10);
    EXPECT_GE(drawn.y, 10);
    EXPECT_LE(drawn.right(), 310);
    EXPECT_LE(drawn.bottom(), 50);
    EXPECT_GT(drawn.width, 200);  // and it was wrapped or shrunk, not dropped
}

TEST_F(text_field_test, a_long_korean_line_in_a_narrow_box_wraps_per_character_without_shrinking) {
    // The text has no spaces, so it can only break between characters. The box is 280 high, enough
    // for all the lines, so wrapping alone must do and the size stays 20.
    auto f = add(50, 280, "가나다라마바사아자차", 20);
    rt::rect drawn = ink();
    EXPECT_DOUBLE_EQ(20, f->fitted_size());
    EXPECT_LE(drawn.right(), 60);
    // Two characters a line: five lines of a 20-point face.
    EXPECT_GT(drawn.height, 4 * 20);
}

TEST_F(text_field_test, alignment_moves_the_drawn_pixels) {
    auto f = add(300, 100, "abc", 20);
    f->set_h_align(rt::h_align::left);
    rt::rect left = ink();
    f->set_h_align(rt::h_align::center);
    rt::rect center = ink();
    f->set_h_align(rt::h_align::right);
    rt::rect right = ink();
    EXPECT_LT(left.x, 20);
    // The box runs from 10 to 310, so its middle is 10 + 300 / 2 = 160. The tolerances leave room
    // for the blank margin beside a glyph.
    EXPECT_NEAR(160, center.x + center.width / 2, 3);
    EXPECT_NEAR(310, right.right(), 4);
    f->set_v_align(rt::v_align::center);
    rt::rect middle = ink();
    // The box's middle height is 10 + 100 / 2 = 60. The right-aligned ink above still stood at the
    // top, so centring must move it down by more than 20.
    EXPECT_NEAR(60, middle.y + middle.height / 2, 6);
    EXPECT_GT(middle.y, right.y + 20);
}

// The lines' box says where the text stands in its box, so a check can
// tell two texts or a text and a badge apart although their boxes meet.
TEST_F(text_field_test, the_lines_box_holds_the_drawn_ink_as_aligned) {
    auto f = add(300, 100, "", 20);
    app.frame();
    EXPECT_TRUE(f->lines_box().empty()) << "no text, no lines";
    f->set_text("abc\nde");
    f->set_h_align(rt::h_align::center);
    f->set_v_align(rt::v_align::center);
    const rt::rect drawn = ink();
    const rt::rect lines = f->lines_box();
    ASSERT_FALSE(lines.empty());
    EXPECT_LT(lines.width, 100) << "the lines, not the box";
    EXPECT_LT(lines.height, 70);
    // In stage pixels the label stands at (10, 10): the ink lies in its lines.
    EXPECT_LE(lines.x + 10 - 2, drawn.x);
    EXPECT_GE(lines.right() + 10 + 2, drawn.right());
    EXPECT_LE(lines.y + 10 - 2, drawn.y);
    EXPECT_GE(lines.bottom() + 10 + 2, drawn.bottom());
    // The lines' box is in the label's own coordinates, so the middle is 300 / 2 = 150 and not the
    // 160 seen on the stage.
    EXPECT_NEAR(150, lines.x + lines.width / 2, 2) << "centred as drawn";
}

TEST_F(text_field_test, the_picture_is_made_again_only_when_something_shown_changes) {
    auto f = add(200, 50, "12", 20);
    app.frame();
    app.frame();
    EXPECT_EQ(1, f->render_count());
    // Setting the value a label already has must not mark its picture as out of date.
    f->set_text("12");
    f->set_font_size(20);
    app.frame();
    EXPECT_EQ(1, f->render_count());

    f->set_text("345");
    app.frame();
    EXPECT_EQ(2, f->render_count());
    // The colour only tints the picture.
    f->set_color(0xFF0000);
    rt::bitmap red = app.screenshot();
    EXPECT_EQ(2, f->render_count());
    rt::rect r = text_test::ink_bounds(red);
    bool any_red = false;
    for (int y = int(r.y); y < int(r.bottom()); ++y)
        for (int x = int(r.x); x < int(r.right()); ++x) {
            std::uint32_t p = red.pixel(x, y);
            // Pixels are 0xRRGGBBAA, so the shifts by 24, 16 and 8 read red, green and blue. One
            // strongly red pixel is enough, as the smoothed edges of the glyphs are fainter.
            if ((p >> 24) > 200 && ((p >> 16) & 0xFF) < 40 && ((p >> 8) & 0xFF) < 40) any_red = true;
        }
    EXPECT_TRUE(any_red);

    // The changes pile up on the same label, and each must cost exactly one new picture. The count
    // is therefore taken again before every change.
    for (auto change : std::initializer_list<std::function<void()>>{
             [&] { f->set_font_size(22); }, [&] { f->set_box_width(150); }, [&] { f->set_font_name("mingliu"); },
             [&] { f->set_bold(true); }, [&] { f->set_h_align(rt::h_align::right); }}) {
        int before = f->render_count();
        change();
        app.frame();
        EXPECT_EQ(before + 1, f->render_count());
    }
    // Shown twice as large, it is drawn again at that scale so it stays sharp;
    // a hair of scale (a tween's step) keeps the picture.
    int before = f->render_count();
    app.stage().gpu_root()->set_scale(2);
    app.frame();
    EXPECT_EQ(before + 1, f->render_count());
    // From 2 to 2.01 the 200-wide label grows only from 400 to 402 pixels, so the old picture is
    // stretched instead of made again.
    app.stage().gpu_root()->set_scale(2.01);
    app.frame();
    EXPECT_EQ(before + 1, f->render_count());
}

// A label whose picture is made before it shows draws that picture in its
// first frame, at the scale it is shown at, with the pixels it would have
// had; a label too small to hold text makes none.
TEST_F(text_field_test, a_picture_made_before_the_label_shows_is_the_one_its_first_frame_draws) {
    app.stage().gpu_root()->set_scale(1.5);
    auto early = add(120, 40, "Stage 12", 20);
    auto late = add(120, 40, "Stage 12", 20);
    late->set_y(60);
    late->set_visible(false);
    early->set_visible(false);
    // The label is hidden but already stands under the scaled root, so the picture can be made at
    // 1.5. Made at 1, it would have to be drawn again on showing, and the count after the first
    // frame would be 2.
    early->make_picture_now();
    EXPECT_EQ(1, early->render_count());
    early->make_picture_now();
    EXPECT_EQ(1, early->render_count()) << "a picture that still fits is kept";

    // Both boxes lie on whole pixels: 10 x 10 and 10 x 60 at 1.5, 180 x 60 pixels.
    early->set_visible(true);
    const rt::bitmap early_box = app.screenshot().crop(15, 15, 180, 60);
    EXPECT_EQ(1, early->render_count());
    early->set_visible(false);
    late->set_visible(true);
    const rt::bitmap late_box = app.screenshot().crop(15, 90, 180, 60);
    EXPECT_EQ(1, late->render_count());
    EXPECT_FALSE(text_test::ink_bounds(early_box).empty());
    // memcmp reads early_box's byte count from both pictures, so the sizes must agree before it
    // runs.
    ASSERT_EQ(early_box.byte_size(), late_box.byte_size());
    EXPECT_EQ(0, std::memcmp(early_box.data(), late_box.data(), early_box.byte_size()));

    auto empty_box = add(0, 40, "Stage 12", 20);
    empty_box->make_picture_now();
    EXPECT_EQ(0, empty_box->render_count());
}

// A rim round the glyphs in its own colour, the glyphs in theirs inside it;
// as the picture holds both, a new colour draws it again.
TEST_F(text_field_test, an_outlined_text_draws_its_rim_round_its_glyphs_in_both_colours) {
    auto f = add(300, 60, "가나 Go", 30);
    // Counts the pixels of a fresh screenshot that satisfy the given test, so every call also
    // draws the latest change.
    const auto count = [&](auto in_is) {
        const rt::bitmap shot = app.screenshot();
        int n = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) n += in_is(shot.pixel(x, y)) ? 1 : 0;
        return n;
    };
    const auto red = [](std::uint32_t p) { return (p >> 24 & 0xFF) > 200 && (p >> 16 & 0xFF) < 60 && (p >> 8 & 0xFF) < 60; };
    const auto white = [](std::uint32_t p) { return (p >> 24 & 0xFF) > 240 && (p >> 16 & 0xFF) > 240 && (p >> 8 & 0xFF) > 240; };
    const auto yellow = [](std::uint32_t p) { return (p >> 24 & 0xFF) > 240 && (p >> 16 & 0xFF) > 240 && (p >> 8 & 0xFF) < 40; };
    // Measured before the outline is set, as the later thresholds are shares of this number.
    const int plain_white = count(white);
    EXPECT_EQ(0, count(red)) << "no rim yet";
    const rt::rect plain = ink();
    f->set_outline(0xFF0000, 2);
    const int rim = count(red);
    EXPECT_GT(rim, plain_white / 4) << "a rim round every glyph";
    EXPECT_GT(count(white), plain_white / 2) << "the glyphs keep their colour inside it";
    const rt::rect rimmed = ink();
    // The stage is at scale 1, so a rim of 2 units moves each side of the ink out by about 2
    // pixels.
    EXPECT_NEAR(plain.x - 2, rimmed.x, 1.5) << "two units wide";
    EXPECT_NEAR(plain.right() + 2, rimmed.right(), 1.5);
    const int drawn = f->render_count();
    f->set_color(0xFFFF00);
    EXPECT_GT(count(yellow), plain_white / 2);
    EXPECT_EQ(drawn + 1, f->render_count()) << "the picture holds the colour";
    // The rim's count must match exactly. Where red blends into white, green and blue rise
    // together; where it blends into yellow, green rises alike and blue stays 0. The red test so
    // picks the same pixels for either fill.
    EXPECT_EQ(rim, count(red));
}

TEST_F(text_field_test, korean_and_chinese_draw_under_any_font_name_through_the_fallback) {
    for (const char* font : {"nanumgothic", "mingliu", "arial", ""}) {
        for (const char* text : {"한국어", "\u4EEC\u8FD9", "Gold 100"}) {
            auto f = add(300, 60, text, 24, font);
            EXPECT_FALSE(ink().empty()) << font << " " << text;
            // Taken off the stage so that the next ink() cannot find this label's pixels and pass
            // for a text that drew nothing.
            f->remove_from_parent();
        }
    }
}

TEST_F(text_field_test, a_text_scaled_up_draws_at_its_shown_size) {
    auto f = add(100, 40, "Go", 20);
    rt::rect one = ink();
    app.stage().gpu_root()->set_scale(2);
    rt::rect two = ink();
    EXPECT_NEAR(2 * one.height, two.height, 3);
    // The fitted size is in the label's own units, so doubling the root's scale leaves it at 20
    // although the ink is twice as high.
    EXPECT_EQ(20, f->fitted_size());
}

TEST_F(text_field_test, a_bitmap_font_draws_its_glyphs_scaled_and_tinted) {
    // Two 4×6 white glyphs on an 8-pixel font; drawn at size 16 they are 8×12.
    rt::bitmap sheet(16, 8, 0);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 4; ++x) {
            sheet.set_pixel(x, y, 0xFFFFFFFF);
            sheet.set_pixel(8 + x, y, 0xFFFFFFFF);
        }
    std::string xml = R"(<font><info face="number_font" size="8"/><common lineHeight="8" base="7" scaleW="16" scaleH="8"/>
        <chars count="2">
          <char id="49" x="0" y="0" width="4" height="6" xoffset="0" yoffset="1" xadvance="5"/>
          <char id="71" x="8" y="0" width="4" height="6" xoffset="0" yoffset="1" xadvance="5"/>
        </chars></font>)";
    register_bitmap_font(sheet, xml);

    // Size 16 on a font of size 8 doubles every measure: the advance of 5 becomes 10, and the 4×6
    // glyph becomes 8×12. The ids 49 and 71 are the characters 1 and G.
    auto f = add(200, 100, "1G", 16, "number_font");
    f->set_color(0xFFC000);
    rt::bitmap shot = app.screenshot();
    rt::rect drawn = text_test::ink_bounds(shot);
    EXPECT_NEAR(12, drawn.height, 1);
    EXPECT_NEAR(10 + 8, drawn.width, 1);  // advance 10, then a glyph 8 wide
    EXPECT_NEAR(10 + 2, drawn.y, 1);      // yoffset 1 at twice the size
    // Four right and six down from the ink's corner is the middle of the first 8×12 glyph, away
    // from its edges. The shift by 8 then drops alpha, and white times the tint leaves the tint
    // itself.
    std::uint32_t centre = shot.pixel(int(drawn.x) + 4, int(drawn.y) + 6);
    EXPECT_EQ(0xFFC000u, centre >> 8);
    EXPECT_EQ(16, f->fitted_size());
}

// Text in a bitmap font is drawn glyph by glyph from the font's sheet; at
// its own size it must show what the picture of the text used to show, and
// labels of one font batch together.
TEST_F(text_field_test, bitmap_font_text_is_drawn_from_its_sheet_with_the_pixels_of_its_picture) {
    // The three glyphs differ on purpose: a checker of opaque and half-transparent white, one
    // filled only in its top 3 of 7 rows, and a plain grey. A shift by a pixel, a swapped glyph or
    // a wrong blend would show in the comparison.
    rt::bitmap sheet(24, 8, 0);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 5; ++x) {
            sheet.set_pixel(x, y, (x + y) % 2 ? 0xFFFFFFFF : 0xFFFFFF80);
            sheet.set_pixel(8 + x, y, y < 3 ? 0xFFFFFFFF : 0x00000000);
            sheet.set_pixel(16 + x, y, 0xC0C0C0FF);
        }
    std::string xml = R"(<font><info face="number_font" size="8"/><common lineHeight="9" base="8" scaleW="24" scaleH="8"/>
        <chars count="4">
          <char id="49" x="0" y="0" width="5" height="7" xoffset="0" yoffset="1" xadvance="6"/>
          <char id="50" x="8" y="0" width="5" height="7" xoffset="1" yoffset="0" xadvance="6"/>
          <char id="51" x="16" y="0" width="5" height="7" xoffset="0" yoffset="2" xadvance="5"/>
          <char id="32" x="0" y="0" width="0" height="0" xoffset="0" yoffset="0" xadvance="4"/>
        </chars></font>)";
    register_bitmap_font(sheet, xml);

    // At size 8 nothing is scaled. The advances of the first line add up to 6 + 6 + 4 + 5 + 6 = 27
    // and those of the second to 17, so centring has to place each line by itself. The space has
    // an empty glyph and only moves the pen.
    const std::string text = "12 31\n321";
    auto label = add(60, 24, text, 8, "number_font");
    label->set_color(0xFFC000);
    label->set_h_align(rt::h_align::center);
    auto second = add(60, 24, "213", 8, "number_font");
    second->set_y(50);
    app.frame();
    EXPECT_EQ(1, app.app().draw_calls()) << "two labels of one font are one batch";
    const rt::bitmap quads = app.screenshot();

    // The picture the text used to be drawn from, laid out the same way.
    label->remove_from_parent();
    // Both labels must leave before the pictures come, or the half-transparent pixels would be
    // drawn twice.
    second->remove_from_parent();
    auto paint = [](const std::string& in_text, rt::h_align in_h) {
        rt::bitmap picture(60, 24, 0);
        rt::text_layout::lay_out(rt::code_points::decode(in_text), rt::fonts::current().resolve("number_font", 8, false), 60)
            .paint(picture, in_h, rt::v_align::top);
        return rt::texture::from_bitmap(picture);
    };
    // Each tuple repeats one label above: its text, its y, its alignment and its tint. The second
    // label set neither colour nor alignment, so it stands for the defaults, white and left.
    for (auto [t, y, h, tint] : {std::tuple{text, 10.0, rt::h_align::center, 0xFFC000u},
                                 std::tuple{std::string("213"), 50.0, rt::h_align::left, 0xFFFFFFu}}) {
        auto picture = std::make_shared<rt::image>(paint(t, h));
        picture->set_position(10, y);
        picture->set_color(tint);
        app.stage().gpu_root()->add_child(picture);
    }
    EXPECT_TRUE(text_test::same_pixels(app.screenshot(), quads));
}

TEST_F(text_field_test, labels_of_one_sheet_are_one_batch_with_the_pixels_of_their_own_pictures) {
    auto sheet = std::make_shared<rt::text_sheet>(512, 256);
    struct label_case {
        std::string text;
        double x, y, scale;
        std::uint32_t color;
    };
    // The second label stands at fractions of a pixel and the third is scaled by 1.5, so the
    // comparison also covers pictures that do not fall on whole pixels.
    const std::vector<label_case> cases{{"12", 10, 10, 1, 0xFFFFFF},
                                        {"345", 120.5, 40.25, 1, 0xFFC000},
                                        {"가나", 30, 150, 1.5, 0x80FF80}};
    // Builds the same three labels each time, so the only difference between two runs is whether
    // they draw from the sheet or from pictures of their own.
    auto lay_out = [&](bool in_shared) {
        std::vector<std::shared_ptr<rt::text_field>> out;
        for (const label_case& each : cases) {
            auto f = add(90, 40, each.text, 24);
            f->set_position(each.x, each.y);
            f->set_scale(each.scale);
            f->set_color(each.color);
            f->set_bold(true);
            if (in_shared) f->set_sheet(sheet);
            out.push_back(f);
        }
        return out;
    };
    auto own = lay_out(false);
    app.frame();
    EXPECT_EQ(3, app.app().draw_calls());
    const rt::bitmap alone = app.screenshot();
    // The reference labels are removed before the shared ones are added; left on the stage they
    // would add draw calls and cover the same spots.
    for (auto& f : own) f->remove_from_parent();

    auto shared = lay_out(true);
    app.frame();
    EXPECT_EQ(1, app.app().draw_calls()) << "labels of one sheet batch together";
    EXPECT_TRUE(text_test::same_pixels(app.screenshot(), alone));

    // Drawn again at its size, a label keeps its place; at another size it
    // takes a new one, and the others stay as they were.
    shared[0]->set_text("21");
    shared[1]->set_font_size(20);
    shared[1]->set_box_width(120);
    app.frame();
    EXPECT_EQ(1, app.app().draw_calls());
    for (auto& f : shared) f->remove_from_parent();
    // New labels with pictures of their own get the same edits and give the expected screen, so
    // the shared ones are compared with labels that have no earlier place in a sheet.
    own = lay_out(false);
    own[0]->set_text("21");
    own[1]->set_font_size(20);
    own[1]->set_box_width(120);
    const rt::bitmap expected = app.screenshot();
    for (auto& f : own) f->remove_from_parent();
    // Added back in their first order, so that the two screens also agree in drawing order.
    for (auto& f : shared) app.stage().gpu_root()->add_child(f);
    EXPECT_TRUE(text_test::same_pixels(app.screenshot(), expected));
}

TEST_F(text_field_test, a_sheet_given_below_a_node_reaches_its_nested_and_hidden_labels) {
    auto screen = std::make_shared<rt::container>();
    auto row = std::make_shared<rt::container>();
    screen->add_child(row);
    app.stage().gpu_root()->add_child(screen);
    std::vector<std::shared_ptr<rt::text_field>> labels;
    for (int i = 0; i < 3; ++i) {
        auto label = std::make_shared<rt::text_field>(60, 30, std::to_string(i), "nanumgothic", 20, 0xFFFFFF);
        label->set_position(10 + 70 * i, 10 + 40 * i);
        (i == 0 ? screen : row)->add_child(label);
        labels.push_back(label);
    }
    labels[2]->set_visible(false);
    // Called once the tree is built: one label hangs on the screen itself, two lie a level deeper
    // in the row, and the last of those is hidden. The labels hold the sheet from here on, as the
    // case keeps no pointer to it.
    rt::text_field::set_sheet_below(*screen, std::make_shared<rt::text_sheet>(256, 128));
    app.frame();
    // The hidden label is shown only after a frame has drawn the others, so it takes its place in
    // a sheet already in use and must still join their batch.
    labels[2]->set_visible(true);
    app.frame();
    EXPECT_EQ(1, app.app().draw_calls()) << "one sheet for all three";
}

TEST_F(text_field_test, a_label_that_finds_its_sheet_full_keeps_a_picture_of_its_own) {
    auto sheet = std::make_shared<rt::text_sheet>(64, 32);
    // A 60×30 box fits the 64×32 sheet, while the second label is 200 wide and cannot. That gives
    // two draw calls, one for the sheet and one for the second label's own picture.
    add_on(sheet, 60, 10, "1");
    add_on(sheet, 200, 100, "2");
    app.frame();
    EXPECT_EQ(2, app.app().draw_calls());
    // The first label's box ends at y 40, so ink below 100 can only belong to the second.
    EXPECT_GT(text_test::ink_bounds(app.screenshot()).bottom(), 100) << "the second label is drawn all the same";
}

TEST_F(text_field_test, a_label_that_bounces_again_and_again_keeps_finding_room_in_its_sheet) {
    auto sheet = std::make_shared<rt::text_sheet>(256, 128);
    auto label = add_on(sheet, 60, 10, "7");
    add_on(sheet, 60, 60, "8");
    // A bounce changes the scale six times, so 40 bounces make 240 changes. If each kept a new
    // place of at least 60×30 = 1800 pixels, they would need 432,000, and the sheet has 256×128 =
    // 32,768.
    for (int bounce = 0; bounce < 40; ++bounce)
        for (double scale : {1.0, 1.1, 1.2, 1.3, 1.2, 1.1, 1.0}) {
            label->set_scale(scale);
            app.frame();
        }
    // A label that found no room would fall back to its own picture and make this 2.
    EXPECT_EQ(1, app.app().draw_calls()) << "the places it left were given back";
}

}  // namespace
