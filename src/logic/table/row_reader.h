#pragma once
// How every static table reads the values of its rows. Tables are written
// by hand, so a value may be missing, null, a number where a text is meant
// or the other way round; each reader turns whatever stands there into the
// field's type by one fixed rule instead of refusing the row. Integers
// saturate at their type's bounds rather than wrap, and a real that is
// missing or not a number reads 0 (traced) rather than NaN, so a slip in
// the data cannot turn into a huge count or a value that poisons sums.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/codec/json_codec.h"

namespace logic::table {

class row_reader {
public:
    static constexpr const char* TAG = "table_row";
    // What a missing text reads as, and what a null one reads as.
    static constexpr const char* ABSENT_TEXT = "undefined";
    static constexpr const char* NULL_TEXT = "null";

    // The value under a key of a row object; null when the row is no
    // object or has no such key (an absent value, not a JSON null).
    static const rt::json_value* find(const rt::json_value& in_row, std::string_view in_key);

    // Value conversions; a null pointer stands for an absent value.
    // Numbers and numeric texts are cut toward zero and held within the
    // type's bounds; anything else reads 0 (true counts 1).
    static std::int32_t to_int(const rt::json_value* in_value);
    static std::uint32_t to_uint(const rt::json_value* in_value);
    // The number a value holds; none when absent or not numeric. Null and
    // the empty text hold 0.
    static std::optional<double> to_number(const rt::json_value* in_value);
    // Absent "undefined", null "null", numbers in their shortest decimal
    // form, true/false as words, lists and objects as their JSON text.
    static std::string to_text(const rt::json_value* in_value);
    // False for absent, null, false, 0 and ""; true for anything else.
    static bool to_flag(const rt::json_value* in_value);
    // The value as a text split on ","; each piece converted on its own (the
    // empty text is one piece, reading 0).
    static std::vector<std::int32_t> to_int_list(const rt::json_value* in_value);
    static std::vector<std::uint32_t> to_uint_list(const rt::json_value* in_value);
    // The values of an array or object in the order they stand, nulls
    // skipped; empty for anything else.
    static std::vector<const rt::json_value*> to_sub_rows(const rt::json_value* in_value);

    // The same conversions on a key of a row.
    static std::int32_t read_int(const rt::json_value& in_row, std::string_view in_key);
    static std::uint32_t read_uint(const rt::json_value& in_row, std::string_view in_key);
    // 0 when the value is absent or not numeric, with a trace naming the key.
    static double read_real(const rt::json_value& in_row, std::string_view in_key);
    static std::string read_text(const rt::json_value& in_row, std::string_view in_key);
    static bool read_flag(const rt::json_value& in_row, std::string_view in_key);
    static std::vector<std::int32_t> read_int_list(const rt::json_value& in_row, std::string_view in_key);
    static std::vector<std::uint32_t> read_uint_list(const rt::json_value& in_row, std::string_view in_key);
    static std::vector<const rt::json_value*> read_sub_rows(const rt::json_value& in_row, std::string_view in_key);

    // A row's index where -1 means "my place in the table": -1 gives
    // in_position; an absent key reads 0.
    static std::int32_t read_index(const rt::json_value& in_row, std::string_view in_key, std::size_t in_position);
    // The same for rows whose index may be left out: an absent key also
    // gives in_position.
    static std::int32_t read_index_or_position(const rt::json_value& in_row, std::string_view in_key,
                                               std::size_t in_position);

    // The rows of a decoded table: the values of an array or an object in
    // the order they stand, nulls included; none for any other top level.
    static std::optional<std::vector<const rt::json_value*>> table_rows(const rt::json_value& in_table);
};

}  // namespace logic::table
