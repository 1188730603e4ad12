/*
 * Builds a fixed-size panel from a stretched picture of the login atlas and lays one centred line
 * of translated text over it.
 */
#include "stages/login/login_msg.h"

#include "common_lib/font/font_finder.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "runtime/display/texture_atlas.h"
#include "runtime/text/text_field.h"
#include "ui/util/gpu/util.h"
#include "ui/util/scale9_image.h"

namespace stages::login {

login_msg::login_msg(const std::shared_ptr<rt::texture_atlas>& in_atlas) {
    using ui::util::gpu::util;
    const std::shared_ptr<rt::texture> panel = in_atlas ? in_atlas->get_texture("msg_layer") : nullptr;
    // The text below is added even when no picture comes back, so a missing atlas costs only the
    // backing.
    if (auto img = util::init_scale9_img(nullptr, panel, 0, 0, WIDTH, HEIGHT, 40, 40, 80, 80)) add_child(img);
    auto line = std::make_shared<rt::text_field>(
        WIDTH, HEIGHT,
        logic::lang::text_of(logic::lang::lang_enum::TXT_ACCOUNT_MAKING),
        common_lib::font::font_finder::getInstance().string_font_gpu(), 30, 0x4A2C1A);
    line->set_h_align(rt::h_align::center);
    line->set_v_align(rt::v_align::center);
    add_child(line);
}

}  // namespace stages::login
