/*
 * Builds the nightmare scene from a single picture request: the constructor asks the loader for
 * it, and the answer makes the picture, both figures and both speech bubbles together. Before
 * that, show and hide reach only the scene's own visibility, and the bubble calls find nothing to
 * act on. Showing the scene hides the bubbles, so a caller fills them with set_talk and reveals
 * them with set_visible_talk afterwards. Clearing ends the wait for the picture as well as
 * releasing the parts.
 */
#include "stages/game/game_end/scene/nightmare_entrance.h"

#include "common_lib/file_loader/file_loader.h"
#include "conf.h"
#include "logic/enums.h"
#include "stages/game/game_end/scene/richard_talk_left.h"
#include "stages/game/game_end/scene/richard_talk_right.h"
#include "ui/gpu/decoration.h"
#include "ui/util/gpu/util.h"
#include "ui/util/skeleton/util.h"

namespace stages::game::game_end::scene {

namespace {

constexpr const char* JACK_FILE = "skeleton_anim/worldmap/world5/jack";
constexpr const char* JACK_ARMATURE = "jack";
constexpr const char* RICHARD_FILE = "skeleton_anim/worldmap/world6/richard";
constexpr const char* RICHARD_ARMATURE = "richard";
// The bubbles stand beside Richard: the left one up and to his left, the
// right one down and to his right.
constexpr double TALK_LEFT_OFFSET_X = -430;
constexpr double TALK_LEFT_OFFSET_Y = -30;
constexpr double TALK_RIGHT_OFFSET_X = 50;
constexpr double TALK_RIGHT_OFFSET_Y = 30;

}  // namespace

nightmare_entrance::nightmare_entrance() {
    common_lib::file_loader::file_loader::getInstance().load_img(
        conf::cdnurl() + logic::enums::IMG_BASE_PATH + PICTURE,
        [this, watch = life_.watch()](const std::string&, const rt::bitmap& in_bitmap) {
            // The watch is tested before the scene is touched, since the answer can come after
            // clear, which the destructor also runs.
            if (watch) on_picture(in_bitmap);
        },
        true);
}

nightmare_entrance::~nightmare_entrance() { clear(); }

void nightmare_entrance::on_picture(const rt::bitmap& in_bitmap) {
    // Without its picture the scene stays empty.
    if (in_bitmap.empty()) return;
    auto me = self<rt::container>();
    img_nightmare_ = ui::util::gpu::util::init_img_using_bitmap(me, in_bitmap);
    jack_ = ui::util::skeleton::util::init_deco(me, JACK_FILE, JACK_ARMATURE, JACK_X, JACK_Y, false);
    richard_ = ui::util::skeleton::util::init_deco(me, RICHARD_FILE, RICHARD_ARMATURE, RICHARD_X, RICHARD_Y, false);
    richard_talk_left_ = std::make_shared<richard_talk_left>();
    // With Richard at (470, 130) this puts the left bubble at (40, 100); the right one lands at
    // (520, 160).
    richard_talk_left_->set_position(RICHARD_X + TALK_LEFT_OFFSET_X, RICHARD_Y + TALK_LEFT_OFFSET_Y);
    richard_talk_left_->hide();
    add_child(richard_talk_left_);
    richard_talk_right_ = std::make_shared<richard_talk_right>();
    richard_talk_right_->set_position(RICHARD_X + TALK_RIGHT_OFFSET_X, RICHARD_Y + TALK_RIGHT_OFFSET_Y);
    richard_talk_right_->hide();
    add_child(richard_talk_right_);
}

void nightmare_entrance::show() {
    set_visible(true);
    if (jack_) jack_->show();
    if (richard_talk_left_) richard_talk_left_->hide();
    if (richard_talk_right_) richard_talk_right_->hide();
    if (richard_) richard_->show();
}

void nightmare_entrance::hide() {
    set_visible(false);
    if (jack_) jack_->hide();
    if (richard_talk_left_) richard_talk_left_->hide();
    if (richard_talk_right_) richard_talk_right_->hide();
    if (richard_) richard_->hide();
}

bool nightmare_entrance::set_visible_talk(bool in_is_visible) {
    // Both bubbles are made in the same call, and a request that comes earlier is not remembered.
    if (!richard_talk_left_ || !richard_talk_right_) return false;
    if (in_is_visible) {
        richard_talk_left_->show();
        richard_talk_right_->show();
    } else {
        richard_talk_left_->hide();
        richard_talk_right_->hide();
    }
    return true;
}

// Texts are not stored for later: before the picture has arrived a call changes nothing and still
// returns true.
bool nightmare_entrance::set_talk(const std::string& in_str_left, const std::string& in_str_right) {
    if (richard_talk_left_) richard_talk_left_->set_text(in_str_left);
    if (richard_talk_right_) richard_talk_right_->set_text(in_str_right);
    return true;
}

bool nightmare_entrance::clear() {
    // Ended first, so that a picture arriving later cannot fill a scene that has been cleared.
    life_.end();
    img_nightmare_ = ui::util::gpu::util::clear_img(img_nightmare_);
    jack_ = ui::util::skeleton::util::clear_deco(jack_);
    richard_ = ui::util::skeleton::util::clear_deco(richard_);
    // The casts give both pointers the one base type that the braced list needs. Both are null if
    // the picture never came.
    for (auto* talk : {static_cast<richard_talk*>(richard_talk_left_.get()),
                       static_cast<richard_talk*>(richard_talk_right_.get())})
        if (talk) {
            talk->clear();
            talk->remove_from_parent();
        }
    richard_talk_left_.reset();
    richard_talk_right_.reset();
    return true;
}

}  // namespace stages::game::game_end::scene
