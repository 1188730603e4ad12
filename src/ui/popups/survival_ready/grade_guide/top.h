#pragma once
// The grade guide's top panel: the player's league and grade (top
// percentage by total rank, "??" while unknown), refreshed by the lobby.
#include <memory>

#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/display/texture.h"
#include "runtime/text/text_field.h"

namespace ui::popups::survival_ready::grade_guide {

class top : public rt::container {
public:
    static constexpr double TEXT_SIZE = 22;

    explicit top(const std::shared_ptr<rt::texture>& in_texture);

    // Reads the survival records. True.
    bool refresh();
    void clear();

    const std::shared_ptr<rt::text_field>& league_value() const { return txt_league_; }
    const std::shared_ptr<rt::text_field>& grade_value() const { return txt_grade_; }

private:
    std::shared_ptr<rt::image> img_bg_;
    std::shared_ptr<rt::text_field> txt_league_title_;
    std::shared_ptr<rt::text_field> txt_league_;
    std::shared_ptr<rt::text_field> txt_grade_title_;
    std::shared_ptr<rt::text_field> txt_grade_;
};

}  // namespace ui::popups::survival_ready::grade_guide
