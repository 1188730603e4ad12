/*
 * Checks the names, icons, paths and stage hints shown for a reward type. Eight types are answered
 * from the manager's own records, the six item types from the item table, and the others get null
 * or empty text. The stage hint joins two sources: the language table gives the sentence and the
 * reward table the stage. These tables are shared by the whole process, so the fixture fills the
 * texts first and empties the reward table before and after each test.
 */
#include "logic/reward/reward_info_manager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "conf.h"
#include "logic/item/item_info_manager.h"
#include "logic/lang/lang_manager.h"
#include "logic/reward/local_data.h"
#include "logic/reward/reward_enum.h"
#include "support/game_settings.h"

namespace {

using logic::reward::local_data;
using logic::reward::reward_data;
using logic::reward::reward_enum;
using logic::reward::reward_info_data;
using logic::reward::reward_info_manager;

// The records take their texts on first use, so the language table is in
// before any test asks for them.
class reward_info_manager_test : public ::testing::Test {
protected:
    reward_info_manager_test() {
        // The picture paths checked below begin with this prefix.
        conf::set_cdnurl("/cache/");
        // EXPECT is used because GoogleTest's ASSERT macros can't stand in a constructor. The last
        // text holds {0} twice, which the stage hint test needs.
        EXPECT_TRUE(logic::lang::lang_manager::getInstance().load_table(R"json([
            {"i": "TXT_GOLD", "s": "Gold"},
            {"i": "TXT_RUBY", "s": "Ruby"},
            {"i": "TXT_HEART", "s": "Heart"},
            {"i": "TXT_PICK_CARD_NORMAL", "s": "Card draw"},
            {"i": "TXT_CARD_SLOT", "s": "Card slot"},
            {"i": "TXT_PICK_CARD_RARE", "s": "Rare draw"},
            {"i": "TXT_PICK_CARD_ABOVE_A", "s": "A draw"},
            {"i": "TXT_HELP_TITLE_TICKET", "s": "Ticket"},
            {"i": "TXT_OPEN_AFTER_STAGE_CLEAR", "s": "Opens after stage {0} ({0})"}
        ])json"));
        stages().reset();
    }
    // The table outlives the test, so rows left in it would be seen by later tests in the same
    // process.
    ~reward_info_manager_test() override { stages().reset(); }

    static local_data& stages() { return local_data::getInstance(); }
    static const reward_info_manager& rewards() { return reward_info_manager::getInstance(); }
    // Adds a row to the real reward table. The count is left unset, as the hint needs only the
    // stage and the type.
    static void pays(std::uint32_t in_stage_lv, std::uint32_t in_type) {
        reward_data row;
        row.set_stage_lv(in_stage_lv);
        row.set_type(in_type);
        stages().add_data(&row);
    }

    // As a member it is built before the constructor's body runs, so the settings are in place
    // when the language table is loaded.
    kolu_test::game_settings settings_{R"({"build_mode": "local"})"};
};

TEST_F(reward_info_manager_test, the_eight_shown_types_have_their_name_and_icon) {
    struct row {
        std::uint32_t type;
        const char* name;
        const char* icon;
    };
    const row shown[] = {
        {0, "Gold", "gold"},           {1, "Ruby", "ruby"},           {2, "Heart", "heart"},
        {3, "Card draw", "card"},      {11, "Card slot", "card_slot"}, {12, "Rare draw", "card_rare"},
        {20, "A draw", "card_above_a"}, {21, "Ticket", "ticket"},
    };
    for (const row& r : shown) {
        const reward_info_data* info = rewards().get_info(r.type);
        ASSERT_NE(nullptr, info) << r.type;
        EXPECT_EQ(r.type, info->type());
        EXPECT_EQ(r.icon, info->filename());
        EXPECT_EQ(r.name, rewards().get_name(r.type));
        EXPECT_EQ(r.name, rewards().get_name_ticket_shop(r.type));
        // For type 0 this is /cache/images/overview_img/reward/gold.png: prefix, fixed folder,
        // icon name and ending.
        EXPECT_EQ(std::string("/cache/images/overview_img/reward/") + r.icon + ".png", rewards().get_file_path(r.type));
    }
}

TEST_F(reward_info_manager_test, items_are_shown_as_the_item_table_shows_them_and_other_types_not_at_all) {
    logic::item::item_info_manager& items = logic::item::item_info_manager::getInstance();
    // Counts through the types from thunder to time stop, 4 to 9, which works because the item
    // types follow one another without a gap.
    for (std::uint32_t type = reward_enum::TYPE_ITEM_THUNDER; type <= reward_enum::TYPE_ITEM_TIME_STOP; ++type) {
        const auto item = static_cast<std::uint32_t>(reward_enum::convert_to_item_index(type));
        // No record of its own, and yet a name and a path: both come from the item table under the
        // converted index.
        EXPECT_EQ(nullptr, rewards().get_info(type)) << type;
        EXPECT_EQ(items.get_name(item), rewards().get_name(type)) << type;
        EXPECT_EQ(items.get_name_ticket_shop(item), rewards().get_name_ticket_shop(type)) << type;
        EXPECT_EQ(items.get_file_path(item), rewards().get_file_path(type)) << type;
        // Two empty paths would pass the comparison above, so an empty one is ruled out here.
        EXPECT_NE("", rewards().get_file_path(type)) << type;
    }
    for (std::uint32_t type : {10u, 13u, 14u, 15u, 16u, 17u, 18u, 19u, 22u, UINT32_MAX}) {
        EXPECT_EQ(nullptr, rewards().get_info(type)) << type;
        EXPECT_EQ("", rewards().get_name(type)) << type;
        EXPECT_EQ("", rewards().get_name_ticket_shop(type)) << type;
        EXPECT_EQ("", rewards().get_file_path(type)) << type;
    }
}

TEST_F(reward_info_manager_test, a_locked_feature_names_the_lowest_stage_that_opens_it) {
    EXPECT_EQ("", rewards().get_enable_after_cler_stage_str(reward_enum::TYPE_ADD_CARD_SLOT));
    pays(40, reward_enum::TYPE_ADD_CARD_SLOT);
    // Added after stage 40 and still the one named, so the order of adding does not matter. The
    // row of stage 20 below is lower yet but pays another type, and the card slot hint stays at
    // 25.
    pays(25, reward_enum::TYPE_ADD_CARD_SLOT);
    pays(20, reward_enum::TYPE_OPEN_CARD_SHOP);
    // Only the first placeholder is filled.
    EXPECT_EQ("Opens after stage 25 ({0})", rewards().get_enable_after_cler_stage_str(reward_enum::TYPE_ADD_CARD_SLOT));
    EXPECT_EQ("Opens after stage 20 ({0})", rewards().get_enable_after_cler_stage_str(reward_enum::TYPE_OPEN_CARD_SHOP));
    // No row pays this type, so there is no hint at all rather than a sentence with an unfilled
    // stage.
    EXPECT_EQ("", rewards().get_enable_after_cler_stage_str(reward_enum::TYPE_OPEN_SURVIVAL_MODE));
}

}  // namespace
