#pragma once
// The survival offer's best-score panel: this run's score, big, over the
// label and the score it is measured against (the season's, or the run's
// own while the player has no season).
#include <memory>

#include "runtime/display/container.h"
#include "runtime/text/text_field.h"

namespace stages::game::result::revival_survival {

class my_best : public rt::container {
public:
    static constexpr double WIDTH = 520;

    my_best();

    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    void set_info(double in_score, double in_best_score);
    void clear();

    const std::shared_ptr<rt::text_field>& score_text() const { return txt_score_; }
    const std::shared_ptr<rt::text_field>& best_text() const { return txt_best_; }

private:
    std::shared_ptr<rt::text_field> txt_score_;
    std::shared_ptr<rt::text_field> txt_label_;
    std::shared_ptr<rt::text_field> txt_best_;
};

}  // namespace stages::game::result::revival_survival
