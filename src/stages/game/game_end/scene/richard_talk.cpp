/*
 * Puts a bubble clip and a text field together from the look that a subclass passes in, so the
 * bubbles differ only in that data. Both parts are made without a parent and then added to this
 * container, the text after the clip so that it lies on top.
 */
#include "stages/game/game_end/scene/richard_talk.h"

#include "common_lib/font/font_finder.h"
#include "ui/gpu/decoration.h"
#include "ui/util/gpu/util.h"
#include "ui/util/skeleton/util.h"

namespace stages::game::game_end::scene {

namespace {

constexpr double FONT_SIZE = 24;
constexpr std::uint32_t TEXT_COLOUR = 0x4a2f2a;

}  // namespace

richard_talk::richard_talk(const look& in_look) {
    set_touchable(false);
    deco_bg_ = ui::util::skeleton::util::init_deco(nullptr, in_look.file, in_look.armature, 0, 0, false);
    add_child(deco_bg_);
    txt_ = ui::util::gpu::util::init_text(nullptr, in_look.text_x, in_look.text_y, in_look.text_width,
                                          in_look.text_height, FONT_SIZE, TEXT_COLOUR,
                                          common_lib::font::font_finder::getInstance().title_font_gpu(),
                                          rt::h_align::center, rt::v_align::center);
    // The field may be missing, so set_text and text test for it too.
    if (txt_) add_child(txt_);
}

// Also covers a bubble whose owner already called clear.
richard_talk::~richard_talk() { clear(); }

void richard_talk::set_text(const std::string& in_text) {
    if (txt_) txt_->set_text(in_text);
}

std::string richard_talk::text() const { return txt_ ? txt_->text() : ""; }

bool richard_talk::clear() {
    deco_bg_ = ui::util::skeleton::util::clear_deco(deco_bg_);
    txt_ = ui::util::gpu::util::clear_text(txt_);
    return true;
}

}  // namespace stages::game::game_end::scene
