/*
 * Turns a grade number into the look of its badge and a number of copies into its caption, for the
 * big and the mid face alike. show_badge gets the look from of and applies it to the badge and
 * letter the face passes in. Nothing is kept between calls: the faces own the pieces, and the
 * table of grades is constant.
 */
#include "ui/card_frame/card_grade_look.h"

#include <array>

#include "common_lib/image/image_manager.h"
#include "logic/card/card_enum.h"
#include "logic/card/card_info_manager.h"
#include "ui/util/gpu/caption_rim.h"

namespace ui::card_frame {

std::optional<card_grade_look> card_grade_look::of(std::uint32_t in_grade, const std::string& in_prefix) {
    struct row {
        const char* name;
        std::uint32_t color;
    };
    // White letters, each wearing its badge's deepened rim (show_badge):
    // the badge's colour tells the grade, the rim keeps the letter read.
    static const std::array<row, logic::card::card_enum::GRADE_COUNT> ROWS{{
        {"grade_c", 0xFFFFFF},
        {"grade_b", 0xFFFFFF},
        {"grade_a", 0xFFFFFF},
        {"grade_s", 0xFFFFFF},
        {"grade_ss", 0xFFFFFF},
    }};
    // The grade is unsigned, so this one comparison covers every value outside the table.
    if (ROWS.size() <= in_grade) return std::nullopt;
    const row& found = ROWS[in_grade];
    return card_grade_look{in_prefix + found.name, logic::card::card_enum::get_grade_name(in_grade), found.color,
                           logic::card::card_enum::GRADE_SS == in_grade};
}

bool card_grade_look::show_badge(std::uint32_t in_grade, const std::string& in_prefix, const badge_size& in_size,
                                 const std::shared_ptr<rt::image>& io_badge,
                                 const std::shared_ptr<rt::text_field>& io_letter) {
    const auto look = of(in_grade, in_prefix);
    if (!look || !io_badge || !io_letter) {
        if (io_badge) io_badge->set_visible(false);
        if (io_letter) io_letter->set_visible(false);
        // Reports on the grade alone: a known grade gives true even when the badge or letter is
        // missing, and the mid face still shows its name.
        return look.has_value();
    }
    io_badge->set_texture(common_lib::image::image_manager::getInstance().get_texture_from_atlas(
        common_lib::image::image_manager::TEXTURE_ATLAS_OUTGAME, look->texture));
    io_badge->set_width(in_size.side);
    io_badge->set_height(in_size.side);
    io_badge->set_visible(true);
    io_letter->set_text(look->letter);
    io_letter->set_color(look->color);
    // The rim is taken from the badge's texture, so the new texture must be set before this.
    ui::util::gpu::caption_rim::apply(*io_letter, ui::util::gpu::caption_rim::face_of(io_badge->get_texture()));
    io_letter->set_font_size(look->is_small_font ? in_size.font_small : in_size.font);
    io_letter->set_visible(true);
    return true;
}

std::int64_t card_grade_look::shown_copies(std::uint32_t in_card, std::int64_t in_count) {
    const std::int64_t count =
        -1 == in_count ? static_cast<std::int64_t>(logic::card::card_info_manager::getInstance().get_count(in_card))
                       : in_count;
    // Only -1 asks for the copies owned; any other negative count, such as -5, becomes 0.
    return count < 1 ? 0 : count;
}

std::string card_grade_look::copies_text(std::int64_t in_copies) {
    return 0 < in_copies ? std::string("x").append(std::to_string(in_copies)) : std::string();
}

}  // namespace ui::card_frame
