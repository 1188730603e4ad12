// The big and mid card faces drawn from card rows of a small table: which
// copies, score bonus and rise they show, the ability line and where the
// score line goes without one, the badges, the greyed picture of a card
// not owned, pictures that arrive late and a disabled face.
#include <gtest/gtest.h>

#include "../card_shop/card_shop_fixture.h"
#include "logic/lang/lang_enum.h"
#include "ui/card_frame/big/card_frame.h"
#include "ui/card_frame/mid/card_frame.h"

namespace ui::card_frame {
namespace {

using logic::lang::lang_enum;

class card_frame_test : public ui_test::card_shop_fixture {
public:
    // The tests lean on what this table leaves out: there is no row for card 77, code 6 of card 3
    // has no text, and the grade of card 9 has no badge or label.
    void SetUp() override {
        card_shop_fixture::SetUp();
        // Card 1: scores 2, 3, 5, 6, 9 by level; card 2 a gold card; card 3
        // an ability without a text; card 4 of grade SS; card 9 of no grade.
        logic::card::local_data::getInstance().process_after_load(R"([
            {"i": 1, "n_c": "one", "d_c": "first", "l": 0, "t": 8, "a_t": 8, "a_v": 1, "f": "wood_shield",
             "s_1": 2, "s_2": 3, "s_3": 5, "s_4": 6, "s_5": 9, "b_a": 1},
            {"i": 2, "n_c": "two", "l": 1, "t": 3, "a_t": 0, "a_v": 7, "f": "coin_bag", "s_1": 1, "s_2": 1},
            {"i": 3, "n_c": "three", "l": 2, "t": 1, "a_t": 6, "f": "purse", "s_1": 4},
            {"i": 4, "n_c": "four", "l": 4, "t": 5, "a_t": 5, "a_v": 1, "f": "super_star"},
            {"i": 9, "n_c": "nine", "l": 9, "t": 0, "f": "snail"}
        ])",
                                                                  false);
    }
    std::shared_ptr<big::card_frame> make_big() {
        auto face = std::make_shared<big::card_frame>();
        screen()->add_child(face);
        face->init();
        return face;
    }
    // Without a callback the face is only looked at; the tap test passes one to count its taps.
    std::shared_ptr<mid::card_frame> make_mid(mid::card_frame::callback_fn in_tap = nullptr) {
        auto face = std::make_shared<mid::card_frame>(std::move(in_tap));
        screen()->add_child(face);
        face->init();
        return face;
    }
    // Sets the number of copies and does not add to it: own(1, 3) after own(1, 1) makes three, not
    // four. ASSERT_TRUE needs a function that returns void, and its failure ends only this helper.
    static void own(std::int64_t in_card, int in_copies) { ASSERT_TRUE(owned().set_count(in_card, in_copies)); }
    std::string score(int in_percent) { return text(lang_enum::TXT_SCORE) + " +" + std::to_string(in_percent) + "%"; }
};

TEST_F(card_frame_test, the_big_face_shows_copies_and_the_score_of_the_copies_owned) {
    auto face = make_big();
    // The score follows the copies owned: 3 copies read s_3 = 5, and the rise is 5 - 2 = 3 over
    // s_1. 7 copies stop at s_5 = 9, and none still shows s_1 with no rise. The third argument of
    // set_info changes only the copies line: -1 shows the copies owned, 5 shows x5, while 0 and -4
    // show nothing.
    const struct {
        int owned;
        std::int64_t count;
        std::string copies;
        int score;
        std::string rise;
    } CASES[] = {{0, -1, "", 2, ""}, {1, -1, "x1", 2, ""}, {3, -1, "x3", 5, "+3"}, {7, -1, "x7", 9, "+7"},
                 {3, 5, "x5", 5, "+3"}, {3, 0, "", 5, "+3"}, {2, -4, "", 3, "+1"}};
    // One face goes through all the rows, so a copies or rise text left from the row before would
    // be caught, as when x5 is followed by an empty line.
    for (const auto& c : CASES) {
        own(1, c.owned);
        ASSERT_TRUE(face->set_info(1, false, c.count)) << c.owned;
        EXPECT_TRUE(face->is_front());
        EXPECT_EQ(c.copies, face->count_text()->text()) << c.owned << " " << c.count;
        EXPECT_EQ(!c.copies.empty(), face->count_text()->visible());
        EXPECT_EQ(score(c.score), face->score_text()->text()) << c.owned;
        EXPECT_EQ(c.rise, face->rise_text()->text()) << c.owned;
        EXPECT_EQ(!c.rise.empty(), face->rise_text()->visible());
    }
    EXPECT_EQ("one", face->title()->text());
    EXPECT_EQ("first", face->desc_text()->text());
    EXPECT_EQ(big::card_frame::TXT_COLOR_ABILITY_BOLD, face->ability_text()->color());
    EXPECT_EQ(big::card_frame::TXT_COLOR_SCORE_NORMAL, face->score_text()->color());
}

