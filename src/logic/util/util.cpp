/*
 * Stateless helpers shared across the game: table names and their decoding, number and text
 * shaping, rectangle and vector arithmetic, and placing display objects. Table loading takes two
 * steps that must agree on the build: make_local_data_path picks the enciphered or the plain name
 * and decode_json_data reads the text accordingly, both by asking tables_are_enciphered. Bad input
 * mostly comes back as an empty value, false or none rather than as an exception.
 */
#include "logic/util/util.h"

#include <cmath>
#include <cstdlib>

#include "conf.h"
#include "logic/enums.h"
#include "logic/util/number_text.h"
#include "logic/util/text_lookup.h"
#include "logic/util/util_crypt.h"
#include "runtime/codec/base64.h"
#include "runtime/codec/utf8.h"
#include "runtime/core/clock.h"
#include "runtime/core/loop.h"
#include "runtime/core/random.h"
#include "runtime/display/display_object.h"
#include "runtime/io/join_path.h"

namespace logic::util {
namespace {

// Desktop debug builds read plain tables; every other build ships them enciphered.
bool tables_are_enciphered() { return !conf::is_debug() || conf::is_mobile(); }

// The number test of the wall cells: a digit, or white space, which reads
// as the number 0.
bool reads_as_number(char in_c) {
    return ('0' <= in_c && '9' >= in_c) || ' ' == in_c || '\t' == in_c || '\n' == in_c || '\r' == in_c ||
           '\v' == in_c || '\f' == in_c;
}

// The byte length of the UTF-8 character that starts at in_at.
std::size_t character_length(const std::string& in_text, std::size_t in_at) {
    return rt::utf8::cut_code_points(std::string_view(in_text).substr(in_at), 1).size();
}

// The whole piece must be one finite number. The empty test is needed because strtod consumes
// nothing there, which would put end at the end of the piece and pass as 0.
std::optional<double> plain_number(const std::string& in_piece) {
    if (in_piece.empty()) return std::nullopt;
    char* end = nullptr;
    const double value = std::strtod(in_piece.c_str(), &end);
    if (end != in_piece.c_str() + in_piece.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

// in_index counts only for plain tables: "stage" with 3 gives "stage3.json", while an enciphered
// build gives "stage_e.json" for every index. An index of -1 adds no number.
std::string util::make_local_data_path(const std::string& in_base_name, int in_index) {
    std::string name = in_base_name;
    if (tables_are_enciphered())
        name += "_e.json";
    else
        name += (-1 != in_index ? std::to_string(in_index) : "") + ".json";
    // A name that would leave the resource root reads as a missing file.
    if (!rt::join_path(conf::cdnurl(), name)) return "";
    return conf::cdnurl() + name;
}

// in_force_decrypt is for text that is enciphered even where the tables are plain. A text that
// doesn't decipher comes back as a parse result with its error set, so callers handle one kind of
// failure.
rt::json_parse_result util::decode_json_data(std::string_view in_text, bool in_force_decrypt) {
    if (!tables_are_enciphered() && !in_force_decrypt) return rt::json_codec::parse(in_text);
    std::optional<std::string> plain = util_crypt::getInstance().decrypt(in_text);
    if (!plain) {
        rt::json_parse_result failure;
        failure.error = "the text does not decipher";
        return failure;
    }
    return rt::json_codec::parse(*plain);
}

std::string util::convert_num(double in_number) {
    if (!std::isfinite(in_number)) return "";
    const std::string units[] = {"", text_lookup::get("TXT_DIGIT_10X4"), text_lookup::get("TXT_DIGIT_10X8")};
    std::size_t unit = 0;
    double value = in_number;
    // Past a hundred million there is no larger unit word: the count stays
    // in hundred millions.
    while (10000 <= value && unit + 1 < std::size(units)) {
        // 25000 becomes 2.5 with the first unit word; 10^13 is divided twice and stays 100000 with
        // the second.
        value /= 10000;
        ++unit;
    }
    return number_text(value) + units[unit];
}

std::string util::set_reduce_str(const std::string& in_text, std::size_t in_length) {
    if (rt::utf8::utf16_length(in_text) <= in_length) return in_text;
    // The length counts UTF-16 units, and the two dots come on top of it: a shortened text can be
    // in_length + 2 units long.
    return rt::utf8::cut_utf16(in_text, in_length) + "..";
}

std::string util::make_unique_str() {
    // Straight from the OS, so two devices never derive the same text.
    const std::uint64_t number = rt::random::entropy_u64() % 100000;
    const std::string text =
        std::to_string(number) + rt::standard_date_text(rt::loop::current().time().wall_ms());
    return rt::base64::encode(std::string_view(text));
}

std::string util::make_random_str(int in_digit_count) {
    std::string digits;
    for (int i = 0; i < in_digit_count; ++i)
        digits += static_cast<char>('0' + rt::loop::current().rng().next_int(10));
    return digits;
}

std::vector<std::string> util::parse_wall_col(const std::string& in_text) {
    std::vector<std::string> cells;
    std::size_t i = 0;
    while (i < in_text.size()) {
        // A cell is one byte, plus the next one if that reads as a number: "A1BC2" gives "A1",
        // "B", "C2". Only one digit is taken, so "A12" gives "A1" and "2".
        const std::size_t length = i + 1 < in_text.size() && reads_as_number(in_text[i + 1]) ? 2 : 1;
        cells.push_back(in_text.substr(i, length));
        i += length;
    }
    return cells;
}

bool util::is_collision(const rt::display_object* in_a, const rt::display_object* in_b) {
    if (!in_a || !in_b) return false;
    const rt::rect a{in_a->x(), in_a->y(), in_a->width(), in_a->height()};
    const rt::rect b{in_b->x(), in_b->y(), in_b->width(), in_b->height()};
    return is_collision_rect(&a, &b);
}

bool util::is_collision_rect(const rt::rect* in_a, const rt::rect* in_b) {
    if (!in_a || !in_b) return false;
    // Strict comparisons: rectangles that only share an edge don't collide, such as one ending at
    // x 10 and one starting there.
    return in_a->x < in_b->right() && in_a->right() > in_b->x && in_a->y < in_b->bottom() &&
           in_a->bottom() > in_b->y;
}

bool util::is_inside(const position* in_point, const rt::rect* in_rect, bool in_use_resolution) {
    if (!in_point || !in_rect) return false;
    double left = in_rect->x, top = in_rect->y, right = in_rect->right(), bottom = in_rect->bottom();
    // Only the rectangle is scaled, so in_point must already be in scaled coordinates.
    if (in_use_resolution) {
        const double ratio = enums::RESOLUTION_RATIO;
        left *= ratio;
        top *= ratio;
        right *= ratio;
        bottom *= ratio;
    }
    // Unlike is_collision_rect, points on the edges count as inside.
    return left <= in_point->x && in_point->x <= right && top <= in_point->y && in_point->y <= bottom;
}

position util::normalize(const position& in_vector) {
    const double length = std::sqrt(in_vector.x * in_vector.x + in_vector.y * in_vector.y);
    // A zero vector has no direction and would divide by 0; one whose squares overflow has an
    // infinite length. Both give (0, 0).
    if (0 == length || !std::isfinite(length)) return position(0, 0);
    return position(in_vector.x / length, in_vector.y / length);
}

// Both vectors are brought to length 1 first, so the result is the cosine of the angle between
// them, not the plain dot product: (3, 0) and (5, 0) give 1. A zero vector gives 0.
double util::dot(const position& in_a, const position& in_b) {
    const position a = normalize(in_a);
    const position b = normalize(in_b);
    return a.x * b.x + a.y * b.y;
}

bool util::set_center(rt::display_object* in_object, double in_x, double in_y, double in_width, double in_height,
                      double in_origin_scale_x, double in_origin_scale_y) {
    if (!in_object) return false;
    // Moves the object back by half of what it grew, which keeps its centre where it was at the
    // origin scale. With in_x 100, width 40, origin scale 1 and scale 1.5 the x is 100 - 0.25 * 40
    // = 90, and the 60 wide figure is still centred on 120.
    in_object->set_x(in_x + (in_origin_scale_x - in_object->scale_x()) / 2 * in_width);
    in_object->set_y(in_y + (in_origin_scale_y - in_object->scale_y()) / 2 * in_height);
    return true;
}

bool util::set_center_after_scale(rt::display_object* in_object, double in_x, double in_y, double in_scale) {
    if (!in_object) return false;
    // The sizes are taken before the new scale goes in, since set_center multiplies them by the
    // scale difference itself. It also reads the object's scale, so set_scale has to come before
    // it.
    const double width = in_object->width();
    const double height = in_object->height();
    in_object->set_scale(in_scale);
    return set_center(in_object, in_x, in_y, width, height, 1, 1);
}

// An in_y of 1024 lands on HEIGHT, and distances from there are kept.
double util::convert_pos_y_using_enum_height(double in_y) { return in_y + (enums::HEIGHT - 1024); }

std::optional<util::date_numbers> util::date_convert_string_to_number(const std::string& in_text) {
    const std::size_t first = in_text.find('-');
    const std::size_t second = std::string::npos == first ? first : in_text.find('-', first + 1);
    if (std::string::npos == second) return std::nullopt;
    const std::optional<double> year = plain_number(in_text.substr(0, first));
    const std::optional<double> mon = plain_number(in_text.substr(first + 1, second - first - 1));
    // Two characters at most, so a time after the day is ignored: "2015-03-07 12:00" gives 2015,
    // 3, 7. A one-digit day must end the text, as "7 " isn't wholly a number. Month and day ranges
    // aren't checked.
    const std::optional<double> day = plain_number(in_text.substr(second + 1, 2));
    if (!year || !mon || !day) return std::nullopt;
    return date_numbers{*year, *mon, *day};
}

std::vector<std::uint32_t> util::convert_string_to_array(const std::string& in_text) {
    std::vector<std::uint32_t> values;
    // Steps by whole characters, so a multi-byte one yields a single 0: "1a9" gives 1, 0, 9.
    for (std::size_t i = 0; i < in_text.size(); i += character_length(in_text, i)) {
        const char c = in_text[i];
        values.push_back('0' <= c && '9' >= c ? static_cast<std::uint32_t>(c - '0') : 0);
    }
    return values;
}

std::string util::set_char_at(const std::string& in_text, const std::string& in_character, int in_index) {
    const std::size_t before = static_cast<std::size_t>(std::max(in_index, 0));
    const std::string head = rt::utf8::cut_code_points(in_text, before);
    // The index counts code points, while substr needs bytes; the size of the text up to and
    // including the replaced character gives that offset. "abc" with "X" at 1 joins "a", "X" and
    // "c". A negative index replaces nothing and puts in_character in front.
    const std::string through = rt::utf8::cut_code_points(in_text, static_cast<std::size_t>(std::max(in_index + 1, 0)));
    return head + in_character + in_text.substr(through.size());
}

}  // namespace logic::util
