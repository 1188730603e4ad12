/*
 * Shows help tips one after another in a single popup. install gives the help manager a busy check
 * and a way to open the popup; the request travels as a payload to show, which keeps it, fills in
 * title, icon and text by its type and starts loading the picture. Confirming leads to hide, which
 * either takes the next waiting request and shows it in place or really closes. A request's
 * callback must run before the next request is kept, since both use the same field. The picture
 * and the delayed confirm button arrive later, so they are called off when their tip is over.
 */
#include "ui/popups/help/help.h"

#include "common_lib/file_loader/file_loader.h"
#include "common_lib/font/font_finder.h"
#include "common_lib/image/image_manager.h"
#include "runtime/core/loop.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/help/help_info_manager.h"
#include "logic/help/help_manager.h"
#include "logic/item/item_info_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/tile/tile_info_manager.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_factory.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/util/gpu/caption_rim.h"
#include "ui/util/gpu/util.h"
#include "ui/util/scale9_image.h"

namespace ui::popups::help {

namespace {

using logic::help::help_enum;
using logic::help::help_manager;
using logic::help::help_request;
using ui::popup::gpu::popup_enums;
using ui::popup::gpu::popup_manager;
using ui::util::gpu::util;

constexpr double WIDTH = 574;
constexpr std::uint32_t TITLE_COLOR = 0xFFFFFF;
constexpr std::uint32_t DESC_COLOR = 0x4A2C1A;

// The instance the factory made last: while it is building or up, new
// requests wait in the help manager instead of replacing its request.
std::weak_ptr<help>& current() {
    static std::weak_ptr<help> instance;
    return instance;
}

bool is_busy() {
    const auto popup = current().lock();
    // A popup that is gone or has no parent is not busy. One still being built counts as busy
    // although it is not up yet; after that the popup manager's word decides.
    return popup && popup->parent() && (!popup->is_built() || popup_manager::getInstance().is_show(popup_enums::POPUP_HELP));
}

}  // namespace

help::help() : popup(true, true) { set_removed_when_hidden(); }

// A load may finish after the popup is gone. Ending the life here makes its callback stop before
// it touches the popup.
help::~help() { picture_life_.end(); }

void help::install() {
    // A maker of its own is needed because is_busy has to find the new instance; the weak
    // reference does not keep it alive.
    ui::popup::gpu::popup_factory::getInstance().add_kind(popup_enums::POPUP_HELP, [] {
        auto made = std::make_shared<help>();
        current() = made;
        return made;
    });
    help_manager::getInstance().set_help_popup(is_busy, [](help_request in_request) {
        popup_manager::getInstance().show(popup_enums::POPUP_HELP, make_argument(std::move(in_request)));
    });
}

rt::payload help::make_argument(help_request in_request) {
    // The request moves into a shared object, which show takes out of the payload again by its
    // type.
    return rt::payload::object(std::make_shared<help_request>(std::move(in_request)));
}

void help::init() {
    show_loading_circle();
    util::set_origin_scale3(this);
    make_atlas("popups/help/");
}

void help::init_contents() {
    init_group();
    // One sheet serves every phone, slow ones included, so the panel is
    // always drawn at its own size.
    img_bg_ = util::init_img(group_, atlas_, "bg");
    img_title_ = util::init_img(group_, atlas_, "title");
    // A title picture 300 wide would start at (574 - 300) / 2 = 137.
    if (img_title_) img_title_->set_x((WIDTH - img_title_->width()) / 2);
    if (auto layer = atlas_ ? atlas_->get_texture("layer") : nullptr)
        img_layer_ = util::init_scale9_img(group_, layer, 17, 72, 543, 521, 20, 20, 40, 40);
    img_msg_bg_ = util::init_img(group_, atlas_, "msg_bg", 31, 373);
    img_msg_bg_left_ = util::init_img(group_, atlas_, "msg_bg_left", 31, 373);
    const auto& fonts = common_lib::font::font_finder::getInstance();
    txt_title_ = util::init_text(group_, 0, 7, WIDTH, 45, 30, TITLE_COLOR, fonts.title_font_gpu(), rt::h_align::center,
                                 rt::v_align::center);
    // White on the lit title plate: its deepened rim keeps it read.
    ui::util::gpu::caption_rim::apply(*txt_title_, ui::util::gpu::caption_rim::face_of(img_title_ ? img_title_->get_texture() : nullptr));
    txt_desc_ = util::init_text(group_, 185, 376, 356, 130, 24, DESC_COLOR, fonts.string_font_gpu(), rt::h_align::left,
                                rt::v_align::center);
    if (auto btn = atlas_ ? atlas_->get_texture("btn") : nullptr) {
        // The popup owns the button and so this callback; a weak pointer avoids a cycle that would
        // keep both alive.
        std::weak_ptr<help> me = self<help>();
        btn_confirm_ = util::init_text_btn(
            group_, btn,
            [me](rt::event&) {
                if (auto popup = me.lock()) popup->close_by(popup->btn_confirm_);
            },
            logic::lang::text_of(logic::lang::lang_enum::TXT_CONFIRM2), 172, 503, 0, 0, btn->width(), btn->height(),
            30, 0xFFFFFF);
        if (btn_confirm_) {
            btn_confirm_->set_v_align(rt::v_align::center);
            set_back_button(btn_confirm_->btn());
        }
    }
    complete_init();
}

// Overwrites the callback held so far, so that one must have run already; hide sees to this before
// it shows the next request.
void help::keep(help_request in_request) {
    type_ = in_request.type;
    callback_ = std::move(in_request.callback);
    is_remove_click_event_ = in_request.is_remove_click_event;
}

bool help::show(const rt::payload& in_obj) {
    // Kept before the base class is asked, because popup::show can return false while the popup is
    // still building. A payload without a request leaves the kept one in place.
    if (auto request = in_obj.as_object<help_request>()) keep(*request);
    if (!popup::show(in_obj)) return false;
    if (!fill()) {
        // Going through hide runs the callback of the unknown type and gives a waiting request its
        // turn.
        hide(false);
        return false;
    }
    // A tip shown in place may follow one whose button was still held back. Its timer and pop are
    // stopped and the button is shown, so a plain tip can be confirmed at once.
    confirm_timer_.cancel();
    confirm_pop_.stop();
    if (btn_confirm_) btn_confirm_->show();
    if (is_remove_click_event_) {
        remove_click_event();
        hold_confirm_back();
    }
    sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_CHECK_POINT);
    return true;
}

