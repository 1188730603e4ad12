/*
 * Turns a card index into a picture shown by card_pic, and a finished touch into the owner's
 * callback. init has to run before set_info, which answers false as long as there is no card_pic.
 * clear gives up the listener first, then the callback, then the picture.
 */
#include "ui/card_frame/small/card_frame.h"

#include "common_lib/image/image_manager.h"
#include "logic/card/local_data.h"
#include "runtime/display/touch.h"
#include "ui/util/gpu/util.h"

namespace ui::card_frame::small {

namespace {
using common_lib::image::image_manager;
std::shared_ptr<rt::texture> outgame(const char* in_name) {
    return image_manager::getInstance().get_texture_from_atlas(image_manager::TEXTURE_ATLAS_OUTGAME, in_name);
}
}  // namespace

card_frame::card_frame(callback_fn in_callback) : callback_(std::move(in_callback)) {}

card_frame::~card_frame() = default;

void card_frame::init() {
    pic_ = std::make_shared<card_pic>(outgame("card_small/shadow"), outgame("card_small/bg"), outgame("card_small/front"));
    add_child(pic_);
    pic_->init();
    // The back and the front take the touches; shadow and picture do not.
    for (const auto& face : {pic_->back(), pic_->front()})
        if (face) face->set_touchable(true);
    // The listener keeps a plain this, so it must not outlive the frame: the subscription is a
    // member, and clear resets it before the pieces go.
    touch_listener_ = add_listener(rt::display_events::TOUCH, [this](rt::event& in_event) {
        if (rt::get_touch(in_event, this, rt::touch_phase::ended) && callback_) callback_();
    });
}

bool card_frame::set_info(std::int64_t in_card) {
    if (!pic_) return false;
    const auto* card = logic::card::local_data::getInstance().get_data_using_index(in_card);
    if (!card) {
        pic_->reset();
        return false;
    }
    // True tells that the table has the card; its picture may still be on the way, or may fail to
    // load.
    pic_->set_pic_using_url(card->filename_small());
    return true;
}

bool card_frame::clear() {
    touch_listener_.reset();
    callback_ = nullptr;
    if (pic_) pic_->clear();
    pic_ = ui::util::gpu::util::clear_sprite(pic_);
    return true;
}

}  // namespace ui::card_frame::small
