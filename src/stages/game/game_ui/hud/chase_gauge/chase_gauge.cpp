/*
 * Builds the chase gauge from up to four atlas pictures and keeps the bar and the runaway's face
 * in step with the distance ratio. set_info() passes the ratio to set_ratio(), which turns it into
 * a fill, and then picks a face for change_face(). catch_runaway() and reset() go through the same
 * two helpers with fixed values. A picture missing from the atlas leaves its pointer null, so the
 * later steps test for it.
 */
#include "stages/game/game_ui/hud/chase_gauge/chase_gauge.h"

#include <algorithm>

#include "common_lib/image/image_manager.h"
#include "stages/game/effect/pop_effect.h"
#include "stages/game/istage_field.h"

namespace stages::game::game_ui::hud::chase_gauge {

namespace {
using common_lib::image::image_manager;

constexpr double FACE_SIZE = 64;
// The frame hangs under the runaway's face; the heroine sits on its foot.
constexpr double FRAME_Y = FACE_SIZE - 12;

std::shared_ptr<rt::texture> picture(const std::string& in_name) {
    return image_manager::getInstance().get_texture_from_atlas(image_manager::TEXTURE_ATLAS_INGAME, in_name);
}

const char* face_picture(chase_gauge::face in_face) {
    switch (in_face) {
        case chase_gauge::face::surprise: return "hud/chase_gauge/zizi_surprise";
        case chase_gauge::face::cry: return "hud/chase_gauge/zizi_cry";
        case chase_gauge::face::normal: break;
    }
    return "hud/chase_gauge/zizi_normal";
}

// Centres on the face's column: a picture 40 wide gets x = (64 - 40) / 2 = 12.
std::shared_ptr<rt::image> centred(const std::shared_ptr<rt::texture>& in_texture, double in_y) {
    auto img = std::make_shared<rt::image>(in_texture);
    img->set_position((FACE_SIZE - img->width()) / 2, in_y);
    img->set_touchable(false);
    return img;
}
}  // namespace

chase_gauge::chase_gauge(stages::game::istage_field* in_owner) : owner_(in_owner) {
    set_touchable(false);
    double frame_h = 0;
    if (auto bg = picture("hud/chase_gauge/gauge_bg")) {
        img_bg_ = centred(bg, FRAME_Y);
        frame_h = img_bg_->height();
        add_child(img_bg_);
    }
    if (auto bar = picture("hud/chase_gauge/gauge")) {
        bar_ = std::make_shared<rt::gauge_image>(bar, rt::gauge_image::direction::from_bottom);
        // Centred in the frame both ways: a frame 200 high and a bar 180 high give y = 52 + 10 =
        // 62.
        bar_->set_position((FACE_SIZE - bar_->width()) / 2, FRAME_Y + (frame_h - bar_->height()) / 2);
        bar_->set_touchable(false);
        add_child(bar_);
    }
    if (auto kolu = picture("hud/chase_gauge/kolu")) {
        img_kolu_ = centred(kolu, FRAME_Y + frame_h - FACE_SIZE / 2);
        add_child(img_kolu_);
    }
    if (auto zizi = picture(face_picture(face::normal))) {
        img_zizi_ = centred(zizi, 0);
        add_child(img_zizi_);
    }
    set_position(DEFAULT_X, DEFAULT_Y);
    set_ratio(1);
}

// Turns distance into fill: a ratio of 0.25 shows 0.75 of the bar, and 1.5 is clamped to 1 and
// shows none.
void chase_gauge::set_ratio(double in_ratio) {
    if (bar_) bar_->set_ratio(1 - std::clamp(in_ratio, 0.0, 1.0));
}

bool chase_gauge::set_info(double in_ratio) {
    set_ratio(in_ratio);
    change_face(in_ratio < SURPRISE_RATIO ? face::surprise : face::normal);
    return true;
}

bool chase_gauge::catch_runaway() {
    set_ratio(0);
    change_face(face::cry);
    return true;
}

bool chase_gauge::reset() {
    change_face(face::normal);
    set_ratio(1);
    return true;
}

void chase_gauge::change_face(face in_face) {
    // set_info() may ask for the same face again and again; leaving here keeps the marks from
    // popping on each call.
    if (in_face == face_) return;
    // Must be worked out before face_ is overwritten. Only the step from normal to surprise pops
    // marks, not one from cry.
    const bool surprised = face::normal == face_ && face::surprise == in_face;
    face_ = in_face;
    if (img_zizi_)
        if (auto texture = picture(face_picture(in_face))) img_zizi_->set_texture(texture);
    if (!surprised || !owner_) return;
    if (auto* layer = owner_->pop_effect()) {
        layer->make("hud/chase_gauge/effect_surprise_l", x() - 25, y() - 23, 0);
        layer->make("hud/chase_gauge/effect_surprise_r", x() + 40, y() - 29, 0);
    }
}

bool chase_gauge::clear() {
    remove_children(true);
    img_bg_.reset();
    bar_.reset();
    img_kolu_.reset();
    img_zizi_.reset();
    owner_ = nullptr;
    return true;
}

}  // namespace stages::game::game_ui::hud::chase_gauge
