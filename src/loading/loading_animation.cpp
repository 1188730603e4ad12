/*
 * Builds a skeleton clip, at once if the factory already holds it and otherwise when its pack
 * arrives, and plays the clip's first animation. The wish to play is stored apart from the clip,
 * so play and stop may be called before it exists, and on_loaded follows the latest of them.
 */
#include "loading/loading_animation.h"

#include "conf.h"
#include "logic/enums.h"
#include "runtime/skeleton/skeleton_factory.h"

namespace loading {

loading_animation::loading_animation() {
    rt::skeleton_factory& factory = rt::skeleton_factory::main();
    if (factory.is_loaded(ARMATURE_NAME)) {
        on_loaded();
        return;
    }
    const std::string path = conf::cdnurl() + logic::enums::IMG_BASE_PATH + SKELETON_PATH + ".pack";
    // The handle is ours, so the answer never arrives after we are gone.
    load_ = factory.load_pack(path, [this](rt::skeleton_load_status in_status, const std::string&) {
        if (rt::skeleton_load_status::failed != in_status) on_loaded();
    });
}

void loading_animation::on_loaded() {
    // Keeps a repeated call from adding a second clip.
    if (clip_) return;
    clip_ = rt::skeleton_factory::main().build_armature(ARMATURE_NAME);
    if (!clip_) return;
    add_child(clip_);
    if (playing_) play();
}

void loading_animation::play() {
    playing_ = true;
    if (!clip_) return;
    const std::vector<std::string> names = clip_->animation_names();
    if (!names.empty()) clip_->play(names.front());
}

void loading_animation::stop() {
    playing_ = false;
    if (clip_) clip_->stop();
}

}  // namespace loading
