/*
 * Builds a popup around a picture that arrives later than its other parts. Each show unticks the
 * box and asks for the picture again; the go button and the picture both lead to go_to_shop. On
 * the way out hide records a ticked box, and onHide sends the event that resumes the map unless
 * go_to_shop ran. The two are linked by did_go_to_shop_, which has to be set before the hide
 * begins.
 */
#include "ui/popups/notice_special_package/notice_special_package.h"

#include "common_lib/file_loader/file_loader.h"
#include "common_lib/font/font_finder.h"
#include "conf.h"
#include "logic/enums.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/game/save_data.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/shop/shop_enum.h"
#include "logic/shop/shop_manager.h"
#include "runtime/display/texture.h"
#include "runtime/display/touch.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::notice_special_package {

namespace {
using gpu_util = ui::util::gpu::util;
using logic::lang::lang_enum;
using logic::lang::text_of;

// Down the background, the title spans 22 to 72, the picture's layer starts at 84 and the row with
// the box and the go button spans 744 to 828.
constexpr double TITLE_Y = 22;
constexpr double TITLE_HEIGHT = 50;
constexpr double TITLE_SIZE = 36;
constexpr double LAYER_Y = 84;
constexpr double PICTURE_INSET = 10;
constexpr double CLOSE_MARGIN = 14;
constexpr double ROW_Y = 744;
constexpr double ROW_HEIGHT = 84;
constexpr double SIDE_MARGIN = 36;
constexpr double LABEL_GAP = 12;
constexpr double LABEL_WIDTH = 220;
constexpr double LABEL_SIZE = 26;
constexpr std::uint32_t TITLE_COLOR = 0xFFF3C4;
constexpr std::uint32_t LABEL_COLOR = 0xFFF3C4;
constexpr std::uint32_t GO_TEXT_COLOR = 0x302921;
}  // namespace

notice_special_package::notice_special_package() : popup(true, true) { set_removed_when_hidden(); }

// The picture callback holds a bare this, so its watch has to be dead before the members go.
notice_special_package::~notice_special_package() { picture_life_.end(); }

void notice_special_package::init() {
    show_loading_circle();
    gpu_util::set_origin_scale3(this);
    make_atlas(PATH);
}

void notice_special_package::init_contents() {
    init_group();
    img_bg_ = gpu_util::init_img(group_, atlas_, "bg");
    // The layer, the title, the close button and the go button are all placed from this width, so
    // the background comes first. Without a background it is 0 and the layout loses its right
    // edge, but nothing is dereferenced.
    const double width = img_bg_ ? img_bg_->width() : 0;
    img_layer_ = gpu_util::init_img(group_, atlas_, "bg_layer");
    if (img_layer_) img_layer_->set_position((width - img_layer_->width()) / 2, LAYER_Y);
    const auto& fonts = common_lib::font::font_finder::getInstance();
    txt_title_ = gpu_util::init_text(group_, 0, TITLE_Y, width, TITLE_HEIGHT, TITLE_SIZE, TITLE_COLOR,
                                     fonts.title_font_gpu(), rt::h_align::center, rt::v_align::center);
    // The popup owns its buttons and subscriptions, and they own these handlers. A shared_ptr
    // captured here would close that circle and keep the popup alive for good, so each handler
    // locks a weak one.
    std::weak_ptr<notice_special_package> me = self<notice_special_package>();
    btn_close_ = gpu_util::init_btn_using_texture(group_, gpu_util::common_texture("btn/btn_close"), nullptr,
                                                  [me](rt::event&) {
                                                      if (auto popup = me.lock()) popup->close_by(popup->btn_close_);
                                                  });
    if (btn_close_) btn_close_->set_position(width - btn_close_->width() - CLOSE_MARGIN, CLOSE_MARGIN);
    set_back_button(btn_close_);

    check_box_ = std::make_shared<notice::check_box>(std::static_pointer_cast<popup>(self<notice_special_package>()),
                                                     atlas_ ? atlas_->get_texture("btn_slot") : nullptr,
                                                     gpu_util::common_texture("check_box/check_succ"));
    // A box without a button counts as a full row high and 0 wide. It then sits at the row's top,
    // 744, and the label starts at 36 + 0 + 12 = 48. With a button 40 by 40 the box sits at 744 +
    // 22 = 766 and the label starts at 88.
    const double box_height = check_box_->button() ? check_box_->button()->height() : ROW_HEIGHT;
    const double box_width = check_box_->button() ? check_box_->button()->width() : 0;
    check_box_->set_position(SIDE_MARGIN, ROW_Y + (ROW_HEIGHT - box_height) / 2);
    group_->add_child(check_box_);
    txt_not_today_ = gpu_util::init_text(group_, SIDE_MARGIN + box_width + LABEL_GAP, ROW_Y, LABEL_WIDTH, ROW_HEIGHT,
                                         LABEL_SIZE, LABEL_COLOR, fonts.string_font_gpu(), rt::h_align::left,
                                         rt::v_align::center);
    txt_not_today_->set_text(text_of(lang_enum::TXT_NOT_SHOW_TODAY));
    // The label ticks the box as the box itself does.
    label_touch_ = txt_not_today_->add_listener(rt::display_events::TOUCH, [me](rt::event& in_event) {
        auto popup = me.lock();
        // Once did_click_ is set the label no longer changes the box, so the choice stays as it
        // was for hide to read.
        if (!popup || popup->did_click_ || !popup->check_box_) return;
        if (rt::get_touch(in_event, popup->txt_not_today_.get(), rt::touch_phase::ended))
            popup->check_box_->set_check(!popup->check_box_->check());
    });
    btn_go_ = gpu_util::init_btn_type8(
        group_, 0, 0, text_of(lang_enum::TXT_GO_TO_SHOW),
        [me](rt::event&) {
            if (auto popup = me.lock()) popup->go_to_shop();
        },
        GO_TEXT_COLOR);
    if (btn_go_) btn_go_->set_position(width - btn_go_->width() - SIDE_MARGIN, ROW_Y + (ROW_HEIGHT - btn_go_->height()) / 2);
    complete_init();
}

