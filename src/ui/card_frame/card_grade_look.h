#pragma once
// What the grade badges of the card faces show for a grade: the badge
// picture of the "outgame" atlas (big or mid), the grade's letter and its
// colour; nothing for a grade outside C..SS.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "runtime/display/image.h"
#include "runtime/text/text_field.h"

namespace ui::card_frame {

struct card_grade_look {
    std::string texture;
    std::string letter;
    std::uint32_t color = 0xFFFFFF;
    // The two-letter SS badge uses a smaller font.
    bool is_small_font = false;

    // in_prefix is "card_big/" or "card_small/".
    static std::optional<card_grade_look> of(std::uint32_t in_grade, const std::string& in_prefix);

    // A face's badge: its picture drawn at in_size and its letter, or both
    // hidden for a grade without a look; whether the grade has one.
    struct badge_size {
        double side, font, font_small;
    };
    static bool show_badge(std::uint32_t in_grade, const std::string& in_prefix, const badge_size& in_size,
                           const std::shared_ptr<rt::image>& io_badge, const std::shared_ptr<rt::text_field>& io_letter);
    // The copies a face shows: the count given, or the copies owned for -1;
    // 0 below one copy.
    static std::int64_t shown_copies(std::uint32_t in_card, std::int64_t in_count);
    // "x" and the copies; "" for none.
    static std::string copies_text(std::int64_t in_copies);
};

}  // namespace ui::card_frame