bool help::fill() {
    const logic::help::help_info* info = logic::help::help_info_manager::getInstance().get_data(type_);
    // Nothing has been changed yet at this point, so an unknown type leaves the contents as they
    // were.
    if (!info) return false;
    if (txt_title_) txt_title_->set_text(info->title());
    set_icon(*info);
    // The layout follows the icon type, not whether a texture was found.
    const bool beside_icon = help_enum::ICON_TYPE_MONSTER != info->icon_type() &&
                             help_enum::ICON_TYPE_ETC != info->icon_type();
    if (txt_desc_) {
        if (beside_icon) {
            txt_desc_->set_position(185, 376);
            txt_desc_->set_box_width(356);
            txt_desc_->set_h_align(rt::h_align::left);
        } else {
            // Without an icon the text gets the whole plate: 40 + 494 = 534, which leaves 40 on
            // the right of the 574 wide panel as well.
            txt_desc_->set_position(40, 381);
            txt_desc_->set_box_width(494);
            txt_desc_->set_h_align(rt::h_align::center);
        }
        txt_desc_->set_text(info->desc());
    }
    if (img_msg_bg_left_) img_msg_bg_left_->set_visible(beside_icon);
    load_picture(info->overview_filename());
    return true;
}

void help::set_icon(const logic::help::help_info& in_info) {
    std::shared_ptr<rt::texture> texture;
    auto& images = common_lib::image::image_manager::getInstance();
    switch (in_info.icon_type()) {
        case help_enum::ICON_TYPE_TILE:
            texture = images.get_texture_from_atlas(
                common_lib::image::image_manager::TEXTURE_ATLAS_OUTGAME,
                logic::tile::tile_info_manager::getInstance().get_normal_img_path(logic::tile::to_tile_index(in_info.icon_index())));
            break;
        case help_enum::ICON_TYPE_ITEM:
            texture = logic::item::item_info_manager::getInstance().get_texture(in_info.icon_index());
            break;
        case help_enum::ICON_TYPE_KOLU: texture = atlas_ ? atlas_->get_texture("kolu") : nullptr; break;
        // Types without a picture here leave the texture null and so hide the icon of the tip
        // before.
        default: break;
    }
    if (!texture) {
        if (img_icon_) img_icon_->set_visible(false);
        return;
    }
    // Made on first need and then reused for later tips; texture and size are set each time.
    if (!img_icon_) img_icon_ = util::init_img_using_texture(group_, texture, 55, 389);
    img_icon_->set_texture(texture);
    img_icon_->set_width(95);
    img_icon_->set_height(95);
    img_icon_->set_visible(true);
}

