#pragma once
// Where the utilities find the words they put after numbers (the units of
// ten thousand and of durations): the language table, once the language
// manager has hooked itself in here. Until then every word is "", as a
// text id of an unloaded table gives.
#include <functional>
#include <string>
#include <string_view>

namespace logic::util {

class text_lookup {
public:
    // The text of a text id, named as in the language table ("TXT_DIGIT_10X4").
    using lookup_fn = std::function<std::string(std::string_view in_text_id)>;

    static void set(lookup_fn in_lookup);
    static std::string get(std::string_view in_text_id);
};

}  // namespace logic::util
