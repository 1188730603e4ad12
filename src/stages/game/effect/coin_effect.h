#pragma once
// The layer of coins taken from the board: a copy of the coin (or of another
// tile's picture) flies to a point or pops up and fades, with a burst of
// sparks. Plain coins come from a small pool of hidden coins at the bottom
// of the layer.
#include <memory>
#include <string>
#include <vector>

#include "logic/util/position.h"
#include "runtime/core/liveness.h"
#include "runtime/display/container.h"
#include "runtime/display/texture.h"
#include "runtime/events/event_dispatcher.h"

namespace rt {
class particle_system;
}
namespace obj::tile {
class tile;
class coin_pool;
}  // namespace obj::tile
namespace stages::game {
class istage_field;
}

namespace stages::game::effect {

class coin_effect : public rt::container {
public:
    static constexpr const char* PARTICLE_PEX = "particle/coin/particle.pex";
    static constexpr const char* PARTICLE_TEXTURE = "particle/coin/texture.png";
    static constexpr double PLAIN_COIN_ALPHA = 0.5;
    static constexpr double BURST_SECONDS = 0.25;
    static constexpr double POP_RISE = 30;
    static constexpr double POP_RISE_DURATION = 0.5;
    static constexpr double POP_FADE = 1;

    explicit coin_effect(istage_field& in_owner);
    ~coin_effect() override;

    // Makes the pool once; false when it exists.
    bool init();
    bool make_effect_type1(const obj::tile::tile* in_tile, double in_board_y,
                           const logic::util::position& in_destination, double in_duration);
    bool make_effect_type2(const obj::tile::tile* in_tile, double in_board_y);
    // Hands a copy back; false when the pool refuses it.
    bool remove_tile(const std::shared_ptr<obj::tile::tile>& in_tile);
    void clear();

    bool has_particle() const { return !particle_pex_.empty() && particle_texture_; }

private:
    std::shared_ptr<obj::tile::tile> make_copy(const obj::tile::tile& in_tile, double in_board_y);
    void give_back(const std::shared_ptr<obj::tile::tile>& in_copy);
    void burst(double in_x, double in_y);
    void load_particle();

    struct burst_entry {
        std::shared_ptr<rt::particle_system> sparks;
        rt::subscription complete;
    };

    istage_field* owner_;
    std::unique_ptr<obj::tile::coin_pool> pool_;
    std::string particle_pex_;
    std::shared_ptr<rt::texture> particle_texture_;
    std::vector<burst_entry> bursts_;
    rt::subscription added_;
    rt::liveness alive_;
};

}  // namespace stages::game::effect
