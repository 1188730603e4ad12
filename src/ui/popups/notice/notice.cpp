/*
 * Pages through the notices the notice manager holds, in one of two modes chosen by the argument
 * of show. In automatic mode a close first looks for the next notice that may show now and really
 * closes when none is left; in forced mode the arrows turn the pages and a counter shows the
 * place. Both modes look for a page with find_page and fill it with try_page, which sets the index
 * and address the other methods read. Marks are changed in memory page by page and saved in
 * onHide.
 */
#include "ui/popups/notice/notice.h"

#include "common_lib/file_loader/file_loader.h"
#include "common_lib/font/font_finder.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/notice/info/notice_info_manager.h"
#include "logic/notice/notice_enum.h"
#include "logic/notice/notice_manager.h"
#include "logic/notice/save_data.h"
#include "loading/loading_manager.h"
#include "runtime/device/url_opener.h"
#include "runtime/display/texture.h"
#include "runtime/display/touch.h"
#include "ui/util/gpu/caption_rim.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::notice {

namespace {
using gpu_util = ui::util::gpu::util;
using logic::lang::lang_enum;
using logic::lang::text_of;
using logic::notice::notice_enum;
using logic::notice::notice_manager;
using logic::notice::info::notice_info_manager;

constexpr const char* TEXTURE_BG = "bg";
constexpr const char* TEXTURE_LAYER = "bg_layer";
constexpr const char* TEXTURE_BTN = "btn";
constexpr const char* TEXTURE_LEFT = "arrow_left";
constexpr const char* TEXTURE_RIGHT = "arrow_right";
constexpr const char* TEXTURE_SLOT = "btn_slot";
constexpr const char* TEXTURE_CHECK = "check_box/check_succ";

constexpr double WIDTH = notice::CONTENT_X * 2 + notice::CONTENT_WIDTH;
constexpr double CONTENT_PAD = 34;
constexpr double CONTENT_TEXT_SIZE = 28;
// The row under the content: the not-today box, or the arrows and the counter.
constexpr double ROW_Y = notice::CONTENT_Y + notice::CONTENT_HEIGHT + 20;
constexpr double ROW_HEIGHT = 76;
// The rows are stacked by offsets: the button starts 76 + 14 = 90 below ROW_Y, so a change to
// ROW_HEIGHT moves the button and the panel's bottom with it.
constexpr double BUTTON_Y = ROW_Y + ROW_HEIGHT + 14;
constexpr double BOTTOM_PAD = 26;
constexpr double LABEL_GAP = 14;
constexpr double LABEL_WIDTH = 300;
constexpr double LABEL_SIZE = 27;
constexpr double COUNTER_WIDTH = 200;
constexpr double COUNTER_SIZE = 34;
constexpr double CAPTION_SIZE = 32;
constexpr std::uint32_t CONTENT_COLOR = 0x4A2C1A;
constexpr std::uint32_t LABEL_COLOR = 0xFFF4DC;
constexpr std::uint32_t CAPTION_COLOR = 0xFFFFFF;

}  // namespace

notice::notice() : popup(true, true) { set_removed_when_hidden(); }

notice::~notice() = default;

void notice::init() {
    show_loading_circle();
    gpu_util::set_origin_scale3(this);
    make_atlas(PATH);
}

void notice::init_contents() {
    init_group();
    // Listeners hold the popup weakly: the popup owns the objects they hang on, so a strong
    // pointer would form a cycle that keeps it alive.
    std::weak_ptr<notice> me = self<notice>();
    img_bg_ = gpu_util::init_img(group_, atlas_, TEXTURE_BG);
    img_layer_ = gpu_util::init_img(group_, atlas_, TEXTURE_LAYER, CONTENT_X, CONTENT_Y);
    const auto& fonts = common_lib::font::font_finder::getInstance();
    txt_content_ = gpu_util::init_text(group_, CONTENT_X + CONTENT_PAD, CONTENT_Y + CONTENT_PAD,
                                       CONTENT_WIDTH - 2 * CONTENT_PAD, CONTENT_HEIGHT - 2 * CONTENT_PAD,
                                       CONTENT_TEXT_SIZE, CONTENT_COLOR, fonts.string_font_gpu(), rt::h_align::center,
                                       rt::v_align::center);
    txt_content_->set_touchable(true);
    text_touch_listener_ = txt_content_->add_listener(rt::display_events::TOUCH, [me](rt::event& in_event) {
        if (auto self = me.lock()) self->on_content_touch(in_event, self->txt_content_.get());
    });
    init_footer();
    complete_init();
}

