#pragma once
// The helpers the whole game shares: how every static table's file is named
// and read, numbers and texts for display, the box and point tests of the
// board and the characters, and a few text operations. All class-level and
// without state.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "logic/util/position.h"
#include "runtime/codec/json_codec.h"
#include "runtime/render/geometry.h"

namespace rt {
class display_object;
}

namespace logic::util {

class util {
public:
    // The start of every static table's base name.
    static constexpr const char* TABLE_PREFIX = "data/kolly_";

    // A date text's year, month and day, in that order.
    struct date_numbers {
        double year = 0;
        double mon = 0;
        double day = 0;
    };

    // The table file under the resource root: "<base>_e.json" (enciphered)
    // in every build but a desktop debug build, which reads "<base>.json",
    // or "<base><index>.json" for an index other than -1. "" for a name
    // that would leave the root (absolute, "..", a scheme).
    static std::string make_local_data_path(const std::string& in_base_name, int in_index = -1);
    // Deciphers (unless this is a desktop debug build and not forced) and
    // parses strictly; a text that does not decipher or parse comes back
    // with the reason in error.
    static rt::json_parse_result decode_json_data(std::string_view in_text, bool in_force_decrypt = false);

    // The number in units of ten thousand or a hundred million, without
    // rounding: 12345 gives "1.2345" and the ten-thousand word. "" for a
    // number that is not finite.
    static std::string convert_num(double in_number);
    // Longer than in_length UTF-16 units: the first in_length units and "..".
    static std::string set_reduce_str(const std::string& in_text, std::size_t in_length = 10);
    // A number below 100,000 from the OS entropy source and the local date
    // and time, as Base64.
    static std::string make_unique_str();
    static std::string make_random_str(int in_digit_count);
    // Cell codes of a wall pattern: a character with the digit (or blank)
    // after it, or a character alone.
    static std::vector<std::string> parse_wall_col(const std::string& in_text);

    // Boxes that only touch do not collide; false when either is absent.
    static bool is_collision(const rt::display_object* in_a, const rt::display_object* in_b);
    static bool is_collision_rect(const rt::rect* in_a, const rt::rect* in_b);
    // Edges count as inside. With in_use_resolution the rectangle is taken
    // in design units and tested in screen pixels; the caller's rectangle is
    // never changed.
    static bool is_inside(const position* in_point, const rt::rect* in_rect, bool in_use_resolution);
    // Length 1 in the same direction; a zero vector has no direction and
    // gives (0, 0).
    static position normalize(const position& in_vector);
    // The cosine of the angle between two directions; 0 when either has none.
    static double dot(const position& in_a, const position& in_b);
    // Keeps the centre of the object's box in place while its scale differs
    // from the origin scale; false when the object is absent.
    static bool set_center(rt::display_object* in_object, double in_x, double in_y, double in_width,
                           double in_height, double in_origin_scale_x, double in_origin_scale_y);
    static bool set_center_after_scale(rt::display_object* in_object, double in_x, double in_y, double in_scale);
    // A height laid out for a 1024-unit screen, kept at its distance to the bottom.
    static double convert_pos_y_using_enum_height(double in_y);

    // "yyyy-mm-dd…"; none without two "-" or when a piece is no number.
    static std::optional<date_numbers> date_convert_string_to_number(const std::string& in_text);
    // One value per character: the digit's value, 0 for anything else.
    static std::vector<std::uint32_t> convert_string_to_array(const std::string& in_text);
    // The character at in_index (counted in characters) replaced; an index
    // at or past the end appends it.
    static std::string set_char_at(const std::string& in_text, const std::string& in_character, int in_index);
};

}  // namespace logic::util
