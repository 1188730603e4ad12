#include "common_lib/data/embed_data.h"

#include <gtest/gtest.h>

#include "common_lib/data/embed_data_name.h"
#include "runtime/codec/json_codec.h"

namespace {

using common_lib::data::embed_data;
using common_lib::data::embed_data_name;

TEST(embed_data, the_plain_language_file_reads_as_json_text_without_its_mark) {
    const std::string plain = embed_data::get_text(embed_data_name::kolly_lang_chn);
    ASSERT_FALSE(plain.empty());
    EXPECT_FALSE(plain.starts_with("\xEF\xBB\xBF"));
    EXPECT_TRUE(rt::json_codec::parse(plain).ok());
    EXPECT_FALSE(embed_data::get_text(embed_data_name::kolly_lang_chn_e).empty());
    EXPECT_EQ(embed_data::get_text("kolly_lang_kor"), "");
}

}  // namespace
