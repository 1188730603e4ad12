#pragma once
// The layer of lightning strikes on cells: the frames of the "tile_attack"
// atlas played once over the cell, refused once the run has ended.
#include <cstdint>
#include <memory>

#include "logic/util/position.h"
#include "runtime/display/container.h"
#include "runtime/display/movie_clip.h"
#include "runtime/events/event_dispatcher.h"

namespace stages::game {
class istage_field;
}

namespace stages::game::effect {

struct attack_effect_enum {
    static constexpr std::uint32_t TYPE1 = 0;
};

// One strike: its clip starts on its first addition and the strike leaves
// its layer after the last frame.
class attack_effect_data : public rt::container {
public:
    static constexpr const char* ATLAS = "tile_attack";
    static constexpr double FPS = 24;
    static constexpr double ART_RATIO = 768.0 / 500.0;

    explicit attack_effect_data(std::uint32_t in_type);
    ~attack_effect_data() override;
    std::uint32_t type() const { return type_; }
    const rt::movie_clip* clip() const { return clip_.get(); }

private:
    void on_added();
    void finish();

    std::uint32_t type_;
    std::shared_ptr<rt::movie_clip> clip_;
    rt::subscription added_;
    rt::subscription complete_;
};

class attack_effect : public rt::container {
public:
    static constexpr double OFFSET_X = -90;
    static constexpr double OFFSET_Y = -660;

    explicit attack_effect(istage_field& in_owner) : owner_(&in_owner) { set_touchable(false); }
    // in_target: the cell's top-left corner.
    bool make(std::uint32_t in_type, const logic::util::position& in_target);
    void clear() { owner_ = nullptr; }

private:
    istage_field* owner_;
};

}  // namespace stages::game::effect
