#pragma once
// The names of the two language files compiled into the program.
namespace common_lib::data {

struct embed_data_name {
    static constexpr const char* kolly_lang_chn = "kolly_lang_chn";
    static constexpr const char* kolly_lang_chn_e = "kolly_lang_chn_e";
};

}  // namespace common_lib::data
