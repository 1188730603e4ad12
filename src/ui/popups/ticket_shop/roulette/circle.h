#pragma once
// The roulette's wheel: the wheel picture turned about its centre, with the
// eight prize slots on its rim, slot k close to 22.5 + 45·k degrees
// clockwise from the pointer while the wheel rests at 0. A spin turns the
// wheel five turns and more on a runtime tween and brings the slot under
// the pointer; every spin starts where the last one stopped.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "runtime/anim/tween.h"
#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/display/texture.h"
#include "ui/popups/ticket_shop/roulette/item.h"

namespace ui::popups::ticket_shop::roulette {

class circle : public rt::container {
public:
    static constexpr std::size_t SLOT_COUNT = 8;
    static constexpr double SPIN_SECONDS = 3;

    explicit circle(const std::shared_ptr<rt::texture>& in_texture);
    ~circle() override;

    // False, nothing moving, for a slot the wheel has not; otherwise turns
    // to 340 - 45·k degrees (modulo one turn) and then calls back with k.
    bool spin(std::int32_t in_index, std::function<void(std::int32_t)> in_callback);
    // Fills slot k from place k of the prize table; places past 7 are not shown.
    bool set_info();
    void clear();

    bool is_spinning() const { return spinning_; }
    const std::array<std::shared_ptr<item>, SLOT_COUNT>& slots() const { return slots_; }

private:
    std::vector<std::shared_ptr<rt::image>> wheel_tiles_;
    std::array<std::shared_ptr<item>, SLOT_COUNT> slots_{};
    std::shared_ptr<rt::tween> tween_;
    bool spinning_ = false;
};

}  // namespace ui::popups::ticket_shop::roulette
