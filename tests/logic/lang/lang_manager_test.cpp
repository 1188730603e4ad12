#include "logic/lang/lang_manager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>
#include <string>

#include "logic/lang/lang_enum.h"
#include "logic/util/text_lookup.h"
#include "logic/util/util_crypt.h"
#include "runtime/codec/json_codec.h"
#include "support/game_settings.h"

namespace {

using logic::lang::lang_enum;
using logic::lang::lang_manager;

// A desktop debug build reads the plain table, a phone build the enciphered one.
constexpr const char* DESKTOP_BUILD = R"({"build_mode": "local"})";
constexpr const char* PHONE_BUILD = R"({"build_mode": "dev"})";

std::string text_of(std::int32_t in_id) {
    return lang_manager::getInstance().get_text(static_cast<std::uint32_t>(in_id));
}

class lang_manager_test : public ::testing::Test {
protected:
    void use_build(const char* in_settings) {
        settings_.reset();
        settings_ = std::make_unique<kolu_test::game_settings>(in_settings);
    }
    void SetUp() override { use_build(DESKTOP_BUILD); }

    std::unique_ptr<kolu_test::game_settings> settings_;
};

TEST_F(lang_manager_test, ids_take_the_positions_of_a_table_in_declaration_order) {
    for (const lang_enum::text_id& id : lang_enum::all()) ASSERT_EQ(lang_enum::NO_ROW, *id.value) << id.name;
    EXPECT_EQ("", text_of(lang_enum::TXT_CONFIRM));

    rt::json_value rows = rt::json_value::array();
    for (const lang_enum::text_id& id : lang_enum::all())
        rows.push_back({{"i", std::string(id.name)}, {"s", "text of " + std::string(id.name)}});
    ASSERT_TRUE(lang_manager::getInstance().load_table(*rt::json_codec::write(rows)));

    // The game's 1,482 texts (the card shop's title among them), the one
    // that says its files could not be written, the one that offers the
    // store's login again, the finish's last stretch, the invitations' five,
    // the survival lobby's unknown season end, the ruby card's word in a
    // build that takes no real money, the word for a player without a
    // nickname, the free revival the server's day has used, the line
    // that says what a bonus added, the two lines a login's sync tells
    // (what an offline change could not pay for, what waits for later), the
    // card pick's gold bonus gained and the ranking strip's line for friends
    // without a score.
    EXPECT_EQ(1499u, lang_enum::TEXT_ID_COUNT);
    EXPECT_EQ(0, lang_enum::TXT_TUTO_INTRO);
    EXPECT_EQ(1481, lang_enum::TXT_NICKNAME_MAKE_OK);
    EXPECT_EQ(1482, lang_enum::TXT_FILE_WRITE_FAIL);
    EXPECT_EQ(1483, lang_enum::TXT_STORE_LOGIN_FAIL);
    EXPECT_EQ(1484, lang_enum::TXT_FINISH_STRETCH);
    EXPECT_EQ(1489, lang_enum::TXT_INVITE_REWARD_TO_BOX);
    EXPECT_EQ(1490, lang_enum::TXT_SURVIVAL_REMAIN_TIME_NOT_YET);
    EXPECT_EQ(1491, lang_enum::TXT_CASH_PURCHASE_UNAVAILABLE);
    EXPECT_EQ(1492, lang_enum::TXT_NO_NICKNAME);
    EXPECT_EQ(1493, lang_enum::TXT_REVIVAL_FREE_USED);
    EXPECT_EQ(1494, lang_enum::TXT_BONUS_ADDED);
    EXPECT_EQ(1495, lang_enum::TXT_SYNC_SHORTFALL);
    EXPECT_EQ(1496, lang_enum::TXT_SYNC_HELD_BACK);
    EXPECT_EQ(1497, lang_enum::TXT_PICK_CARD_RESULT_GOLD);
    EXPECT_EQ(1498, lang_enum::TXT_RANKING_NO_SCORE);
    EXPECT_EQ("text of TXT_CONFIRM", text_of(lang_enum::TXT_CONFIRM));
    // Names are kept exactly as declared, lower-case letters included.
    EXPECT_EQ("text of TXT_HELP_TITLE_TILE_BOXx2", text_of(lang_enum::TXT_HELP_TITLE_TILE_BOXx2));
    EXPECT_EQ("", lang_manager::getInstance().get_text(1499));
}

TEST_F(lang_manager_test, rows_keep_their_positions_through_gaps_repeats_and_unknown_names) {
    // 0 and 3 name the same id; 1 names no declared id; 2 has no text;
    // 5 is a gap, so the row after it keeps position 6.
    ASSERT_TRUE(lang_manager::getInstance().load_table(R"([
        {"i": "TXT_YES", "s": "first"},
        {"i": "TXT_NOT_A_DECLARED_ID", "s": "orphan"},
        {"i": "TXT_NO"},
        {"i": "TXT_YES", "s": "second"},
        {"i": "TXT_STAGE", "s": "Stage {0} of {1}"},
        null,
        {"i": "TXT_CANCEL", "s": "cancel"}
    ])"));

    EXPECT_EQ(3, lang_enum::TXT_YES);
    EXPECT_EQ("second", text_of(lang_enum::TXT_YES));
    EXPECT_EQ("first", lang_manager::getInstance().get_text(0));
    EXPECT_EQ("orphan", lang_manager::getInstance().get_text(1));
    EXPECT_EQ(2, lang_enum::TXT_NO);
    EXPECT_EQ("", text_of(lang_enum::TXT_NO));
    EXPECT_EQ("Stage {0} of {1}", text_of(lang_enum::TXT_STAGE));
    EXPECT_EQ("", lang_manager::getInstance().get_text(5));
    EXPECT_EQ(6, lang_enum::TXT_CANCEL);
    // An id no row names keeps -1, which reaches the lookup as the largest
    // unsigned value.
    EXPECT_EQ(lang_enum::NO_ROW, lang_enum::TXT_CONFIRM);
    EXPECT_EQ("", lang_manager::getInstance().get_text(std::numeric_limits<std::uint32_t>::max()));
}

TEST_F(lang_manager_test, the_asset_builds_object_form_gives_each_member_its_position) {
    ASSERT_TRUE(lang_manager::getInstance().load_table(
        "\xEF\xBB\xBF{\"TXT_YES\": \"\xEC\x98\x88\", \"TXT_NO\": null, \"TXT_CANCEL\": \"line 1\\nline 2\"}"));

    EXPECT_EQ(0, lang_enum::TXT_YES);
    EXPECT_EQ("\xEC\x98\x88", text_of(lang_enum::TXT_YES));
    EXPECT_EQ("", text_of(lang_enum::TXT_NO));
    EXPECT_EQ("line 1\nline 2", text_of(lang_enum::TXT_CANCEL));
}

TEST_F(lang_manager_test, a_table_that_cannot_be_read_changes_nothing) {
    ASSERT_TRUE(lang_manager::getInstance().load_table(R"([{"i": "TXT_YES", "s": "yes"}])"));

    for (const char* broken : {"", "[{\"i\": ", "42", "\"text\""})
        EXPECT_FALSE(lang_manager::getInstance().load_table(broken)) << broken;
    use_build(PHONE_BUILD);
    // A phone build reads only enciphered text.
    EXPECT_FALSE(lang_manager::getInstance().load_table(R"([{"i": "TXT_NO", "s": "no"}])"));

    EXPECT_EQ(0, lang_enum::TXT_YES);
    EXPECT_EQ("yes", text_of(lang_enum::TXT_YES));
    EXPECT_EQ(lang_enum::NO_ROW, lang_enum::TXT_NO);
}

TEST_F(lang_manager_test, a_table_that_never_loaded_gives_empty_texts) {
    use_build(PHONE_BUILD);
    EXPECT_FALSE(lang_manager::getInstance().load_table("not enciphered"));
    for (const lang_enum::text_id& id : lang_enum::all()) ASSERT_EQ(lang_enum::NO_ROW, *id.value) << id.name;
    EXPECT_EQ("", text_of(lang_enum::TXT_CONFIRM));
}

TEST_F(lang_manager_test, a_phone_build_deciphers_its_table) {
    use_build(PHONE_BUILD);
    const std::string sealed = logic::util::util_crypt::getInstance().encrypt(R"([{"i": "TXT_CONFIRM", "s": "ok"}])");
    ASSERT_TRUE(lang_manager::getInstance().load_table(sealed));
    EXPECT_EQ("ok", text_of(lang_enum::TXT_CONFIRM));
}

// Both embedded variants hold the source table: every member of
// assets/lang/lang_chn.json reads back in a desktop and in a phone build,
// whatever type set_lang is given, and the number helpers see the texts.
TEST_F(lang_manager_test, set_lang_loads_the_embedded_table_of_the_build) {
    std::ifstream in(KOLU_SOURCE_DIR "/assets/lang/lang_chn.json", std::ios::binary);
    std::ostringstream source_text;
    source_text << in.rdbuf();
    const rt::json_parse_result source = rt::json_codec::parse(source_text.str());
    ASSERT_TRUE(source.ok()) << source.error;
    ASSERT_FALSE(source.value.empty());

    for (const char* build : {DESKTOP_BUILD, PHONE_BUILD}) {
        use_build(build);
        for (std::uint32_t type : {lang_enum::LANG_CHN, 7u}) {
            logic::util::text_lookup::set({});
            ASSERT_TRUE(lang_manager::getInstance().set_lang(type));
            EXPECT_EQ(type, lang_manager::getInstance().lang_type());
            for (const auto& [name, text] : source.value.items()) {
                const std::int32_t* id = lang_enum::find(name);
                if (!id || !text.is_string()) continue;
                EXPECT_EQ(text.get<std::string>(), text_of(*id)) << build << " " << name;
                EXPECT_EQ(text.get<std::string>(), logic::util::text_lookup::get(name)) << name;
            }
        }
    }
    EXPECT_EQ("", logic::util::text_lookup::get("TXT_NOT_A_DECLARED_ID"));
}

}  // namespace
