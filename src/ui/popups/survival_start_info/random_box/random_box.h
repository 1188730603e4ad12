#pragma once
// The random box slot of the survival start information: a closed box
// with "???????" while nothing is picked (or the pick has no row), an open
// box with the pick's buff text once one is; a tap opens the random box
// popup, whose picks come back through the manager's refresh.
#include <functional>
#include <memory>
#include <string>

#include "runtime/display/container.h"
#include "runtime/display/texture_atlas.h"
#include "runtime/text/text_field.h"
#include "ui/util/gpu/button.h"

namespace ui::popups::survival_start_info::random_box {

class random_box : public rt::container {
public:
    static constexpr double BOX_WIDTH = 146;
    static constexpr double BOX_HEIGHT = 112;
    static constexpr const char* CLOSED_TEXT = "???????";

    random_box(const std::shared_ptr<rt::texture_atlas>& in_atlas, std::function<void()> in_on_tap);

    // Shows the current pick. True when a picked box has a row.
    bool refresh();
    void clear();

    bool is_open() const { return is_open_; }
    std::string text() const { return txt_desc_ ? txt_desc_->text() : std::string(); }
    const std::shared_ptr<ui::util::gpu::button>& button() const { return btn_box_; }

private:
    std::shared_ptr<rt::texture> texture_close_;
    std::shared_ptr<rt::texture> texture_open_;
    std::shared_ptr<ui::util::gpu::button> btn_box_;
    std::shared_ptr<rt::text_field> txt_desc_;
    bool is_open_ = false;
};

}  // namespace ui::popups::survival_start_info::random_box
