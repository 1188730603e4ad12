#pragma once
// The language files compiled into the program, by name: "kolly_lang_chn",
// the plain JSON read in desktop builds, and "kolly_lang_chn_e", its
// enciphered form read in phone builds.
#include <string>

namespace common_lib::data {

class embed_data {
public:
    // The file's bytes as UTF-8 text, a leading byte-order mark dropped;
    // "" when the program holds no file of that name.
    static std::string get_text(const std::string& in_name);
};

}  // namespace common_lib::data
