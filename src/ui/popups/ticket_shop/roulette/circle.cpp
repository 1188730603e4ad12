/*
 * Builds a wheel around its own origin, so that turning the container turns the picture and the
 * prize slots together. set_info() hands the slots their prizes, and spin() runs one shared tween
 * on the main juggler to a chosen slot, reporting the index when it ends. clear() empties the
 * slots, so neither it nor a finished teardown may be followed by set_info().
 */
#include "ui/popups/ticket_shop/roulette/circle.h"

#include <cmath>
#include <numbers>

#include "logic/ticket_shop/local_data.h"
#include "runtime/anim/juggler.h"
#include "runtime/display/tween_props.h"

namespace ui::popups::ticket_shop::roulette {

namespace {
// Where each slot stands on the rim, clockwise from the pointer.
constexpr std::array<double, circle::SLOT_COUNT> SLOT_TURNS{23.6, 69.9, 106.6, 156.1, -161.5, -113.3, -62.9, -21.4};
constexpr double SLOT_RADIUS = 172;
constexpr double FULL_TURN = 360;
constexpr int WHEEL_TILES = 4;
constexpr double EXTRA_TURNS = 1800;

// std::fmod keeps the sign of its input, so a negative rest is lifted by one turn: 2140 gives 340,
// and -20 gives 340 too.
double held_in_one_turn(double in_degrees) {
    const double turn = std::fmod(in_degrees, FULL_TURN);
    return turn < 0 ? turn + FULL_TURN : turn;
}
}  // namespace

circle::circle(const std::shared_ptr<rt::texture>& in_texture) : tween_(std::make_shared<rt::tween>()) {
    // The wheel is laid in tiles: the software rasteriser behind headless
    // pictures cannot fill one large turned triangle.
    if (in_texture) {
        const double tile_w = in_texture->region().width / WHEEL_TILES;
        const double tile_h = in_texture->region().height / WHEEL_TILES;
        for (int row = 0; row < WHEEL_TILES; ++row)
            for (int column = 0; column < WHEEL_TILES; ++column) {
                auto tile = std::make_shared<rt::image>(
                    rt::texture::sub(in_texture, {column * tile_w, row * tile_h, tile_w, tile_h}));
                // Shifting by half the picture puts its centre on the origin: a wheel 400 wide has
                // its columns at -200, -100, 0 and 100.
                tile->set_position(column * tile_w - in_texture->region().width / 2,
                                   row * tile_h - in_texture->region().height / 2);
                add_child(tile);
                wheel_tiles_.push_back(std::move(tile));
            }
    }
    for (std::size_t k = 0; k < SLOT_COUNT; ++k) {
        auto slot = std::make_shared<item>();
        const double radians = SLOT_TURNS[k] * std::numbers::pi / 180;
        // Zero degrees is straight up and y grows downwards, hence the minus: 23.6 degrees lands
        // near (68.9, -157.6).
        slot->set_position(SLOT_RADIUS * std::sin(radians), -SLOT_RADIUS * std::cos(radians));
        slot->set_rotation(SLOT_TURNS[k]);
        add_child(slot);
        slots_[k] = std::move(slot);
    }
}

circle::~circle() = default;

bool circle::spin(std::int32_t in_index, std::function<void(std::int32_t)> in_callback) {
    if (0 > in_index || SLOT_COUNT <= static_cast<std::size_t>(in_index)) return false;
    // Slot 0 aims at 2140, which rests at 340 and brings its 23.6 to 3.6 past the pointer; slot 7
    // aims at 1825, resting at 25.
    const double target = FULL_TURN - (45.0 * in_index + 20) + EXTRA_TURNS;
    // Starting below 360 keeps even the smallest target, 1825, well ahead, so the wheel always
    // turns clockwise through several turns.
    set_rotation(held_in_one_turn(rotation()));
    auto me = self<circle>();
    tween_->reset(me, SPIN_SECONDS, rt::transition::sine_ease_in_out);
    tween_->animate(rt::props::rotation(me), target);
    // The wheel owns the tween, so a strong pointer in its handler would keep the wheel alive
    // through itself.
    std::weak_ptr<circle> weak = me;
    tween_->on_complete([weak, in_index, callback = std::move(in_callback)] {
        auto wheel = weak.lock();
        if (!wheel) return;
        wheel->set_rotation(held_in_one_turn(wheel->rotation()));
        // Lowered before the callback, which therefore sees the wheel at rest.
        wheel->spinning_ = false;
        if (callback) callback(in_index);
    });
    spinning_ = true;
    rt::juggler::main().add(tween_);
    return true;
}

bool circle::set_info() {
    const auto& prizes = logic::ticket_shop::local_data::getInstance().data();
    // Slots get pointers into the prize table itself, which is why it is taken by reference. With
    // fewer than eight prizes the remaining slots are left as they were.
    for (std::size_t k = 0; k < prizes.size() && k < SLOT_COUNT; ++k) slots_[k]->set_info(&prizes[k]);
    return true;
}

void circle::clear() {
    // Taken off the juggler first, so a spin under way stops and its callback is not called.
    rt::juggler::main().remove(tween_.get());
    for (auto& slot : slots_)
        if (slot) slot->clear();
    remove_children();
    slots_ = {};
    wheel_tiles_.clear();
    spinning_ = false;
}

}  // namespace ui::popups::ticket_shop::roulette
