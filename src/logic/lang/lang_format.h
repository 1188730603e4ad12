#pragma once
// Fills the placeholders "{0}" to "{3}" of a text from the language table:
// each is replaced once, at its first occurrence, by the value of its
// number. The text is read in one pass, so a value that itself holds "{1}"
// (a player's name) is never filled again.
#include <string>
#include <string_view>
#include <vector>

namespace logic::lang {

class lang_format {
public:
    static constexpr std::size_t MAX_PLACEHOLDERS = 4;

    // Placeholders without a value, and values past the fourth, are left alone.
    static std::string fill(std::string_view in_text, const std::vector<std::string>& in_values);
};

}  // namespace logic::lang
