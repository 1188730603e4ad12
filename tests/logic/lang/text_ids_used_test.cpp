// Every text id that the game's code names must have a text in the built
// language table, or a screen would show an empty label.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "support/game_settings.h"

namespace {

using logic::lang::lang_enum;
using logic::lang::lang_manager;

// The declared text ids named anywhere in the sources, however they are
// reached (as lang_enum members or by name through the text lookup).
std::set<std::string> text_ids_in_sources() {
    const std::regex token(R"(\bTXT_[A-Za-z0-9_]+)");
    std::set<std::string> used;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(KOLU_SOURCE_DIR "/src")) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
        std::ifstream in(entry.path());
        std::ostringstream text;
        text << in.rdbuf();
        const std::string source = text.str();
        for (auto match = std::sregex_iterator(source.begin(), source.end(), token); match != std::sregex_iterator();
             ++match)
            if (lang_enum::find(match->str())) used.insert(match->str());
    }
    return used;
}

TEST(text_ids_used, every_id_the_code_names_has_a_text_in_both_built_tables) {
    const std::set<std::string> used = text_ids_in_sources();
    ASSERT_FALSE(used.empty());
    for (const char* build : {R"({"build_mode": "local"})", R"({"build_mode": "dev"})"}) {
        kolu_test::game_settings settings(build);
        lang_manager::getInstance().set_lang(lang_enum::LANG_CHN);
        std::string missing;
        for (const std::string& name : used)
            if (lang_manager::getInstance().get_text(static_cast<std::uint32_t>(*lang_enum::find(name))).empty())
                missing += " " + name;
        EXPECT_EQ("", missing) << build << ": these ids have no text in assets/lang/lang_chn.json";
    }
}

}  // namespace
