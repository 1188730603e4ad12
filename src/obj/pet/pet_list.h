#pragma once
// The pets of a run, beside the heroine: one at her right, a second at her
// left. The game screen rebuilds them at every run start, steps them in
// play and moves them with her in its ready and end states.
#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/display/container.h"

namespace stages::game {
class istage_field;
}

namespace obj::pet {

class pet;

class pet_list : public rt::container {
public:
    // Where the pets run, relative to the heroine.
    static constexpr double LEFT_OFFSET_X = -85;
    static constexpr double RIGHT_OFFSET_X = 95;
    static constexpr double OFFSET_Y = 80;

    explicit pet_list(stages::game::istage_field& in_field);
    ~pet_list() override;

    // Removes every pet and makes them again from the equipped cards; true.
    bool refresh();
    // Makes a pet of that kind, refreshes it and appends it; false for a
    // kind already in the list or one the factory does not make.
    bool make_pet(std::uint32_t in_type);
    // Steps every pet, then places it beside the heroine; false without pets.
    bool update(double in_seconds);
    // Only places the pets; false without heroine or pets.
    bool update_pos_along_hero();
    // False without pets.
    bool set_fps(double in_fps);
    // Visible, or hidden when the list holds no pet.
    void show();
    // Invisible; the pets keep running.
    void hide();
    // Clears and removes every pet; true.
    bool clear();

    stages::game::istage_field& field() const { return field_; }
    const std::vector<std::shared_ptr<pet>>& pets() const { return pets_; }

private:
    stages::game::istage_field& field_;
    std::vector<std::shared_ptr<pet>> pets_;
};

}  // namespace obj::pet