void notice::init_footer() {
    std::weak_ptr<notice> me = self<notice>();
    const auto& fonts = common_lib::font::font_finder::getInstance();
    const auto button = atlas_->get_texture(TEXTURE_BTN);
    // Without the button picture there is no confirm button, so the code that uses it tests for
    // null, and set_group_rect takes a row's height instead.
    if (button)
        btn_confirm_ = gpu_util::init_text_btn(
            group_, button,
            [me](rt::event&) {
                if (auto self = me.lock()) self->on_confirm();
            },
            text_of(lang_enum::TXT_CONFIRM), (WIDTH - button->width()) / 2, BUTTON_Y, 0, 0, button->width(),
            button->height(), CAPTION_SIZE, CAPTION_COLOR);
    if (btn_confirm_) {
        btn_confirm_->set_v_align(rt::v_align::center);
        set_back_button(btn_confirm_->btn());
    }

    // Paging: the arrows at the row's ends, the counter between them.
    btn_left_ = gpu_util::init_btn(group_, atlas_, TEXTURE_LEFT, "", [me](rt::event&) {
        if (auto self = me.lock()) self->on_arrow(-1);
    });
    btn_right_ = gpu_util::init_btn(group_, atlas_, TEXTURE_RIGHT, "", [me](rt::event&) {
        if (auto self = me.lock()) self->on_arrow(1);
    });
    if (btn_left_) btn_left_->set_position(CONTENT_X, ROW_Y + (ROW_HEIGHT - btn_left_->height()) / 2);
    if (btn_right_)
        btn_right_->set_position(CONTENT_X + CONTENT_WIDTH - btn_right_->width(),
                                 ROW_Y + (ROW_HEIGHT - btn_right_->height()) / 2);
    txt_counter_ = gpu_util::init_text(group_, (WIDTH - COUNTER_WIDTH) / 2, ROW_Y, COUNTER_WIDTH, ROW_HEIGHT,
                                       COUNTER_SIZE, LABEL_COLOR, fonts.title_font_gpu(), rt::h_align::center,
                                       rt::v_align::center);
    // Light on the notice's lit frame: the game's warm rim keeps it read.
    ui::util::gpu::caption_rim::apply(*txt_counter_, ui::util::gpu::caption_rim::OVER_PICTURE);

    // Not today: the box, and its label that flips it too.
    check_box_ = std::make_shared<check_box>(std::static_pointer_cast<ui::popup::gpu::popup>(self<notice>()),
                                             atlas_->get_texture(TEXTURE_SLOT), gpu_util::common_texture(TEXTURE_CHECK));
    const double box_height = check_box_->button() ? check_box_->button()->height() : ROW_HEIGHT;
    const double box_width = check_box_->button() ? check_box_->button()->width() : 0;
    check_box_->set_position(CONTENT_X, ROW_Y + (ROW_HEIGHT - box_height) / 2);
    group_->add_child(check_box_);
    txt_not_today_ = gpu_util::init_text(group_, CONTENT_X + box_width + LABEL_GAP, ROW_Y, LABEL_WIDTH, ROW_HEIGHT,
                                         LABEL_SIZE, LABEL_COLOR, fonts.string_font_gpu(), rt::h_align::left,
                                         rt::v_align::center);
    txt_not_today_->set_text(text_of(lang_enum::TXT_NOT_SHOW_TODAY));
    txt_not_today_->set_touchable(true);
    label_touch_listener_ = txt_not_today_->add_listener(rt::display_events::TOUCH, [me](rt::event& in_event) {
        auto self = me.lock();
        // The label sets the box directly, without the box's click sound, and does nothing once
        // the close has begun.
        if (!self || self->did_click_ || !self->check_box_) return;
        if (rt::get_touch(in_event, self->txt_not_today_.get(), rt::touch_phase::ended))
            self->check_box_->set_check(!self->check_box_->check());
    });
    // Taken once for this build; the last-show and not-today marks of its pages are written with
    // this day.
    today_ = logic::notice::info::calendar_day::today();
}

bool notice::set_group_rect() {
    group_width_ = WIDTH;
    group_height_ = BUTTON_Y + (btn_confirm_ ? btn_confirm_->height() : ROW_HEIGHT) + BOTTOM_PAD;
    return true;
}

