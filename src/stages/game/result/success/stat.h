#pragma once
// The score and gold panel of the success form: the run's score with the
// share its bonuses added, and its gold with the VIP package's share.
#include <memory>

#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/display/texture.h"
#include "runtime/text/text_field.h"

namespace logic::game {
class game_end_data;
}  // namespace logic::game

namespace stages::game::result::success {

class stat : public rt::container {
public:
    explicit stat(const std::shared_ptr<rt::texture>& in_bg);

    // Fills the four numbers; false for no record.
    bool set_info(const logic::game::game_end_data* in_record);
    // Empties the four numbers.
    void reset();
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    // Releases its pictures and texts; true.
    bool clear();

    // The bonus part of a score: the total less the total ÷ (1 + offset),
    // both to the nearest whole number, halves up.
    static double score_bonus(double in_total_score, double in_score_add_offset);
    // The VIP package's share of a run's gold, reckoned back from the total
    // (the total less the total ÷ 1.05), to the nearest whole number.
    static double vip_gold_bonus(double in_total_gold);
    // How a bonus share reads beside its figure: what it counts and how
    // much ("보너스 +2,057"); nothing without one, so that a first record or
    // a run with no bonus shows no figure that reads as a difference.
    static std::string bonus_line(double in_bonus);

    const std::shared_ptr<rt::text_field>& txt_score() const { return txt_score_; }
    const std::shared_ptr<rt::text_field>& txt_score_bonus() const { return txt_score_bonus_; }
    const std::shared_ptr<rt::text_field>& txt_gold() const { return txt_gold_; }
    const std::shared_ptr<rt::text_field>& txt_gold_bonus() const { return txt_gold_bonus_; }

private:
    std::shared_ptr<rt::image> img_bg_;
    std::shared_ptr<rt::text_field> txt_score_title_;
    std::shared_ptr<rt::text_field> txt_score_;
    std::shared_ptr<rt::text_field> txt_score_bonus_;
    std::shared_ptr<rt::image> img_gold_;
    std::shared_ptr<rt::text_field> txt_gold_;
    std::shared_ptr<rt::text_field> txt_gold_bonus_;
};

}  // namespace stages::game::result::success
