/*
 * Shows coins and other tiles leaving the board as copies that move over this layer, with short
 * bursts of sparks. init() makes the pool, and the first addition to the stage loads the particle
 * files. Each effect takes a copy through make_copy(), animates it on the main juggler and returns
 * it through give_back(). The loads, tweens and posted tasks test alive_ before they touch the
 * layer, and clear() renews it to cut off those still pending.
 */
#include "stages/game/effect/coin_effect.h"

#include "common_lib/file_loader/file_loader.h"
#include "conf.h"
#include "logic/enums.h"
#include "obj/tile/tile.h"
#include "obj/tile/tile_factory.h"
#include "obj/tile/tile_pool.h"
#include "runtime/anim/juggler.h"
#include "runtime/core/loop.h"
#include "runtime/display/display_object.h"
#include "runtime/display/tween_props.h"
#include "runtime/particles/particle_system.h"
#include "runtime/render/bitmap.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"

namespace stages::game::effect {

namespace {
using logic::tile::tile_enum;
}

coin_effect::coin_effect(istage_field& in_owner) : owner_(&in_owner) {
    set_touchable(false);
    added_ = add_listener(rt::display_events::ADDED_TO_STAGE, [this](rt::event&) { load_particle(); });
}

// Defined here because the header only declares coin_pool, and deleting the pool needs the full
// type.
coin_effect::~coin_effect() = default;

bool coin_effect::init() {
    if (pool_) return false;
    pool_ = std::make_unique<obj::tile::coin_pool>();
    pool_->init(*this);
    return true;
}

void coin_effect::load_particle() {
    added_.reset();
    const std::string base = conf::cdnurl() + logic::enums::IMG_BASE_PATH;
    auto watch = alive_.watch();
    auto& loader = common_lib::file_loader::file_loader::getInstance();
    // The two loads may end in either order; has_particle() holds back the sparks until both
    // results are in.
    loader.load_json(base + PARTICLE_PEX, [this, watch](const std::string&, const std::string& in_text) {
        if (watch) particle_pex_ = in_text;
    });
    loader.load_img(base + PARTICLE_TEXTURE, [this, watch](const std::string&, const rt::bitmap& in_bitmap) {
        if (watch) particle_texture_ = rt::texture::from_bitmap(rt::bitmap(in_bitmap));
    });
}

std::shared_ptr<obj::tile::tile> coin_effect::make_copy(const obj::tile::tile& in_tile, double in_board_y) {
    std::shared_ptr<obj::tile::tile> copy;
    // Only plain coins are pooled. Another tile, or a coin the pool cannot supply, is made by the
    // factory and must be added to the layer.
    if (pool_ && tile_enum::TILE_COIN == in_tile.index()) copy = pool_->pop(tile_enum::TILE_COIN);
    if (copy) {
        copy->show();
    } else {
        copy = obj::tile::tile_factory::getInstance().make(in_tile.index());
        if (!copy) return nullptr;
        add_child(copy);
    }
    copy->set_touchable(false);
    copy->set_position(in_tile.real_x(), in_tile.real_y() + in_board_y);
    // Set on each use, since the fade of make_effect_type2() leaves a copy at alpha 0 before it is
    // handed back.
    copy->set_alpha(tile_enum::TILE_COIN == in_tile.index() ? PLAIN_COIN_ALPHA : 1);
    return copy;
}

void coin_effect::give_back(const std::shared_ptr<obj::tile::tile>& in_copy) {
    // A copy the pool takes stays for reuse; one that it refuses is cleared and taken off the
    // layer.
    if (remove_tile(in_copy)) return;
    in_copy->clear();
    in_copy->remove_from_parent(true);
}

bool coin_effect::remove_tile(const std::shared_ptr<obj::tile::tile>& in_tile) {
    if (!pool_ || !in_tile) return false;
    return pool_->remove(in_tile->index(), in_tile);
}

bool coin_effect::make_effect_type1(const obj::tile::tile* in_tile, double in_board_y,
                                    const logic::util::position& in_destination, double in_duration) {
    if (!in_tile) return false;
    auto copy = make_copy(*in_tile, in_board_y);
    if (!copy) return false;
    auto flight = rt::juggler::main().tween(copy.get(), copy, in_duration, rt::transition::ease_in);
    flight->animate(rt::props::x(copy), in_destination.x).animate(rt::props::y(copy), in_destination.y);
    // The sparks start together with the flight, at the point where the copy will land: a
    // destination of (300, 40) puts them at (340, 70).
    burst(in_destination.x + 40, in_destination.y + 30);
    std::weak_ptr<obj::tile::tile> weak = copy;
    auto watch = alive_.watch();
    flight->on_complete([this, weak, watch] {
        auto landed = weak.lock();
        // The two tests cover different objects: landed stands for the copy, watch for the layer
        // behind this.
        if (!landed || !watch) return;
        give_back(landed);
        sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_COIN);
    });
    return true;
}

