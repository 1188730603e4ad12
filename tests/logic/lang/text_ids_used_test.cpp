// Every text id that the game's code names must have a text in the built
// language table, or a screen would show an empty label.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "support/game_settings.h"

namespace {

using logic::lang::lang_enum;
using logic::lang::lang_manager;

// The declared text ids named anywhere in the sources, however they are
// reached (as lang_enum members or by name through the text lookup).
bool is_name_char(char in_c) { return std::isalnum(static_cast<unsigned char>(in_c)) || in_c == '_'; }

// Every name of the source that starts with TXT_ (a scan: std::regex takes
// seconds over the whole source tree in a debug build).
std::vector<std::string> txt_names(const std::string& in_source) {
    std::vector<std::string> out;
    for (std::size_t at = in_source.find("TXT_"); at != std::string::npos; at = in_source.find("TXT_", at + 1)) {
        if (at > 0 && is_name_char(in_source[at - 1])) continue;
        std::size_t end = at + 4;
        while (end < in_source.size() && is_name_char(in_source[end])) ++end;
        out.push_back(in_source.substr(at, end - at));
    }
    return out;
}

std::set<std::string> text_ids_in_sources() {
    std::set<std::string> used;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(KOLU_SOURCE_DIR "/src")) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
        std::ifstream in(entry.path());
        std::ostringstream text;
        text << in.rdbuf();
        const std::string source = text.str();
        for (const std::string& name : txt_names(source))
            if (lang_enum::find(name)) used.insert(name);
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
