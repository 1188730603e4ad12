#pragma once
// A data table as the game ships it (assets/data), for the stand-in
// server's parts that keep the same rules as the game: "" when missing.
#include <fstream>
#include <sstream>
#include <string>

namespace kolu_test {

inline std::string shipped_table(const char* in_name) {
    std::ifstream file(std::string(KOLU_SOURCE_DIR) + "/assets/data/" + in_name);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace kolu_test