bool coin_effect::make_effect_type2(const obj::tile::tile* in_tile, double in_board_y) {
    if (!in_tile) return false;
    auto copy = make_copy(*in_tile, in_board_y);
    if (!copy) return false;
    auto rise = rt::juggler::main().tween(copy.get(), copy, POP_RISE_DURATION, rt::transition::linear);
    rise->animate(rt::props::y(copy), copy->y() - POP_RISE);
    sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_COIN);
    burst(copy->x() + 60, copy->y() + 50);
    std::weak_ptr<obj::tile::tile> weak = copy;
    auto watch = alive_.watch();
    rise->on_complete([this, weak, watch] {
        auto shown = weak.lock();
        if (!shown || !watch) return;
        // The fade starts from the end of the rise, so the copy rises for 0.5 seconds and then
        // fades for 1.
        auto fade = rt::juggler::main().tween(shown.get(), shown, POP_FADE, rt::transition::ease_in);
        fade->animate(rt::props::alpha(shown), 0);
        fade->on_complete([this, weak, watch] {
            if (auto gone = weak.lock(); gone && watch) give_back(gone);
        });
    });
    return true;
}

void coin_effect::burst(double in_x, double in_y) {
    if (!has_particle()) return;
    auto sparks = rt::particle_system::from_pex(particle_pex_, particle_texture_);
    if (!sparks) return;
    sparks->set_touchable(false);
    sparks->set_position(in_x, in_y);
    add_child(sparks);
    rt::juggler::main().add(sparks);
    sparks->start_sec(BURST_SECONDS);
    rt::particle_system* node = sparks.get();
    bursts_.push_back({sparks, {}});
    auto watch = alive_.watch();
    // Captures the bare pointer: the listener hangs on the sparks, so a shared pointer to them in
    // here would keep them alive in a cycle.
    bursts_.back().complete = node->add_listener(rt::display_events::COMPLETE, [this, node, watch](rt::event&) {
        rt::juggler::main().remove(node);
        node->stop_and_clear();
        node->remove_from_parent(true);
        // Let go after the dispatch that runs this handler.
        rt::loop::current().post([this, node, watch] {
            if (!watch) return;
            std::erase_if(bursts_, [node](const burst_entry& in_entry) { return in_entry.sparks.get() == node; });
        });
    });
}

void coin_effect::clear() {
    if (pool_) pool_->clear();
    pool_.reset();
    owner_ = nullptr;
    particle_pex_.clear();
    particle_texture_.reset();
    for (auto& entry : bursts_) {
        rt::juggler::main().remove(entry.sparks.get());
        entry.sparks->remove_from_parent(true);
    }
    bursts_.clear();
    // Without this, a load that ends later would fill the particle fields again, and a landing
    // copy would reach give_back() after the pool is gone.
    alive_.renew();
}

}  // namespace stages::game::effect
