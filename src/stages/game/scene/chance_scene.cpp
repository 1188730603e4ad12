#include "stages/game/scene/chance_scene.h"

#include "stages/game/result/revival/revival_gpu.h"
#include "ui/util/gpu/util.h"

namespace stages::game::scene {

chance_scene::chance_scene() = default;

chance_scene::~chance_scene() = default;

bool chance_scene::show_revival(const rt::payload& in_record) {
    if (!revival_) {
        revival_ = std::make_shared<stages::game::result::revival::revival_gpu>();
        add_child(revival_);
    }
    revival_->show(in_record);
    set_visible(true);
    return true;
}

bool chance_scene::hide() {
    if (revival_ && revival_->visible()) revival_->hide();
    return true;
}

bool chance_scene::clear() {
    if (revival_) {
        revival_->clear();
        revival_ = ui::util::gpu::util::clear_sprite(revival_);
    }
    set_visible(false);
    return true;
}

}  // namespace stages::game::scene
