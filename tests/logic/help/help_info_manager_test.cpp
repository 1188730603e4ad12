/*
 * Checks the help table: each entry joins a title and description from the language table with an
 * icon and a picture path. The table is a singleton that takes in what was loaded before it, so
 * the test sets the picture root and loads the texts first, then looks entries up by type.
 */
#include "logic/help/help_info_manager.h"

#include <gtest/gtest.h>

#include <string>

#include "conf.h"
#include "logic/lang/lang_manager.h"
#include "support/game_settings.h"

namespace {

using logic::help::help_enum;
using logic::help::help_info;
using logic::help::help_info_manager;
using logic::help::help_type;

// Entries take their texts when the table is first asked for, after the
// language table has loaded.
TEST(help_info_manager, entries_hold_their_texts_picture_and_icon) {
    kolu_test::game_settings settings(R"({"build_mode": "local"})");
    // The picture paths begin with this value, so it has to be set before the table is first asked
    // for: "/cache/" gives "/cache/images/popups/...".
    conf::set_cdnurl("/cache/");
    ASSERT_TRUE(logic::lang::lang_manager::getInstance().load_table(R"([
        {"i": "TXT_HELP_TITLE_TILE_BOX", "s": "Boxes"},
        {"i": "TXT_HELP_DESC_TILE_BOX", "s": "Break them"},
        {"i": "TXT_HELP_TITLE_TIP", "s": "Tip"}
    ])"));
    const help_info_manager& table = help_info_manager::getInstance();

    const help_info* box = table.get_data(help_enum::TYPE_TILE_BOX);
    ASSERT_NE(nullptr, box);
    EXPECT_EQ("Boxes", box->title());
    EXPECT_EQ("Break them", box->desc());
    EXPECT_EQ(help_enum::ICON_TYPE_TILE, box->icon_type());
    EXPECT_EQ(25u, box->icon_index());
    EXPECT_EQ("/cache/images/popups/help/img/etc/tile_box.jpg", box->overview_filename());

    // The tips share their title; a text without a row is "".
    const help_info* drag = table.get_data(help_enum::TYPE_TILE_DRAG2);
    ASSERT_NE(nullptr, drag);
    EXPECT_EQ("Tip", drag->title());
    EXPECT_EQ("", drag->desc());
    EXPECT_EQ("/cache/images/popups/help/img/etc/tile_drag.jpg", drag->overview_filename());

    const help_info* thunder = table.get_data(help_enum::TYPE_ITEM_THUNDER);
    ASSERT_NE(nullptr, thunder);
    EXPECT_EQ(help_enum::ICON_TYPE_ITEM, thunder->icon_type());
    EXPECT_EQ(0u, thunder->icon_index());

    // Counts the types below 100 that have an entry. A type without one yields null, which the two
    // checks below show for particular types.
    int entries = 0;
    for (std::uint32_t type = 0; type < 100; ++type) entries += table.get_data(help_type{type}) ? 1 : 0;
    EXPECT_EQ(45, entries);
    EXPECT_EQ(nullptr, table.get_data(help_enum::TYPE_NONE));
    EXPECT_EQ(nullptr, table.get_data(help_enum::TYPE_STORY_INTRO));
}

}  // namespace
