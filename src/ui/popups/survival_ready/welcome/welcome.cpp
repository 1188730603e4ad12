/*
 * Lays out the lobby's welcome page: a bubble, the animated host below it and a name plate at the
 * bottom. Both bubbles are built at once in the same place, and show() picks one by the login
 * state. The page starts hidden. After clear() it must not be shown or hidden again, since both
 * calls use the host without a check.
 */
#include "ui/popups/survival_ready/welcome/welcome.h"

#include "common_lib/font/font_finder.h"
#include "logic/Session.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::survival_ready::welcome {

namespace {
using logic::lang::lang_enum;
using logic::lang::text_of;
using ui::util::gpu::util;

// Places in the lobby's content area (531 x 574): the bubble on top, the
// host under its pointer, the plate under the host.
constexpr double AREA_WIDTH = 531;
constexpr double BUBBLE_Y = 16;
constexpr double HOST_WIDTH = 162;
constexpr double HOST_Y = 262;
constexpr double PLATE_Y = 500;
constexpr double PLATE_SCALE = 2;
constexpr double NAME_SIZE = 22;
constexpr std::uint32_t NAME_COLOR = 0xFFFFFF;

// Gives null without an atlas, so that the page can still be built, with the pictures left out.
std::shared_ptr<rt::texture> texture_of(const std::shared_ptr<rt::texture_atlas>& in_atlas, const char* in_name) {
    return in_atlas ? in_atlas->get_texture(in_name) : nullptr;
}

template <class Box>
void place_bubble(const std::shared_ptr<Box>& in_box) {
    // The box must be fully built by now, as its measured width decides its place: one 431 wide
    // starts at x = 50.
    in_box->set_position((AREA_WIDTH - in_box->width()) / 2, BUBBLE_Y);
}

}  // namespace

welcome::welcome(const std::shared_ptr<rt::texture_atlas>& in_atlas) {
    host_ = std::make_shared<ui::gpu::decoration>(HOST_FILE, HOST_ARMATURE, true);
    // The host is centred by a fixed width, not a measured one: (531 - 162) / 2 = 184.5.
    host_->set_position((AREA_WIDTH - HOST_WIDTH) / 2, HOST_Y);
    add_child(host_);
    host_->init();
    // The plate's picture draws with the bubbles' (one atlas), its text after.
    img_name_ = util::init_img_using_texture(nullptr, texture_of(in_atlas, "welcome/name_bg"));
    // The plate's size is worked out before set_scale() and used again for the text below, so both
    // cover the same box. A 100 wide picture gives 200; without a picture the text gets 162 x 44.
    const double plate_width = img_name_ ? img_name_->width() * PLATE_SCALE : HOST_WIDTH;
    const double plate_height = img_name_ ? img_name_->height() * PLATE_SCALE : NAME_SIZE * 2;
    if (img_name_) {
        img_name_->set_scale(PLATE_SCALE);
        img_name_->set_position((AREA_WIDTH - plate_width) / 2, PLATE_Y);
        add_child(img_name_);
    }
    const auto bubble = texture_of(in_atlas, "welcome/box_bg");
    const auto pointer = texture_of(in_atlas, "welcome/edge");
    talkbox_ = std::make_shared<talkbox>(bubble, pointer, text_of(lang_enum::TXT_SURVIVAL_DESC));
    place_bubble(talkbox_);
    add_child(talkbox_);
    talkbox_login_ = std::make_shared<talkbox_login>(bubble, pointer, texture_of(in_atlas, "btn_tab"),
                                                     text_of(lang_enum::TXT_SURVIVAL_UNABLE));
    place_bubble(talkbox_login_);
    add_child(talkbox_login_);
    txt_name_ = util::init_text(nullptr, (AREA_WIDTH - plate_width) / 2, PLATE_Y, plate_width, plate_height, NAME_SIZE,
                                NAME_COLOR, common_lib::font::font_finder::getInstance().title_font_gpu(),
                                rt::h_align::center, rt::v_align::center);
    txt_name_->set_text(text_of(lang_enum::TXT_DEVU_DESC));
    add_child(txt_name_);
    set_visible(false);
}

void welcome::show() {
    // The login state is read only here, so after a login show() has to run again to swap the
    // bubbles.
    const bool logged_in = logic::Session::getInstance().did_login();
    talkbox_->set_visible(logged_in);
    talkbox_login_->set_visible(!logged_in);
    host_->show();
    set_visible(true);
}

void welcome::hide() {
    // Hiding tells the host as well as the page, the counterpart of host_->show() in show().
    host_->hide();
    set_visible(false);
}

void welcome::clear() {
    // The host and the bubbles clear their own contents first, while the pointers still hold them;
    // only then are they given up.
    if (host_) host_->clear();
    host_ = util::clear_sprite(host_);
    if (talkbox_) talkbox_->clear();
    talkbox_ = util::clear_sprite(talkbox_);
    if (talkbox_login_) talkbox_login_->clear();
    talkbox_login_ = util::clear_sprite(talkbox_login_);
    img_name_ = util::clear_img(img_name_, false);
    txt_name_ = util::clear_text(txt_name_);
}

}  // namespace ui::popups::survival_ready::welcome
