#pragma once
// What the lobby's reward table and grade guide share: the sheet they lie
// on (drawn at double size), their title along its top and their confirm
// button at its bottom, which the panel may move.
#include <functional>
#include <memory>
#include <string>

#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/display/texture_atlas.h"
#include "runtime/text/text_field.h"
#include "ui/util/gpu/text_button.h"

namespace ui::popups::survival_ready {

struct panel_frame {
    static constexpr double MARGIN = 20;
    static constexpr double TITLE_Y = 10;
    static constexpr double TITLE_HEIGHT = 46;
    static constexpr double TITLE_SIZE = 32;
    static constexpr double CONFIRM_TEXT_SIZE = 26;

    // Adds the sheet, the title and the confirm button to in_panel.
    panel_frame(rt::container& in_panel, const std::shared_ptr<rt::texture_atlas>& in_atlas, const std::string& in_title,
                std::function<void()> in_on_confirm);

    static std::shared_ptr<rt::texture> texture(const std::shared_ptr<rt::texture_atlas>& in_atlas, const char* in_name);

    std::shared_ptr<rt::image> bg;
    std::shared_ptr<rt::text_field> title;
    std::shared_ptr<ui::util::gpu::text_button> confirm;
    double width = 0;
    double height = 0;
};

}  // namespace ui::popups::survival_ready
