/*
 * Lays out the search panel above the player list and ties both to the popup's opening and
 * closing. The panels are built in init_contents, which needs the atlas requested by init. show
 * then connects the list and fills it, while the native text entry waits for onShow. An accepted
 * hide takes the entry away and disconnects the list, and clear releases both panels before the
 * base cleans up.
 */
#include "ui/popups/friend_add/friend_add.h"

#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "ui/popups/friend_request/panel_text.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::friend_add {

namespace {
using gpu_util = ui::util::gpu::util;
using logic::lang::lang_enum;
using logic::lang::text_of;
using ui::popups::friend_request::panel_text;

// Used only when the background picture is absent.
constexpr double WIDTH = 640;
constexpr double CLOSE_MARGIN = 12;
constexpr double FIND_X = 18, FIND_Y = 100;
// The list starts 40 below the search panel, so it moves along when that panel's height changes.
constexpr double LIST_Y = FIND_Y + layer_find::HEIGHT + 40;
}  // namespace

friend_add::friend_add() : popup(true, true) { set_removed_when_hidden(); }

friend_add::~friend_add() = default;

void friend_add::init() {
    show_loading_circle();
    gpu_util::set_origin_scale3(this);
    make_atlas(PATH);
}

void friend_add::init_contents() {
    init_group();
    img_bg_ = gpu_util::init_img(group_, atlas_, "bg");
    const double width = img_bg_ ? img_bg_->width() : WIDTH;
    txt_title_ = panel_text::popup_title(group_, width, text_of(lang_enum::TXT_FRIEND_ADD));
    std::weak_ptr<friend_add> me = self<friend_add>();
    btn_close_ = gpu_util::init_btn_using_texture(
        group_, gpu_util::common_texture("btn/btn_close2"), nullptr,
        [me](rt::event&) {
            if (auto popup = me.lock()) popup->close_by(popup->btn_close_);
        },
        0, 0, true);
    // Keeps the button's right edge 12 from the panel's: at a width of 640, a button 50 wide
    // stands at 578.
    if (btn_close_) btn_close_->set_position(width - btn_close_->width() - CLOSE_MARGIN, CLOSE_MARGIN);
    set_back_button(btn_close_);
    layer_find_ = layer_find::create(atlas_);
    layer_find_->set_position(FIND_X, FIND_Y);
    group_->add_child(layer_find_);
    layer_list_ = layer_list::create(atlas_);
    layer_list_->set_position((width - layer_list::WIDTH) / 2, LIST_Y);
    group_->add_child(layer_list_);
    complete_init();
}

// The native entry is placed from the group's final, centred position.
void friend_add::complete_init() {
    popup::complete_init();
    if (layer_find_) layer_find_->init_text_write();
}

bool friend_add::show(const rt::payload& in_obj) {
    if (!popup::show(in_obj)) return false;
    if (layer_list_) {
        // Connected before the list is filled, so that nothing set_info sets off goes unheard.
        layer_list_->add_event();
        layer_list_->set_info();
    }
    return true;
}

// The rooms a found row opens, its question and the notices stand over
// this popup: the entry keeps out of them and comes back when they close.
void friend_add::onShow() {
    if (layer_find_) layer_find_->set_visible_text_write(true);
}

bool friend_add::hide(bool in_use_tween) {
    // If the base refuses to hide, the popup stays in use, so the entry and the list's events must
    // stay too.
    if (!popup::hide(in_use_tween)) return false;
    if (layer_find_) layer_find_->set_visible_text_write(false);
    if (layer_list_) layer_list_->remove_event();
    return true;
}

bool friend_add::clear() {
    txt_title_ = gpu_util::clear_text(txt_title_);
    btn_close_ = gpu_util::clear_btn(btn_close_);
    if (layer_find_) {
        // Each panel frees its own parts first, then leaves the group, and only then is the
        // pointer dropped.
        layer_find_->clear();
        layer_find_->remove_from_parent();
    }
    layer_find_.reset();
    if (layer_list_) {
        layer_list_->clear();
        layer_list_->remove_from_parent();
    }
    layer_list_.reset();
    return popup::clear();
}

}  // namespace ui::popups::friend_add
