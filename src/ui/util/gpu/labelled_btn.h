#pragma once
// A popup's wide button with its label: an image of the popup's atlas,
// centred across the panel, with a centred title-font text on it that
// takes no touch.
#include <cstdint>
#include <memory>
#include <string>

#include "runtime/display/container.h"
#include "runtime/display/texture_atlas.h"
#include "runtime/text/text_field.h"
#include "ui/util/gpu/button.h"

namespace ui::util::gpu {

// The in_texture_name button centred across in_width at in_y on in_parent,
// labelled in_text (in_size, in_color) into out_label; null, and no
// label, without the image.
std::shared_ptr<button> init_labelled_btn(const std::shared_ptr<rt::container>& in_parent,
                                          const std::shared_ptr<rt::texture_atlas>& in_atlas,
                                          const std::string& in_texture_name, double in_width, double in_y,
                                          const std::string& in_text, double in_size, std::uint32_t in_color,
                                          button::click_fn in_on_press, std::shared_ptr<rt::text_field>& out_label);

}  // namespace ui::util::gpu
