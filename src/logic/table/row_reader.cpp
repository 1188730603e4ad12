/*
 * Converts loosely typed JSON fields into numbers, texts, flags and lists without throwing away a
 * row over a field of another type. The read_ methods look a field up with find and pass the
 * pointer to the matching to_ method, where null stands for an absent key. Integers go through
 * to_integer, which clamps to the target range, and other kinds of value reach it by way of
 * to_number. Lists are split from the field's text, so each piece follows the same integer rules.
 */
#include "logic/table/row_reader.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "logic/log/log.h"

namespace logic::table {

namespace {

bool is_blank(char in_c) { return ' ' == in_c || '\t' == in_c || '\n' == in_c || '\r' == in_c; }

// A decimal number written in a text, blanks around it allowed; none for
// anything else (words such as "inf" included, so no text reads infinite).
std::optional<double> parse_decimal(std::string_view in_text) {
    while (!in_text.empty() && is_blank(in_text.front())) in_text.remove_prefix(1);
    while (!in_text.empty() && is_blank(in_text.back())) in_text.remove_suffix(1);
    // Empty or blank text counts as the number 0 and not as unreadable, so read_real leaves no
    // trace for it.
    if (in_text.empty()) return 0.0;
    for (char c : in_text) {
        const bool allowed = ('0' <= c && '9' >= c) || '.' == c || 'e' == c || 'E' == c || '+' == c || '-' == c;
        if (!allowed) return std::nullopt;
    }
    bool negative = false;
    // The sign is taken off by hand because from_chars does not accept a leading plus.
    if ('+' == in_text.front() || '-' == in_text.front()) {
        negative = '-' == in_text.front();
        in_text.remove_prefix(1);
    }
    double value = 0;
    const char* end = in_text.data() + in_text.size();
    auto [ptr, ec] = std::from_chars(in_text.data(), end, value);
    // The whole text must be used up, so "1.2.3" is refused, as is "1e999", which is out of range
    // for a double.
    if (std::errc() != ec || end != ptr || !std::isfinite(value)) return std::nullopt;
    return negative ? -value : value;
}

// Cuts toward zero and clamps: -2.7 becomes -2, and for an unsigned 32-bit target -5 becomes 0 and
// 5e9 becomes 4294967295. The limits are tested before the cast because casting a double outside
// the target's range is undefined behaviour.
template <class T>
T saturate(double in_value) {
    if (!std::isfinite(in_value)) return 0;
    const double cut = std::trunc(in_value);
    if (static_cast<double>(std::numeric_limits<T>::min()) >= cut) return std::numeric_limits<T>::min();
    if (static_cast<double>(std::numeric_limits<T>::max()) <= cut) return std::numeric_limits<T>::max();
    return static_cast<T>(cut);
}

template <class T>
T to_integer(const rt::json_value* in_value) {
    if (!in_value) return 0;
    if (in_value->is_number_integer()) {
        // Compared in 64 bits before narrowing, so 5000000000 read as a signed 32-bit value gives
        // 2147483647 instead of wrapping.
        const std::int64_t v = in_value->get<std::int64_t>();
        if (static_cast<std::int64_t>(std::numeric_limits<T>::min()) > v) return std::numeric_limits<T>::min();
        if (static_cast<std::int64_t>(std::numeric_limits<T>::max()) < v) return std::numeric_limits<T>::max();
        return static_cast<T>(v);
    }
    if (in_value->is_number_unsigned()) {
        const std::uint64_t v = in_value->get<std::uint64_t>();
        if (static_cast<std::uint64_t>(std::numeric_limits<T>::max()) < v) return std::numeric_limits<T>::max();
        return static_cast<T>(v);
    }
    // Reals, flags, texts and null end up here: "12.9" gives 12, true gives 1, and a text that is
    // no number gives 0.
    const std::optional<double> number = row_reader::to_number(in_value);
    return number ? saturate<T>(*number) : 0;
}

// Splits at each comma and keeps a place for empty pieces, so "3,,5" gives 3, 0, 5. The list is
// never empty: even an empty text yields a single 0. A plain number 7 becomes the text "7" and so
// a list of one.
template <class T>
std::vector<T> to_integer_list(const rt::json_value* in_value) {
    const std::string text = row_reader::to_text(in_value);
    std::vector<T> out;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        // Wrapped as a JSON text so that to_integer applies its blank trimming and clamping to the
        // piece; " 4" reads as 4.
        const rt::json_value piece = text.substr(start, std::string::npos == comma ? std::string::npos : comma - start);
        out.push_back(to_integer<T>(&piece));
        if (std::string::npos == comma) break;
        start = comma + 1;
    }
    return out;
}

// Gives the shortest text that reads back as the same double, such as "0.1", which fits well
// within the 32 characters.
std::string number_text(double in_value) {
    char buffer[32];
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, in_value);
    return std::errc() == ec ? std::string(buffer, ptr) : std::string();
}

}  // namespace

// A key that is present but null gives a pointer to a null value, not a null pointer; to_number,
// to_text and read_index_or_position depend on that difference. The pointer is borrowed from the
// row and lasts no longer than it.
const rt::json_value* row_reader::find(const rt::json_value& in_row, std::string_view in_key) {
    if (!in_row.is_object()) return nullptr;
    auto it = in_row.find(in_key);
    return in_row.end() == it ? nullptr : &*it;
}

std::int32_t row_reader::to_int(const rt::json_value* in_value) { return to_integer<std::int32_t>(in_value); }