bool notice::show(const rt::payload& in_obj) {
    // A show without argument, such as the one after the build, keeps the mode of the earlier
    // call.
    if (!in_obj.is_null()) is_force_ = in_obj.as_bool();
    if (!popup::show(in_obj)) return false;
    // Only its own buttons close it.
    remove_click_event();
    total_count_ = notice_manager::getInstance().total_count();
    // Starts at 0 so that the first page tried, with step 1, counts up to 1.
    current_count_ = 0;
    notice_index_ = 0;
    if (!find_page(0, 1)) {
        hide(false);
        return false;
    }
    set_mode_controls();
    return true;
}

// Both sets of controls are built and share one row, so only one may be visible: arrows and
// counter in forced mode, box and label in automatic mode.
void notice::set_mode_controls() {
    for (rt::display_object* paging :
         {static_cast<rt::display_object*>(btn_left_.get()), static_cast<rt::display_object*>(btn_right_.get()),
          static_cast<rt::display_object*>(txt_counter_.get())})
        if (paging) paging->set_visible(is_force_);
    if (check_box_) check_box_->set_visible(!is_force_);
    if (txt_not_today_) txt_not_today_->set_visible(!is_force_);
}

// Tries indexes from in_index in steps of in_step until one can show. The index is signed so that
// a left step from 0 gives -1 and ends the loop; unsigned, it would wrap to a huge value. Indexes
// without a notice are skipped: if 3 has none, a right step from 2 goes on to 4.
bool notice::find_page(std::int64_t in_index, int in_step) {
    for (std::int64_t index = in_index; 0 <= index && index < notice_enum::MAX_COUNT; index += in_step)
        if (try_page(static_cast<std::uint32_t>(index), in_step)) return true;
    return false;
}

// Makes a notice the current page, or returns false so that find_page goes on. A page needs both
// the notice and its stored marks; in automatic mode the notice must also be allowed to show
// today, a test forced mode skips.
bool notice::try_page(std::uint32_t in_index, int in_step) {
    const logic::notice::notice_data* shown = notice_manager::getInstance().get_data(in_index);
    logic::notice::info::notice_info_data* slot = notice_info_manager::getInstance().get_info(in_index);
    if (!shown || !slot) return false;
    if (!is_force_ && !notice_manager::is_enable_show_auto(*shown, *slot, logic::notice::info::calendar_day::today()))
        return false;
    notice_index_ = in_index;
    url_ = shown->url();
    did_click_ = false;
    // Each automatic page starts unticked. set_check calls hide only for a tick, so this does not
    // start another close.
    if (!is_force_ && check_box_) check_box_->set_check(false);
    slot->set_server_time(shown->server_time());
    slot->set_last_show(today_);
    // Worked out as a signed number, because 0 - 1 would wrap as unsigned. From 3 a left step
    // gives 2; from 1 it gives 0, which is raised to 1.
    const std::int64_t count = static_cast<std::int64_t>(current_count_) + in_step;
    current_count_ = count < 1 ? 1 : static_cast<std::uint32_t>(count);
    if (txt_counter_) txt_counter_->set_text(std::to_string(current_count_) + "/" + std::to_string(total_count_));
    switch (shown->type()) {
        case notice_enum::TYPE_IMAGE: load_picture(shown->img_url()); return true;
        case notice_enum::TYPE_TEXT: show_text(shown->str()); return true;
        default: return false;
    }
}

// Only a web address reaches the loader; anything else shows as a picture
// that could not be loaded.
void notice::load_picture(const std::string& in_url) {
    // Numbers this load. If load 4 is still under way when load 5 begins, the answer to 4 finds 5
    // here and is dropped. Counted before the address test, so a page whose address is refused
    // also outdates the earlier load.
    const std::uint64_t page = ++picture_generation_;
    if (!rt::url_opener::is_web_page(in_url)) {
        on_picture(rt::bitmap());
        return;
    }
    // Held before the load starts, so that on_picture has a hold to release even if the answer
    // comes at once.
    picture_hold_ = loading::loading_manager::getInstance().show_circle();
    std::weak_ptr<notice> me = self<notice>();
    common_lib::file_loader::file_loader::getInstance().load_img(
        in_url,
        [me, page](const std::string&, const rt::bitmap& in_bitmap) {
            auto self = me.lock();
            if (self && page == self->picture_generation_) self->on_picture(in_bitmap);
        },
        true);
}

