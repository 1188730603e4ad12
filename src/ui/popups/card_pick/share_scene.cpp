/*
 * Builds the shared picture in one go when its background bitmap arrives, then shares it at once.
 * The init step only starts the load; the load's callback lays out the image, the grade line and
 * the card face, positions the whole and calls share(), which passes the rectangle to the event
 * manager. A flag set before the closing event marks the share as done, whether the load worked or
 * not. Teardown ends the liveness watch before it releases the display objects.
 */
#include "ui/popups/card_pick/share_scene.h"

#include <string>
#include <utility>

#include "common_lib/font/font_finder.h"
#include "logic/card/card_enum.h"
#include "logic/card/local_data.h"
#include "logic/enums.h"
#include "logic/event/event_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/lang/lang_manager.h"
#include "logic/util/position.h"
#include "ui/util/gpu/util.h"
#include "ui/util/share_background.h"

namespace ui::popups::card_pick {

namespace {
using ui::util::gpu::util;
constexpr double TITLE_Y = 22, TITLE_HEIGHT = 60, TITLE_SIZE = 30;
constexpr std::uint32_t TITLE_COLOR = 0xFFE27A;
constexpr double CARD_Y = 100;
}  // namespace

share_scene::share_scene(std::int32_t in_card, std::shared_ptr<rt::texture> in_picture)
    : card_(in_card), picture_(std::move(in_picture)) {}

// The load callback captures a bare this and relies on the watch taken in init(), so the watch
// must end with the object even when clear() was never called.
share_scene::~share_scene() { alive_.end(); }

void share_scene::init() {
    ui::util::load_share_background(PATH, circle_hold_, alive_.watch(),
                                    [this](const rt::bitmap& in_bitmap) { on_background(in_bitmap); });
}

void share_scene::on_background(const rt::bitmap& in_bitmap) {
    if (in_bitmap.empty()) {
        // Nothing to share: the popup hears the end all the same.
        did_share_ = true;
        // The flag is already set here, so a listener that asks did_share() while handling the
        // event gets true.
        dispatch_event(EVENT_SHARE_COMPLETE);
        return;
    }
    const auto me = self<rt::container>();
    img_bg_ = util::init_img_using_bitmap(me, in_bitmap);
    const double width = img_bg_ ? img_bg_->width() : 0;
    const auto* card = logic::card::local_data::getInstance().get_data_using_index(card_);
    txt_title_ = util::init_text(me, 0, TITLE_Y, width, TITLE_HEIGHT, TITLE_SIZE, TITLE_COLOR,
                                 common_lib::font::font_finder::getInstance().title_font_gpu(), rt::h_align::center,
                                 rt::v_align::center);
    // A card index without a data row gives an empty grade name instead of a null dereference.
    txt_title_->set_text(logic::lang::lang_format::fill(
        logic::lang::text_of(logic::lang::lang_enum::TXT_PICK_CARD_RESULT_DESC4),
        {card ? logic::card::card_enum::get_grade_name(card->grade()) : std::string()}));
    frame_ = std::make_shared<card_frame::big::card_frame>();
    add_child(frame_);
    frame_->init();
    frame_->set_scale(CARD_SCALE);
    frame_->set_position((width - card_frame::big::card_frame::WIDTH * CARD_SCALE) / 2, CARD_Y);
    frame_->set_info_using_data(card, false);
    frame_->set_pic_texture(picture_);
    // Centred on the screen, in its parent's own units.
    if (parent() && 0 != parent()->scale_x() && 0 != parent()->scale_y())
        set_position((logic::enums::WIDTH / parent()->scale_x() - width) / 2,
                     (logic::enums::HEIGHT / parent()->scale_y() - (img_bg_ ? img_bg_->height() : 0)) / 2);
    // Must come last: share() reads the root position, which depends on the placement just made.
    // That placement divides by the parent's scale, so under a parent scaled 0.5 the screen counts
    // as twice WIDTH units across; with no parent or a zero scale the position is left as it was.
    share();
}

void share_scene::share() {
    if (did_share_) return;
    did_share_ = true;
    logic::util::position corner;
    util::get_root_pos(this, corner);
    // No text: the share carries the fixed invitation.
    logic::event::event_manager::getInstance().share("", "", corner.x, corner.y, img_bg_ ? img_bg_->width() : 0.0,
                                                     img_bg_ ? img_bg_->height() : 0.0);
    dispatch_event(EVENT_SHARE_COMPLETE);
}

bool share_scene::clear() {
    // Ended first, so that a bitmap arriving late cannot rebuild a scene being torn down.
    alive_.end();
    circle_hold_.release(false);
    // The picture is the pick popup's: let go of it before the face is
    // freed, which would release it for the popup too.
    if (frame_ && frame_->picture() && frame_->picture()->get_texture() == picture_)
        frame_->picture()->set_texture(nullptr);
    if (frame_) frame_->clear();
    frame_ = util::clear_sprite(frame_);
    txt_title_ = util::clear_text(txt_title_);
    img_bg_ = util::clear_img(img_bg_);
    // Dropped only now, because the test above compares the frame's texture with it.
    picture_.reset();
    return true;
}

}  // namespace ui::popups::card_pick