std::uint32_t row_reader::to_uint(const rt::json_value* in_value) { return to_integer<std::uint32_t>(in_value); }

// Null is the number 0, while an absent value, an array or an object is no number at all; callers
// choose what to do with the latter.
std::optional<double> row_reader::to_number(const rt::json_value* in_value) {
    if (!in_value) return std::nullopt;
    if (in_value->is_null()) return 0.0;
    if (in_value->is_boolean()) return in_value->get<bool>() ? 1.0 : 0.0;
    if (in_value->is_number()) return in_value->get<double>();
    if (in_value->is_string()) return parse_decimal(in_value->get_ref<const std::string&>());
    return std::nullopt;
}

std::string row_reader::to_text(const rt::json_value* in_value) {
    if (!in_value) return ABSENT_TEXT;
    if (in_value->is_null()) return NULL_TEXT;
    if (in_value->is_string()) return in_value->get<std::string>();
    if (in_value->is_boolean()) return in_value->get<bool>() ? "true" : "false";
    if (in_value->is_number_integer()) return std::to_string(in_value->get<std::int64_t>());
    if (in_value->is_number_unsigned()) return std::to_string(in_value->get<std::uint64_t>());
    if (in_value->is_number_float()) return number_text(in_value->get<double>());
    // Only arrays and objects should be left by now; they are written out as JSON, or as "" if
    // that fails.
    return rt::json_codec::write(*in_value).value_or("");
}

// A text is true whenever it is not empty, so "0" and "false" both read as true, unlike the number
// 0. An array or object is true even with nothing in it.
bool row_reader::to_flag(const rt::json_value* in_value) {
    if (!in_value || in_value->is_null()) return false;
    if (in_value->is_boolean()) return in_value->get<bool>();
    if (in_value->is_number()) return 0.0 != in_value->get<double>();
    if (in_value->is_string()) return !in_value->get_ref<const std::string&>().empty();
    return true;
}

std::vector<std::int32_t> row_reader::to_int_list(const rt::json_value* in_value) {
    return to_integer_list<std::int32_t>(in_value);
}

std::vector<std::uint32_t> row_reader::to_uint_list(const rt::json_value* in_value) {
    return to_integer_list<std::uint32_t>(in_value);
}

// Takes the elements of an array or the values of an object, leaving nulls out, so positions here
// may differ from those in the file. The pointers borrow from the decoded table, which must
// outlive them.
std::vector<const rt::json_value*> row_reader::to_sub_rows(const rt::json_value* in_value) {
    std::vector<const rt::json_value*> out;
    if (!in_value || !in_value->is_structured()) return out;
    for (const rt::json_value& value : *in_value)
        if (!value.is_null()) out.push_back(&value);
    return out;
}

std::int32_t row_reader::read_int(const rt::json_value& in_row, std::string_view in_key) {
    return to_int(find(in_row, in_key));
}

std::uint32_t row_reader::read_uint(const rt::json_value& in_row, std::string_view in_key) {
    return to_uint(find(in_row, in_key));
}

double row_reader::read_real(const rt::json_value& in_row, std::string_view in_key) {
    const std::optional<double> number = to_number(find(in_row, in_key));
    if (number) return *number;
    // The trace separates a missing or unreadable number from a real 0; the integer readers give 0
    // silently.
    log::log::getInstance().print_trace(TAG, "no number under \"" + std::string(in_key) + "\", reading 0");
    return 0;
}

std::string row_reader::read_text(const rt::json_value& in_row, std::string_view in_key) {
    return to_text(find(in_row, in_key));
}

bool row_reader::read_flag(const rt::json_value& in_row, std::string_view in_key) {
    return to_flag(find(in_row, in_key));
}

std::vector<std::int32_t> row_reader::read_int_list(const rt::json_value& in_row, std::string_view in_key) {
    return to_int_list(find(in_row, in_key));
}

std::vector<std::uint32_t> row_reader::read_uint_list(const rt::json_value& in_row, std::string_view in_key) {
    return to_uint_list(find(in_row, in_key));
}

std::vector<const rt::json_value*> row_reader::read_sub_rows(const rt::json_value& in_row, std::string_view in_key) {
    return to_sub_rows(find(in_row, in_key));
}

// An index of -1 asks for the row's own position: -1 in the row at position 4 gives 4. An absent
// key reads as 0 and stays 0, which is where read_index_or_position differs.
std::int32_t row_reader::read_index(const rt::json_value& in_row, std::string_view in_key, std::size_t in_position) {
    const std::int32_t index = read_int(in_row, in_key);
    return -1 == index ? saturate<std::int32_t>(static_cast<double>(in_position)) : index;
}

std::int32_t row_reader::read_index_or_position(const rt::json_value& in_row, std::string_view in_key,
                                                std::size_t in_position) {
    if (!find(in_row, in_key)) return saturate<std::int32_t>(static_cast<double>(in_position));
    return read_index(in_row, in_key, in_position);
}

// Null rows are kept, so a position in the result matches the position in the table and the caller
// can apply its own rule for nulls. An empty array gives an empty list; only a top level that is
// neither array nor object gives none.
std::optional<std::vector<const rt::json_value*>> row_reader::table_rows(const rt::json_value& in_table) {
    if (!in_table.is_structured()) return std::nullopt;
    std::vector<const rt::json_value*> rows;
    for (const rt::json_value& value : in_table) rows.push_back(&value);
    return rows;
}

}  // namespace logic::table