TEST_F(card_frame_test, the_ability_line_follows_the_kind_and_the_code) {
    auto face = make_big();
    ASSERT_TRUE(face->set_info(1, false));
    // The score line's place below an ability line, kept to measure the shift for card 3.
    const double with_line = face->score_text()->y();
    EXPECT_TRUE(face->ability_text()->visible());

    ASSERT_TRUE(face->set_info(2, false));
    EXPECT_TRUE(face->ability_text()->visible()) << "a gold card shows the gold text whatever its code";
    // Only the beginning is compared, so the line may carry more after the gold text.
    EXPECT_EQ(text(lang_enum::TXT_CARD_ABILITY_ADD_GOLD), face->ability_text()->text().substr(0, text(lang_enum::TXT_CARD_ABILITY_ADD_GOLD).size()));

    ASSERT_TRUE(face->set_info(3, false));
    EXPECT_FALSE(face->ability_text()->visible()) << "code 6 has no text";
    // With no ability line above it the score line moves up by 16.
    EXPECT_EQ(with_line - 16, face->score_text()->y());
}

TEST_F(card_frame_test, badges_by_grade_and_the_back_for_an_unknown_card) {
    auto face = make_big();
    ASSERT_TRUE(face->set_info(4, false));
    EXPECT_EQ(text(lang_enum::TXT_CARD_GRADE_SS), face->grade_text()->text());
    EXPECT_EQ(25, face->grade_text()->font_size());
    ASSERT_TRUE(face->set_info(1, false));
    // The size is set anew for each card: after SS at 25 the same face must return to 30.
    EXPECT_EQ(30, face->grade_text()->font_size());
    // An unknown grade hides only the badge and set_info still succeeds. An unknown card, such as
    // 77 below, returns false, turns the face to its back and hides the title.
    ASSERT_TRUE(face->set_info(9, false));
    EXPECT_FALSE(face->grade_text()->visible());
    EXPECT_FALSE(face->set_info(77, false));
    EXPECT_FALSE(face->is_front());
    EXPECT_FALSE(face->title()->visible());

    auto tile = make_mid();
    ASSERT_TRUE(tile->set_info(9, false));
    EXPECT_FALSE(tile->badge()->visible());
    EXPECT_FALSE(tile->label()->visible()) << "no label outside the grades";
    ASSERT_TRUE(tile->set_info(4, false));
    EXPECT_EQ(20, tile->grade_text()->font_size());
}

TEST_F(card_frame_test, the_mid_face_greys_a_card_not_owned_and_shows_only_the_last_picture_asked) {
    auto tile = make_mid();
    ASSERT_TRUE(tile->set_info(1, false));
    // No copy of card 1 was given in this test, so its picture is grey and the copies line is
    // hidden.
    EXPECT_TRUE(tile->is_picture_gray());
    EXPECT_FALSE(tile->count_text()->visible());
    own(2, 2);
    ASSERT_TRUE(tile->set_info(2, false));
    EXPECT_FALSE(tile->is_picture_gray());
    EXPECT_EQ("x2", tile->count_text()->text());
    // The picture comes some frames after set_info. The result of the wait is not used; the ASSERT
    // that follows fails if the picture never came.
    frames_until([&] { return tile->picture()->visible(); });
    ASSERT_TRUE(tile->picture()->visible());
    EXPECT_FALSE(tile->back()->visible());

    // Card 1 asked, then card 3 before card 1's picture came: only 3's stands.
    ASSERT_TRUE(tile->set_info(1, false));
    ASSERT_TRUE(tile->set_info(3, false));
    frames_until([&] { return tile->picture()->visible(); });
    // These frames leave room for card 1's late picture. The texture is then held and compared
    // again ten frames later, so a picture put in afterwards would show as a changed pointer.
    frames(10);
    const auto shown = tile->picture()->get_texture();
    ASSERT_TRUE(shown);
    frames(10);
    EXPECT_EQ(shown, tile->picture()->get_texture());

    // Hiding the label lasts until the next set_info, which shows it again for a card whose grade
    // has one.
    tile->hide_label();
    EXPECT_FALSE(tile->label()->visible());
    ASSERT_TRUE(tile->set_info(3, false));
    EXPECT_TRUE(tile->label()->visible());
}

TEST_F(card_frame_test, a_disabled_mid_face_ignores_taps_and_keeps_the_grey_of_a_card_not_owned) {
    int taps = 0;
    auto tile = make_mid([&] { ++taps; });
    tile->set_position(100, 100);
    ASSERT_TRUE(tile->set_info(1, false));
    tile->set_enabled(false);
    tap_on(*tile);
    // The tap gets two frames to be handled, so a count of 0 means it was ignored and not merely
    // still waiting.
    frames(2);
    EXPECT_EQ(0, taps);
    tile->set_enabled(true);
    // Enabling the face must not clear the grey, which here belongs to a card not owned and not to
    // the disabled state.
    EXPECT_TRUE(tile->is_picture_gray());
    // The same tap now counts, which also proves that the first one was aimed at the tile.
    tap_on(*tile);
    frames(2);
    EXPECT_EQ(1, taps);
}

}  // namespace
}  // namespace ui::card_frame