void help::load_picture(const std::string& in_path) {
    // Only the latest tip's picture may arrive.
    picture_life_.renew();
    // The watch must be taken after renew. If tip B replaces tip A while A's picture is loading,
    // A's watch has lapsed and its bitmap is dropped, while B's still holds.
    rt::liveness_watch alive = picture_life_.watch();
    common_lib::file_loader::file_loader::getInstance().load_img(
        in_path,
        [this, alive](const std::string&, const rt::bitmap& in_bitmap) {
            if (alive) on_picture(in_bitmap);
        },
        true);
}

void help::on_picture(const rt::bitmap& in_bitmap) {
    // A picture that cannot be loaded is simply missing.
    if (in_bitmap.empty() || !group_) return;
    auto texture = rt::texture::from_bitmap(in_bitmap);
    if (!img_overview_) {
        img_overview_ = util::init_img_using_texture(group_, texture, 148, 79);
    } else {
        img_overview_->set_texture(texture);
    }
    // Fixed size, whatever the bitmap measures.
    img_overview_->set_width(284);
    img_overview_->set_height(284);
    img_overview_->set_visible(true);
}

void help::hold_confirm_back() {
    if (!btn_confirm_) return;
    btn_confirm_->hide();
    // The timer is the popup's own; it goes with the popup.
    confirm_timer_ = rt::loop::current().call_after_ms(CONFIRM_DELAY_MS, [this] {
        // The button is used unchecked: clear cancels the timer before it drops the button.
        btn_confirm_->show();
        confirm_pop_.start(btn_confirm_, 0, 0, 1, 1, CONFIRM_POP_SECONDS, rt::transition::ease_out_back);
    });
}

bool help::hide(bool in_use_tween) {
    // With B and C waiting behind A, confirming A shows B and confirming B shows C; only the hide
    // after C finds nothing and closes the popup. The false tells the caller that it stayed open.
    if (auto next = help_manager::getInstance().pop_ready_data()) {
        // The tip shown so far is done: its caller hears so now.
        run_callback();
        show(make_argument(std::move(*next)));
        return false;
    }
    confirm_timer_.cancel();
    const bool closing = popup::hide(in_use_tween);
    // Does nothing if the callback has already run, so a second hide cannot call it twice.
    run_callback();
    return closing;
}

void help::run_callback() {
    // Moved to a local and cleared before the call, so a callback that asks for more help can have
    // its request kept without this method wiping it afterwards. The explicit null is needed
    // because a moved-from std::function has no defined content.
    std::function<void()> done = std::move(callback_);
    callback_ = nullptr;
    if (done) done();
}

void help::onHide() {
    // A load still under way must not bring the picture back after it is cleared below.
    picture_life_.renew();
    img_overview_ = util::clear_img(img_overview_);
    // hide returns before popup::hide when another tip takes over, so that change does not send
    // the resume.
    logic::game::game_manager::getInstance().dispatch_event(logic::game::game_enum::EVENT_RESUME);
    type_ = help_enum::TYPE_NONE;
    popup::onHide();
}

// Without its atlas no tip can show: every waiting caller hears that its
// help is done, and the run goes on.
void help::on_build_failed() {
    run_callback();
    // The manager is asked again after each callback, until it has nothing left; requests without
    // a callback are simply dropped.
    while (auto next = help_manager::getInstance().pop_ready_data())
        if (next->callback) next->callback();
    logic::game::game_manager::getInstance().dispatch_event(logic::game::game_enum::EVENT_RESUME);
    popup::on_build_failed();
}

bool help::clear() {
    // Pending work stops first, as the timer's callback would otherwise reach for a button that is
    // gone.
    picture_life_.end();
    confirm_timer_.cancel();
    confirm_pop_.stop();
    img_title_ = util::clear_img(img_title_, false);
    img_layer_ = util::clear_scale9_img(img_layer_, false);
    img_msg_bg_ = util::clear_img(img_msg_bg_, false);
    img_msg_bg_left_ = util::clear_img(img_msg_bg_left_, false);
    btn_confirm_ = util::clear_text_btn(btn_confirm_);
    txt_title_ = util::clear_text(txt_title_);
    txt_desc_ = util::clear_text(txt_desc_);
    img_icon_ = util::clear_img(img_icon_, false);
    // The one image here whose texture this popup made itself, from a bitmap, and the one cleared
    // without the false.
    img_overview_ = util::clear_img(img_overview_);
    return popup::clear();
}

}  // namespace ui::popups::help
