/*
 * Builds four views of one figure and a gold box; show_view shows one view and hides the rest. The
 * front and back views set flags as they load, in either order, and check_loaded_all sends the
 * load event once both are settled; the slow and caught views are not waited for. current_ names
 * the view asked for last, which tells a view that finishes loading later whether to stay hidden.
 */
#include "obj/character/runaway/zizi.h"

#include "common_lib/event/common_event.h"
#include "common_lib/image/image_manager.h"
#include "runtime/display/display_object.h"
#include "ui/gpu/decoration.h"
#include "ui/util/gpu/util.h"
#include "ui/util/skeleton/armature_set.h"
#include "ui/util/skeleton/util.h"

namespace obj::character::runaway {

namespace {
using common_lib::image::image_manager;
using ui::gpu::decoration;
}  // namespace

zizi::zizi() {
    // Building waits for the stage because make_view calls shared_from_this, which throws while no
    // shared_ptr owns the figure, as in the constructor.
    added_ = add_listener(rt::display_events::ADDED_TO_STAGE, [this](rt::event&) {
        added_.reset();
        init();
    });
}

zizi::~zizi() { clear(); }

void zizi::init() {
    gold_box_ = std::make_shared<rt::image>(
        image_manager::getInstance().get_texture_from_atlas(image_manager::TEXTURE_ATLAS_OUTGAME, GOLD_BOX));
    gold_box_->set_touchable(false);
    front_ = make_view(&front_, FILE_FRONT, "zizi_front", 0, 0, &is_loaded_front_);
    back_ = make_view(&back_, FILE_BACK, "zizi", 20, 40, &is_loaded_back_);
    back_slow_ = make_view(&back_slow_, FILE_BACK_SLOW, "zizi_slow", 20, 40, nullptr);
    catch_ = make_view(&catch_, FILE_CATCH, "zizi_catch", -20, -40, nullptr);
    add_child(gold_box_);
    set_view_front();
    // Views loaded before answer inside make_view, before they are stored.
    check_loaded_all();
}

// in_slot points at the member that will hold the result, not at the view, so the callback can
// tell whether it has been stored: null while make_view still runs, the view afterwards. A null
// in_loaded_flag marks a view that the load event does not wait for.
std::shared_ptr<decoration> zizi::make_view(const std::shared_ptr<decoration>* in_slot, const char* in_file,
                                            const char* in_armature, double in_x, double in_y,
                                            bool* in_loaded_flag) {
    auto self = std::static_pointer_cast<rt::container>(shared_from_this());
    // The callbacks live no longer than the view, which the figure owns.
    auto view = ui::util::skeleton::util::init_deco(
        self, in_file, in_armature, in_x, in_y, false, 1, 1, "", "", [this, in_slot, in_loaded_flag](rt::event&) {
            // A view that loads while another shows stays still and hidden.
            if (*in_slot && in_slot->get() != current_) (*in_slot)->hide();
            if (!in_loaded_flag) return;
            *in_loaded_flag = true;
            check_loaded_all();
        });
    // A view that cannot load counts as loaded with nothing, so that
    // nobody waits for it for ever; the figure just shows less.
    if (in_loaded_flag && view && view->armature_set())
        view->keep_listener(view->armature_set()->add_listener(
            ui::util::skeleton::armature_set::EVENT_LOAD_FAILED, [this, in_loaded_flag](rt::event&) {
                *in_loaded_flag = true;
                check_loaded_all();
            }));
    return view;
}

void zizi::check_loaded_all() {
    if (is_loaded_all_ || !is_loaded_front_ || !is_loaded_back_ || !front_ || !back_) return;
    // Set before the event goes out, so a listener that causes another check cannot send it twice;
    // only clear lowers it.
    is_loaded_all_ = true;
    if (fps_ > 0 && back_) back_->set_fps(fps_);
    common_lib::event::common_event loaded(EVENT_COMPLETE_LOAD, rt::payload_record{});
    dispatch(loaded);
}

bool zizi::show_view(decoration* in_view) {
    // Stored even if the view is still loading, since its load callback compares against it. A
    // null view hides all four.
    current_ = in_view;
    for (decoration* view : {front_.get(), back_.get(), back_slow_.get(), catch_.get()}) {
        if (!view) continue;
        if (view == in_view) view->show();
        else view->hide();
    }
    return true;
}

bool zizi::set_view_front() {
    show_view(front_.get());
    if (gold_box_ && front_) gold_box_->set_position(front_->x() + 20, front_->y() + 60);
    return true;
}

bool zizi::set_view_back() {
    show_view(back_.get());
    // With the view at 20, 40 the box stands at 20, -30.
    if (gold_box_ && back_) gold_box_->set_position(back_->x(), back_->y() - 70);
    return true;
}

bool zizi::set_view_back_slow() { return show_view(back_slow_.get()); }

bool zizi::set_view_catch() {
    show_view(catch_.get());
    // The other views do not bring the box back; that takes set_visible_gold_box(true).
    if (gold_box_) gold_box_->set_visible(false);
    return true;
}

bool zizi::set_visible_gold_box(bool in_visible) {
    if (!gold_box_) return false;
    gold_box_->set_visible(in_visible);
    return true;
}

bool zizi::set_fps(double in_fps) {
    if (!is_loaded_back_ || !back_) {
        // Kept until check_loaded_all applies it, so false here means not yet rather than refused.
        // A value of 0 or less is not applied there.
        fps_ = in_fps;
        return false;
    }
    fps_ = in_fps;
    return back_->set_fps(in_fps);
}

bool zizi::clear() {
    // Without this subscription a cleared figure is not built again when it is put on a stage.
    added_.reset();
    current_ = nullptr;
    for (auto* view : {&front_, &back_, &back_slow_, &catch_}) *view = ui::util::skeleton::util::clear_deco(*view);
    gold_box_ = ui::util::gpu::util::clear_img(gold_box_, false);
    is_loaded_front_ = is_loaded_back_ = is_loaded_all_ = false;
    fps_ = 0;
    return true;
}

}  // namespace obj::character::runaway
