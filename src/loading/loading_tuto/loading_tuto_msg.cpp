/*
 * Builds the message panel around one text field of the panel's own size, empty until set_text
 * fills it.
 */
#include "loading/loading_tuto/loading_tuto_msg.h"

#include "common_lib/font/font_finder.h"
#include "runtime/text/text_align.h"

namespace loading::loading_tuto {

namespace {
constexpr double TEXT_SIZE = 28;
constexpr std::uint32_t WHITE = 0xFFFFFF;
}  // namespace

// The field is made here, so text() and set_text() need no null check.
loading_tuto_msg::loading_tuto_msg()
    : text_(std::make_shared<rt::text_field>(WIDTH, HEIGHT, "", common_lib::font::font_finder::getInstance().string_font_gpu(),
                                           TEXT_SIZE, WHITE)) {
    text_->set_h_align(rt::h_align::center);
    text_->set_v_align(rt::v_align::center);
    add_child(text_);
}

}  // namespace loading::loading_tuto
