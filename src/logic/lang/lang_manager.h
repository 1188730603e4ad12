#pragma once
// The language table: every text the game shows, looked up by text id. It
// travels inside the program (plain, or enciphered in the phone builds) and
// is read once, when the game manager is made; lookups give "" for an id
// without a text, so a missing row never stops a screen. Callers fill the
// placeholders themselves (lang_format).
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "runtime/codec/json_codec.h"

namespace logic::lang {

class lang_manager {
    struct guard {};

public:
    static constexpr const char* KEY_INDEX = "i";
    static constexpr const char* KEY_STR = "s";
    // The embedded files: the plain table and the enciphered one.
    static constexpr const char* FILE_PLAIN = "kolly_lang_chn";
    static constexpr const char* FILE_ENCIPHERED = "kolly_lang_chn_e";
    static constexpr const char* TRACE_TAG = "lang_manager";

    explicit lang_manager(guard) {}
    // The text ids its table set name no row once it is gone.
    ~lang_manager();
    lang_manager(const lang_manager&) = delete;
    lang_manager& operator=(const lang_manager&) = delete;

    static lang_manager& getInstance();

    // Keeps the type and loads the build's one table (the type chooses no
    // file). True also when the table could not be read: start-up goes on
    // and every text is then "".
    bool set_lang(std::uint32_t in_type);
    // The text at position in_id; "" when there is none. An id that no row
    // named (-1) arrives as the largest unsigned value and gives "".
    std::string get_text(std::uint32_t in_id) const;
    std::uint32_t lang_type() const { return lang_type_; }

    // Reads a table from its file's text, deciphered first in the builds
    // that encipher it. A text that does not decipher or parse changes
    // nothing and gives false.
    bool load_table(std::string_view in_text);

private:
    void store_row(std::uint32_t in_position, const rt::json_value& in_name, const rt::json_value& in_text);
    // Lets the number and time helpers put the table's words after numbers.
    void hook_text_lookup() const;

    std::uint32_t lang_type_ = 0;
    std::unordered_map<std::uint32_t, std::string> data_;
};

// The text of a text id (a lang_enum::TXT_* value) in the table: what every
// screen and popup reads; "" when there is none.
std::string text_of(std::int32_t in_id);

}  // namespace logic::lang
