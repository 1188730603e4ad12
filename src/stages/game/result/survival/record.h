#pragma once
// The survival result's three centred lines: the total (large), the share
// the score bonus added, and the player's place among all survival players
// as a top percentage ("??" before a league place).
#include <cstdint>
#include <memory>

#include "runtime/display/container.h"
#include "runtime/text/text_field.h"

namespace stages::game::result::survival {

class record : public rt::container {
public:
    static constexpr double WIDTH = 568;

    record();

    void set_info(double in_total, double in_score_add_offset, std::uint32_t in_top_percent);
    // Only the place line, for a standing that arrives after the show.
    void set_top_percent(std::uint32_t in_top_percent);
    void reset();
    void clear();

    const std::shared_ptr<rt::text_field>& txt_score() const { return txt_score_; }
    const std::shared_ptr<rt::text_field>& txt_bonus() const { return txt_bonus_; }
    const std::shared_ptr<rt::text_field>& txt_rank() const { return txt_rank_; }

private:
    std::shared_ptr<rt::text_field> txt_score_;
    std::shared_ptr<rt::text_field> txt_bonus_;
    std::shared_ptr<rt::text_field> txt_rank_;
};

}  // namespace stages::game::result::survival
