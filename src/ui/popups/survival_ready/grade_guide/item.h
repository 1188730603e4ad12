#pragma once
// One league of the grade guide: its badge and name, and the top
// percentage of players the league reaches down to.
#include <cstdint>
#include <memory>

#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/display/texture.h"
#include "runtime/text/text_field.h"
#include "ui/popups/survival_ready/league_badge.h"

namespace ui::popups::survival_ready::grade_guide {

class item : public rt::container {
public:
    static constexpr double PERCENT_SIZE = 30;

    item(const std::shared_ptr<rt::texture>& in_texture, std::uint32_t in_league);

    void clear();

    const std::shared_ptr<league_badge>& badge() const { return badge_; }
    const std::shared_ptr<rt::text_field>& percent_text() const { return txt_percent_; }

private:
    std::shared_ptr<rt::image> img_bg_;
    std::shared_ptr<league_badge> badge_;
    std::shared_ptr<rt::text_field> txt_percent_;
};

}  // namespace ui::popups::survival_ready::grade_guide