bool notice_special_package::show(const rt::payload& in_obj) {
    // A show the base refuses changes nothing here: the flag, the tick and the picture stay as
    // they were.
    if (!popup::show(in_obj)) return false;
    did_go_to_shop_ = false;
    if (check_box_) check_box_->set_check(false);
    load_picture();
    return true;
}

void notice_special_package::load_picture() {
    // Renew before taking the watch: an answer still on its way from an earlier show then finds
    // its own watch dead, and only this load's answer counts.
    picture_life_.renew();
    rt::liveness_watch alive = picture_life_.watch();
    common_lib::file_loader::file_loader::getInstance().load_img(
        conf::cdnurl() + logic::enums::IMG_BASE_PATH + PICTURE,
        [this, alive](const std::string&, const rt::bitmap& in_bitmap) {
            // Without its picture the notice still has its go button.
            if (!alive || in_bitmap.empty() || !group_ || img_picture_) return;
            // The callback gets the bitmap as a const reference, so the texture is given a bitmap
            // object of its own. This runs once per build: while img_picture_ is set, later
            // answers are turned away above.
            img_picture_ = gpu_util::init_img_using_texture(group_, rt::texture::from_bitmap(rt::bitmap(in_bitmap)), 0, 0,
                                                           -1, true);
            // The picture is stretched to the layer less 10 on each side, whatever its own
            // proportions: a layer of 500 by 600 gives 480 by 580. Without a layer it stays at 0,
            // 0 in its own size.
            if (img_layer_) {
                img_picture_->set_position(img_layer_->x() + PICTURE_INSET, img_layer_->y() + PICTURE_INSET);
                img_picture_->set_width(img_layer_->width() - 2 * PICTURE_INSET);
                img_picture_->set_height(img_layer_->height() - 2 * PICTURE_INSET);
            }
            std::weak_ptr<notice_special_package> me = self<notice_special_package>();
            picture_touch_ = img_picture_->add_listener(rt::display_events::TOUCH, [me](rt::event& in_event) {
                auto popup = me.lock();
                if (popup && rt::get_touch(in_event, popup->img_picture_.get(), rt::touch_phase::ended))
                    popup->go_to_shop();
            });
        },
        true);
}

// Reached from the go button and from the picture. When act_once refuses, the shop is not opened
// and the popup is not hidden a second time; the button gets its press effect even when the
// picture was tapped.
void notice_special_package::go_to_shop() {
    if (!act_once()) return;
    press(btn_go_);
    // Set before hide, because onHide reads it to decide whether the map's chain goes on.
    did_go_to_shop_ = true;
    logic::shop::shop_manager::getInstance().show_shop(logic::shop::shop_enum::TAB_RUBY);
    hide();
}

bool notice_special_package::hide(bool in_use_tween) {
    // The box is read only after the base has accepted the hide, and not at the moment it is
    // ticked, so a tick taken back beforehand records nothing here.
    if (!popup::hide(in_use_tween)) return false;
    if (check_box_ && check_box_->check()) logic::game::save_data::getInstance().set_show_package_notice();
    return true;
}

void notice_special_package::onHide() {
    // Taken into a local first, so that nothing of this object is read after the base has handled
    // the hide.
    const bool resume = !did_go_to_shop_;
    popup::onHide();
    if (resume) logic::game::game_bus::dispatch_event(logic::game::game_enum::EVENT_SEND_ADDITIONAL_INFO_REQ);
}

bool notice_special_package::clear() {
    // A picture that arrives after this point finds its watch dead and cannot put an image into
    // the cleared popup. The touch subscriptions go next, before the objects they listen to, and
    // the base's own clear comes last.
    picture_life_.renew();
    picture_touch_.reset();
    label_touch_.reset();
    if (check_box_) check_box_->clear();
    check_box_ = gpu_util::clear_sprite(check_box_);
    if (btn_go_) btn_go_->clear();
    btn_go_ = gpu_util::clear_sprite(btn_go_);
    btn_close_ = gpu_util::clear_btn(btn_close_);
    txt_title_ = gpu_util::clear_text(txt_title_);
    txt_not_today_ = gpu_util::clear_text(txt_not_today_);
    img_picture_ = gpu_util::clear_img(img_picture_);
    img_layer_ = gpu_util::clear_img(img_layer_, false);
    return popup::clear();
}

}  // namespace ui::popups::notice_special_package
