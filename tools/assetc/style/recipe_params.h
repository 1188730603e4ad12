// Reads the parameters of one atlas.json recipe entry. A missing key gives
// the recipe's default; a key of the wrong type or a colour that is neither a
// palette name nor hex is an error, and the first one is kept so the recipe
// can stop with a message naming the key.
#pragma once
#include "style_helpers.h"

#include <nlohmann/json.hpp>
#include <initializer_list>
#include <string>

namespace assetc::style {

class recipe_params {
public:
    explicit recipe_params(const nlohmann::ordered_json& in_entry);

    colour get_colour(const char* in_key, const char* in_default_name);
    double get_number(const char* in_key, double in_default);
    std::string get_text(const char* in_key, const std::string& in_default = {});
    // A text that must be one of in_allowed.
    std::string get_choice(const char* in_key, std::initializer_list<const char*> in_allowed);
    // An integer in [in_min, in_max]; texts of digits ("3") are accepted too.
    int get_int(const char* in_key, int in_default, int in_min, int in_max);
    bool has(const char* in_key) const;
    const nlohmann::ordered_json& entry() const { return entry_; }

    void fail(const std::string& in_error);
    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }

private:
    const nlohmann::ordered_json& entry_;
    std::string error_;
};

}