// A picture that does not arrive leaves the page on the notice's text, and
// the circle goes either way, so the popup can still be closed.
void notice::on_picture(const rt::bitmap& in_bitmap) {
    picture_hold_.release();
    if (!group_) return;
    auto texture = in_bitmap.empty() ? nullptr : rt::texture::from_bitmap(in_bitmap);
    if (!texture) {
        const logic::notice::notice_data* shown = notice_manager::getInstance().get_data(notice_index_);
        show_text(shown ? shown->str() : "");
        return;
    }
    if (txt_content_) txt_content_->set_visible(false);
    // The image is made for the first picture and afterwards just gets a new texture, so the touch
    // listener is attached once.
    if (img_content_) {
        img_content_->set_texture(texture);
    } else {
        // Above the frame, below the controls.
        img_content_ = gpu_util::init_img_using_texture(group_, texture, CONTENT_X, CONTENT_Y,
                                                        group_->child_index(img_layer_.get()) + 1);
        if (!img_content_) return;
        img_content_->set_touchable(true);
        std::weak_ptr<notice> me = self<notice>();
        image_touch_listener_ = img_content_->add_listener(rt::display_events::TOUCH, [me](rt::event& in_event) {
            if (auto self = me.lock()) self->on_content_touch(in_event, self->img_content_.get());
        });
    }
    // Set after every texture change, so each picture is stretched to the content area whatever
    // its own size.
    img_content_->set_width(CONTENT_WIDTH);
    img_content_->set_height(CONTENT_HEIGHT);
    img_content_->set_visible(true);
}

void notice::show_text(const std::string& in_text) {
    if (img_content_) img_content_->set_visible(false);
    if (!txt_content_) return;
    txt_content_->set_text(in_text);
    txt_content_->set_visible(true);
}

void notice::on_content_touch(rt::event& in_event, const rt::display_object* in_target) {
    // Reacts to the end of a touch only, so one tap does not open the address at its press and
    // moves as well. A notice without an address ignores taps.
    if (url_.empty() || !rt::get_touch(in_event, in_target, rt::touch_phase::ended)) return;
    logic::game::game_manager::getInstance().show_webpage(url_);
}

// In automatic mode this is also the way to the next notice, because hide may turn the page
// instead of closing.
void notice::on_confirm() {
    if (did_click_) return;
    press(btn_confirm_ ? btn_confirm_->btn() : nullptr);
    hide();
}

void notice::on_arrow(int in_step) {
    if (did_click_) return;
    press(in_step < 0 ? btn_left_ : btn_right_);
    const std::int64_t from = static_cast<std::int64_t>(notice_index_) + in_step;
    // At either end the page stays as it is.
    find_page(from, in_step);
}

// Closes the popup, or in automatic mode turns to the next notice and returns false because the
// popup stays open. With notices that may show at 0 and 2, the first hide moves from 0 to 2, and
// the second finds none after 2 and closes. did_click_ is set just before the real close and turns
// away further calls.
bool notice::hide(bool in_use_tween) {
    // The close has begun.
    if (did_click_) return false;
    // The mark of the page being left must be written before find_page runs, since that moves
    // notice_index_ on and unticks the box.
    if (logic::notice::info::notice_info_data* slot = notice_info_manager::getInstance().get_info(notice_index_)) {
        if (check_box_ && check_box_->check()) slot->set_not_today(today_);
        else slot->reset_not_today();
    }
    if (!is_force_ && group_ && visible() && find_page(static_cast<std::int64_t>(notice_index_) + 1, 1)) return false;
    did_click_ = true;
    return popup::hide(in_use_tween);
}

// The marks changed on the pages are saved ahead of the event, so its listeners run with them
// already saved. The hold is released in case a picture is still loading.
void notice::onHide() {
    picture_hold_.release();
    logic::notice::save_data::getInstance().save();
    popup::onHide();
    logic::game::game_bus::dispatch_event(logic::game::game_enum::EVENT_SEND_ADDITIONAL_INFO_REQ);
}

bool notice::clear() {
    text_touch_listener_.reset();
    image_touch_listener_.reset();
    label_touch_listener_.reset();
    picture_hold_.release();
    // Outdates a picture still on its way, so its answer is dropped instead of reaching a popup
    // whose contents are gone.
    ++picture_generation_;
    if (check_box_) {
        check_box_->clear();
        check_box_->remove_from_parent();
        check_box_.reset();
    }
    img_layer_ = gpu_util::clear_img(img_layer_, false);
    img_content_ = gpu_util::clear_img(img_content_);
    txt_content_ = gpu_util::clear_text(txt_content_);
    txt_counter_ = gpu_util::clear_text(txt_counter_);
    txt_not_today_ = gpu_util::clear_text(txt_not_today_);
    btn_left_ = gpu_util::clear_btn(btn_left_);
    btn_right_ = gpu_util::clear_btn(btn_right_);
    btn_confirm_ = gpu_util::clear_text_btn(btn_confirm_);
    return popup::clear();
}

}  // namespace ui::popups::notice
