// The sheet labels share: places handed out clear of each other, and the
// room of places given back taken again, also by labels grown larger.
#include "runtime/text/text_sheet.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace rt {
namespace {

bitmap filled(int in_w, int in_h) { return bitmap(in_w, in_h, 0xFFFFFFFF); }

TEST(text_sheet, places_keep_the_gap_and_a_full_sheet_says_so) {
    text_sheet sheet(64, 64);
    const std::optional<rect> a = sheet.place(filled(30, 10));
    const std::optional<rect> b = sheet.place(filled(30, 10));
    ASSERT_TRUE(a && b);
    EXPECT_EQ(0, a->x);
    EXPECT_EQ(30 + text_sheet::GAP, b->x);
    EXPECT_EQ(0, b->y);
    EXPECT_FALSE(sheet.place(filled(65, 4)));
    EXPECT_FALSE(sheet.place(filled(64, 60)));
}

// Labels of a popup popping in are drawn again at a larger size frame after
// frame; each time they give their places back and need larger ones.
TEST(text_sheet, labels_growing_one_after_another_keep_finding_room) {
    text_sheet sheet(128, 64);
    std::vector<std::optional<rect>> places(4);
    for (int grow = 0; grow <= 10; ++grow)
        for (auto& place : places) {
            place = sheet.place(filled(20 + grow, 8 + grow), place);
            ASSERT_TRUE(place) << "grown by " << grow;
        }
    // No two places overlap or touch.
    for (std::size_t i = 0; i < places.size(); ++i)
        for (std::size_t j = i + 1; j < places.size(); ++j) {
            const rect& p = *places[i];
            const rect& q = *places[j];
            const bool apart = p.right() + text_sheet::GAP <= q.x || q.right() + text_sheet::GAP <= p.x ||
                               p.bottom() + text_sheet::GAP <= q.y || q.bottom() + text_sheet::GAP <= p.y;
            EXPECT_TRUE(apart) << i << " and " << j;
        }
}

TEST(text_sheet, a_place_given_back_is_cleared_and_taken_again) {
    text_sheet sheet(64, 64);
    const std::optional<rect> first = sheet.place(filled(40, 20));
    ASSERT_TRUE(first);
    sheet.release(*first);
    EXPECT_EQ(0u, sheet.source()->pixels().pixel(10, 10));
    const std::optional<rect> again = sheet.place(filled(64, 64));
    ASSERT_TRUE(again);
    EXPECT_EQ(0, again->x);
    EXPECT_EQ(0, again->y);
}

}  // namespace
}  // namespace rt
