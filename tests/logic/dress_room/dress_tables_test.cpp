/*
 * Loads the dress piece table and the full-set table, from short JSON rows and from the game's own
 * files, and checks what their lookups return. The table tests pass text through the fixture's
 * load, which reports loaded, failed or none, and then read the shared table objects. A set refers
 * to its pieces by number, so the last test needs both tables loaded and follows those numbers
 * from one into the other. The conversion test needs no table.
 */
#include <gtest/gtest.h>

#include <string>

#include "logic/dress_room/full_set/data/local_data.h"
#include "logic/dress_room/full_set/full_set_enum.h"
#include "logic/dress_room/local_data.h"
#include "logic/table_file_fixture.h"
#include "support/resource_dirs.h"

namespace {

using logic::dress_room::dress_room_data;
using logic::dress_room::full_set::full_set_enum;
using dress_parts = logic::dress_room::local_data;
using full_sets = logic::dress_room::full_set::data::local_data;

class dress_tables_test : public kolu_test::table_file_fixture {
protected:
    // Reads from the source tree, so "fullset" gives the text of assets/data/fullset.json under
    // KOLU_SOURCE_DIR.
    static std::string authored(const std::string& in_name) {
        return kolu_test::resource_dirs::read(std::string(KOLU_SOURCE_DIR) + "/assets/data/" + in_name + ".json");
    }
};

TEST_F(dress_tables_test, a_piece_keeps_its_filled_texture_pairs_in_order_and_its_tab_pictures) {
    // A pair counts only when its bone type is not negative and its texture is not "-". Of the
    // coat's four, the second fails on -1 and the third on "-", which leaves (3, body_a) and (5,
    // hand_a).
    ASSERT_EQ(report::loaded, load(dress_parts::getInstance(), dress_parts::FILENAME, R"([
        {"index": 0, "tab": 1, "cost": "120", "c_t": 0, "n_e": "coat", "gold": 2, "score": -1,
         "file": "coat", "file_s": "coat_s",
         "b_t": 3, "tex": "body_a", "b_t2": -1, "tex2": "cape_x", "b_t3": 4, "tex3": "-", "b_t4": 5, "tex4": "hand_a"},
        {"index": 1, "tab": 3, "file": "odd", "b_t": -1, "tex": "-", "b_t2": 2, "tex2": "stick_b"},
        {"index": 2, "tab": 0, "b_t": -1, "tex": "-", "b_t2": -1, "tex2": "-", "b_t3": -7, "tex3": "x"}
    ])"));
    const dress_room_data* coat = dress_parts::getInstance().get_data_using_index(0);
    ASSERT_NE(nullptr, coat);
    // The cost is written as the string "120" in the row and still reads as a number.
    EXPECT_EQ(120, coat->cost());
    EXPECT_EQ(0u, coat->cost_type());
    EXPECT_EQ(-1, coat->score_bonus());
    EXPECT_EQ("dress_room/img/normal/body/coat.png", coat->filename());
    EXPECT_EQ("dress_room/img/small/body/coat_s.png", coat->filename_small());
    ASSERT_EQ(2u, coat->tex_data_vec().size());
    EXPECT_EQ("body_a", coat->get_texture_data(0)->texture_name());
    // Kept pairs close up: position 1 holds the fourth pair of the row, not the second.
    EXPECT_EQ(5u, coat->get_texture_data(1)->bone_type());
    EXPECT_EQ(nullptr, coat->get_texture_data(2));
    EXPECT_TRUE(coat->has_texture(5));
    // Bone 4 is named in the row, but its texture is "-", so the piece has nothing there.
    EXPECT_FALSE(coat->has_texture(4));

    // Tab 3 has no picture folder but keeps its textures.
    const dress_room_data* odd = dress_parts::getInstance().get_data_using_index(1);
    EXPECT_EQ("", odd->filename());
    EXPECT_EQ("", odd->filename_small());
    ASSERT_EQ(1u, odd->tex_data_vec().size());
    EXPECT_EQ(2u, odd->get_texture_data(0)->bone_type());

    // Nothing filled, and a negative bone type other than -1 carries nothing either.
    const dress_room_data* bare = dress_parts::getInstance().get_data_using_index(2);
    EXPECT_TRUE(bare->tex_data_vec().empty());
    for (std::uint32_t bone = 0; bone < 9; ++bone) EXPECT_FALSE(bare->has_texture(bone));
    EXPECT_EQ(nullptr, dress_parts::getInstance().get_data_using_index(3));
    EXPECT_EQ(nullptr, dress_parts::getInstance().get_data_using_index(-1));
}

TEST_F(dress_tables_test, a_set_has_forty_level_rows_with_absent_keys_at_zero) {
    // Keys count from 1 and rows from 0, so lv_6 lands in row 5. lv_7 is absent, which leaves row
    // 6 at 0, and s_41 would be row 40, past the last one, so it is dropped.
    ASSERT_EQ(report::loaded, load(full_sets::getInstance(), full_sets::FILENAME, R"([
        {"i": 2, "n_c": "viking", "d_c": "warm", "s_c": "score", "t_h": 6, "t_b": 7, "t_s": 8, "c_t": 1, "c_v": 60,
         "lv_1": 0, "lv_6": 500, "lv_8": 900, "g_40": 19, "s_40": 21, "s_41": 99}
    ])"));
    const auto* set = full_sets::getInstance().get_data_using_index(2);
    ASSERT_NE(nullptr, set);
    EXPECT_EQ("viking", set->name());
    EXPECT_EQ("warm", set->desc());
    // The order is t_h, t_b, t_s; the authored-set test relies on it when it uses the position as
    // the tab number.
    EXPECT_EQ((std::vector<std::int32_t>{6, 7, 8}), set->dress_index_vec());
    EXPECT_EQ(1u, set->challenge_type());
    EXPECT_EQ(60u, set->challenge_value());
    ASSERT_EQ(40u, set->level_data_vec().size());
    EXPECT_EQ(500u, set->get_level(5)->exp());
    EXPECT_EQ(0u, set->get_level(6)->exp());
    ASSERT_NE(nullptr, set->get_level(39));
    EXPECT_EQ(19u, set->gold_offset(39));
    EXPECT_EQ(21u, set->score_offset(39));
    EXPECT_EQ(nullptr, set->get_level(40));
    // Past the last row the offset is 0, so a caller gets a usable number where get_level gives
    // null.
    EXPECT_EQ(0u, set->score_offset(40));
    EXPECT_EQ(nullptr, full_sets::getInstance().get_data_using_index(5));
    // Despite its name this is the number of sets loaded: 1 here, although the only set has index
    // 2.
    EXPECT_EQ(1u, full_sets::getInstance().max_index());
}

TEST_F(dress_tables_test, the_full_set_table_loads_once_so_its_sets_are_never_listed_twice) {
    ASSERT_EQ(report::loaded, load(full_sets::getInstance(), full_sets::FILENAME, R"([{"i": 0}, {"i": 1}])"));
    // A table already loaded reports nothing on a second request, and the count stays at 2 instead
    // of growing to 4.
    EXPECT_EQ(report::none, load_again(full_sets::getInstance()));
    EXPECT_EQ(2u, full_sets::getInstance().max_index());
}

TEST_F(dress_tables_test, a_broken_table_is_reported_as_failed) {
    // One null row fails the whole load, even though the row before it is good.
    EXPECT_EQ(report::failed, load(dress_parts::getInstance(), dress_parts::FILENAME, R"([{"index": 0}, null])"));
    EXPECT_EQ(report::failed, load(full_sets::getInstance(), full_sets::FILENAME, R"([{"i": 0}, null])"));
    // A failed load may be asked again.
    EXPECT_EQ(report::loaded, load(full_sets::getInstance(), full_sets::FILENAME, R"([{"i": 0}])"));
    // The good row read ahead of the null in the failed attempt does not linger, or the count
    // would be 2.
    EXPECT_EQ(1u, full_sets::getInstance().max_index());
}

TEST_F(dress_tables_test, sets_and_trial_clear_types_convert_both_ways) {
    // Sets 1 to 4 stand for clear types 6 to 9, five apart: set 3 becomes 8, and 8 becomes 3
    // again. The default set 0 has no clear type, and values outside the range give -1 in both
    // directions.
    const std::pair<std::int64_t, std::int32_t> to_clear[] = {{0, -1}, {1, 6}, {2, 7}, {3, 8}, {4, 9}, {5, -1}, {-1, -1}};
    for (const auto& [set, clear_type] : to_clear) EXPECT_EQ(clear_type, full_set_enum::convert_to_stage_clear_type(set)) << set;
    const std::pair<std::int64_t, std::int32_t> from_clear[] = {{5, -1}, {6, 1}, {7, 2}, {8, 3}, {9, 4}, {10, -1}, {0, -1}};
    for (const auto& [clear_type, set] : from_clear)
        EXPECT_EQ(set, full_set_enum::convert_from_stage_clear_type(clear_type)) << clear_type;
}

// The shipped tables: five sets, each naming a head, a body and a stick
// piece of the right tab, with rising level thresholds.
TEST_F(dress_tables_test, the_authored_sets_name_pieces_of_their_tabs) {
    ASSERT_EQ(report::loaded, load(dress_parts::getInstance(), dress_parts::FILENAME, authored("dress_room")));
    ASSERT_EQ(report::loaded, load(full_sets::getInstance(), full_sets::FILENAME, authored("fullset")));
    // Stops here if the file and the enum disagree on the number of sets, since the loop below
    // runs up to TYPE_END.
    ASSERT_EQ(full_set_enum::TYPE_END, full_sets::getInstance().max_index());
    // The key a piece is stored under has to equal its own index, as sets refer to pieces by that
    // number.
    for (const auto& [position, piece] : dress_parts::getInstance().data()) EXPECT_EQ(position, piece.index());
    for (std::uint32_t type = full_set_enum::TYPE_START; type < full_set_enum::TYPE_END; ++type) {
        const auto* set = full_sets::getInstance().get_data_using_index(type);
        ASSERT_NE(nullptr, set) << type;
        // The tab serves twice, as the position in the set's piece list and as the tab that piece
        // must belong to: 0 head, 1 body, 2 stick.
        for (std::uint32_t tab = 0; tab < 3; ++tab) {
            const dress_room_data* piece = dress_parts::getInstance().get_data_using_index(set->dress_index_vec()[tab]);
            ASSERT_NE(nullptr, piece) << type;
            EXPECT_EQ(tab, piece->tab()) << type;
            EXPECT_FALSE(piece->tex_data_vec().empty()) << type;
        }
        // Starts at 1 because each row is compared with the one before it, up to row 39, the last
        // of the forty. Equal neighbours fail too.
        for (std::int64_t level = 1; level < 40; ++level)
            EXPECT_LT(set->get_level(level - 1)->exp(), set->get_level(level)->exp()) << type;
    }
}

}  // namespace
