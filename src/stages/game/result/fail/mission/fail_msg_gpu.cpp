/*
 * Holds one centred text that is set at construction and starts hidden; show and hide only switch
 * the whole container.
 */
#include "stages/game/result/fail/mission/fail_msg_gpu.h"

#include "common_lib/font/font_finder.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "ui/util/gpu/util.h"

namespace stages::game::result::fail::mission {

namespace {
constexpr std::uint32_t TEXT_COLOR = 0x7D1B24;
}

fail_msg_gpu::fail_msg_gpu() {
    txt_ = ui::util::gpu::util::init_text(nullptr, 0, 0, WIDTH, HEIGHT, 38, TEXT_COLOR,
                                          common_lib::font::font_finder::getInstance().string_font_gpu(),
                                          rt::h_align::center, rt::v_align::center);
    // The wording is looked up once, so a later language change does not reach an object already
    // made.
    txt_->set_text(logic::lang::text_of(logic::lang::lang_enum::TXT_KOLU_IS_CAUGHT));
    add_child(txt_);
    set_visible(false);
}

bool fail_msg_gpu::clear() {
    txt_ = ui::util::gpu::util::clear_text(txt_);
    return true;
}

}  // namespace stages::game::result::fail::mission
