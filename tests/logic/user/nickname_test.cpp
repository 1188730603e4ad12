// The name a row of another player shows: the nickname, or one word when
// the row carries none (blank, the server's "undefined", or the id itself).
#include "logic/user/nickname.h"

#include <gtest/gtest.h>

#include <string>

#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "support/game_settings.h"

namespace {

using logic::lang::lang_enum;
using logic::lang::lang_manager;

TEST(nickname, a_row_without_a_name_shows_the_word_for_none) {
    kolu_test::game_settings settings(R"({"build_mode": "local"})");
    lang_manager::getInstance().set_lang(lang_enum::LANG_CHN);
    const std::string none = lang_manager::getInstance().get_text(lang_enum::TXT_NO_NICKNAME);
    EXPECT_EQ("닉네임 없음", none);

    struct row {
        const char* name;
        const char* uid;
        const char* shown;
    };
    for (const row& r : {row{"", "1000123", nullptr}, row{"   ", "1000123", nullptr},
                         row{"undefined", "1000123", nullptr}, row{"1000123", "1000123", nullptr},
                         row{"토끼", "1000123", "토끼"}, row{"1000124", "1000123", "1000124"},
                         row{"토끼", "", "토끼"}, row{"", "", nullptr}, row{"Undefined", "7", "Undefined"}}) {
        const std::string expected = r.shown ? r.shown : none;
        EXPECT_EQ(expected, logic::user::nickname::shown(r.name, r.uid)) << '"' << r.name << "\" of " << r.uid;
        EXPECT_EQ(nullptr != r.shown, logic::user::nickname::is_chosen(r.name, r.uid)) << r.name;
    }
}

}  // namespace
