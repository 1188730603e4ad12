/*
 * Turns the values of one JSON recipe entry into typed parameters. The getters ask has() first, so
 * an absent key quietly gives the default, while an unusable value goes to fail() and still
 * returns a usable fallback. A recipe can therefore read several parameters in a row and check
 * ok() once afterwards.
 */
#include "recipe_params.h"

namespace assetc::style {

// Only a reference is kept, so the JSON entry must outlive this object.
recipe_params::recipe_params(const nlohmann::ordered_json& in_entry) : entry_(in_entry) {}

bool recipe_params::has(const char* in_key) const {
    return entry_.is_object() && entry_.contains(in_key);
}

void recipe_params::fail(const std::string& in_error) {
    if (error_.empty()) error_ = in_error;
}

colour recipe_params::get_colour(const char* in_key, const char* in_default_name) {
    colour result = palette(in_default_name);
    if (!has(in_key)) return result;
    const auto& value = entry_.at(in_key);
    if (!value.is_string() || !parse_colour(value.get<std::string>(), result)) {
        fail(std::string("\"") + in_key + "\" is not a palette colour or #hex: " + value.dump());
        // The failed parse had result to write into, so the default is looked up afresh.
        return palette(in_default_name);
    }
    return result;
}

double recipe_params::get_number(const char* in_key, double in_default) {
    if (!has(in_key)) return in_default;
    const auto& value = entry_.at(in_key);
    if (!value.is_number()) {
        fail(std::string("\"") + in_key + "\" must be a number: " + value.dump());
        return in_default;
    }
    return value.get<double>();
}

std::string recipe_params::get_text(const char* in_key, const std::string& in_default) {
    if (!has(in_key)) return in_default;
    const auto& value = entry_.at(in_key);
    if (value.is_string()) return value.get<std::string>();
    // Whole numbers pass as text, so 7 becomes "7"; 7.5 or true is an error.
    if (value.is_number_integer()) return std::to_string(value.get<long long>());
    fail(std::string("\"") + in_key + "\" must be a text: " + value.dump());
    return in_default;
}

std::string recipe_params::get_choice(const char* in_key, std::initializer_list<const char*> in_allowed) {
    // The first allowed text doubles as the default, so the list must not be empty.
    std::string value = get_text(in_key, *in_allowed.begin());
    for (const char* allowed : in_allowed) {
        if (value == allowed) return value;
    }
    std::string names;
    for (const char* allowed : in_allowed) names += std::string(names.empty() ? "" : ", ") + allowed;
    fail(std::string("\"") + in_key + "\" must be one of " + names + ", not \"" + value + "\"");
    return *in_allowed.begin();
}

int recipe_params::get_int(const char* in_key, int in_default, int in_min, int in_max) {
    if (!has(in_key)) return in_default;
    const auto& value = entry_.at(in_key);
    long long number = in_default;
    bool read = false;
    if (value.is_number_integer()) {
        number = value.get<long long>();
        read = true;
    } else if (value.is_string()) {
        const std::string text = value.get<std::string>();
        // Nine digits at most keep std::stoll from overflowing. Signs and spaces are refused, so
        // "-3" fails although the JSON number -3 may pass.
        read = !text.empty() && text.size() < 10 && text.find_first_not_of("0123456789") == std::string::npos;
        if (read) number = std::stoll(text);
    }
    // The range is checked before narrowing to int; a default for an absent key skips this check.
    if (!read || number < in_min || number > in_max) {
        fail(std::string("\"") + in_key + "\" must be a whole number from " + std::to_string(in_min) + " to " +
             std::to_string(in_max) + ": " + value.dump());
        return in_default;
    }
    return static_cast<int>(number);
}

}
