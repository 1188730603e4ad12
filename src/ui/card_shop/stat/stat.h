#pragma once
// The card shop's stat panel: what the equipped cards add. The ability
// box joins the texts of both slots' cards with an empty line between
// them; the score box shows the score bonus of both cards at the copies
// owned.
#include <memory>
#include <string>

#include "runtime/display/container.h"
#include "runtime/text/text_field.h"
#include "ui/util/scale9_image.h"

namespace ui::card_shop::stat {

class stat : public rt::container {
public:
    static constexpr double BOX_WIDTH = 313;
    static constexpr double ABILITY_HEIGHT = 93;
    static constexpr double SCORE_HEIGHT = 86;
    static constexpr double SCORE_Y = 98;

    void init();
    void refresh();
    void clear();

    // The texts the boxes show.
    static std::string ability_text();
    static std::string score_text();
    const std::shared_ptr<rt::text_field>& ability() const { return txt_ability_; }
    const std::shared_ptr<rt::text_field>& score() const { return txt_score_; }

private:
    std::shared_ptr<rt::text_field> txt_title_;
    std::shared_ptr<util::scale9_image> box_ability_;
    std::shared_ptr<util::scale9_image> box_score_;
    std::shared_ptr<rt::text_field> txt_ability_;
    std::shared_ptr<rt::text_field> txt_score_;
};

}  // namespace ui::card_shop::stat
