/*
 * Shows a revival offer, made on demand and reused until clear(). Both public show methods go
 * through one template that differs only in the type it creates, and both keep their offer in the
 * same pointer.
 */
#include "stages/game/scene/chance_scene.h"

#include "stages/game/result/revival/revival_gpu.h"
#include "stages/game/result/revival_survival/revival_survival.h"
#include "ui/util/gpu/util.h"

namespace stages::game::scene {

chance_scene::chance_scene() = default;

chance_scene::~chance_scene() = default;

namespace {
template <class offer_t>
bool show_offer(chance_scene& io_scene, std::shared_ptr<stages::game::result::revival::chance_abstract>& io_offer,
                const rt::payload& in_record) {
    // An offer already held is shown again whatever its type, so changing from one kind to the
    // other needs a clear() in between.
    if (!io_offer) {
        io_offer = std::make_shared<offer_t>();
        io_scene.add_child(io_offer);
    }
    io_offer->show(in_record);
    io_scene.set_visible(true);
    return true;
}
}  // namespace

bool chance_scene::show_revival(const rt::payload& in_record) {
    return show_offer<stages::game::result::revival::revival_gpu>(*this, revival_, in_record);
}

bool chance_scene::show_revival_survival(const rt::payload& in_record) {
    return show_offer<stages::game::result::revival_survival::revival_survival>(*this, revival_, in_record);
}

bool chance_scene::hide() {
    if (revival_ && revival_->visible()) revival_->hide();
    return true;
}

bool chance_scene::clear() {
    if (revival_) {
        // The offer's own clear() runs while it is still held, before the reference is given up.
        revival_->clear();
        revival_ = ui::util::gpu::util::clear_sprite(revival_);
    }
    set_visible(false);
    return true;
}

}  // namespace stages::game::scene
