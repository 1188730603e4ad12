#pragma once
// The survival notices' frame, as the season reward and the promotion
// notice build it from the survival notice atlas: the panel, the
// decoration on its top rim, the title plate and the confirm button
// (labelled TXT_CONFIRM2) near its bottom edge.
#include <functional>
#include <memory>

#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/display/texture_atlas.h"
#include "runtime/text/text_field.h"
#include "ui/util/gpu/button.h"

namespace ui::popups::survival_common {

struct survival_frame {
    std::shared_ptr<rt::image> bg;
    std::shared_ptr<rt::image> deco;
    std::shared_ptr<rt::image> name;
    std::shared_ptr<util::gpu::button> confirm;
    std::shared_ptr<rt::text_field> confirm_label;
    double width = 0;
    double height = 0;

    // Builds on the group; the confirm button runs in_on_confirm.
    static survival_frame build(const std::shared_ptr<rt::container>& in_group,
                                const std::shared_ptr<rt::texture_atlas>& in_atlas,
                                std::function<void()> in_on_confirm);
    // Releases what it built but the panel, which its popup owns as its background.
    void clear();
};

}  // namespace ui::popups::survival_common
