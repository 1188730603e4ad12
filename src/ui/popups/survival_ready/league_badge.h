#pragma once
// A league as the reward table and the grade guide name it: the badge,
// 64 x 64 once its picture has come, with the league's name under it.
// League 0 (none) loads nothing and has no name.
#include <cstdint>
#include <memory>

#include "runtime/display/container.h"
#include "runtime/text/text_field.h"
#include "ui/popups/survival_ready/picture_slot.h"

namespace ui::popups::survival_ready {

class league_badge : public rt::container {
public:
    static constexpr double BADGE_SIZE = 64;
    static constexpr double WIDTH = 120;
    static constexpr double NAME_HEIGHT = 24;
    static constexpr double NAME_SIZE = 20;

    explicit league_badge(std::uint32_t in_league);

    void clear();

    const std::shared_ptr<picture_slot>& badge() const { return badge_; }
    const std::shared_ptr<rt::text_field>& name_text() const { return txt_name_; }

private:
    std::shared_ptr<picture_slot> badge_;
    std::shared_ptr<rt::text_field> txt_name_;
};

}  // namespace ui::popups::survival_ready
