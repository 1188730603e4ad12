#pragma once
// The heroine's sideways speed: her usual run, and twice that while she
// zigzags across the board.
namespace obj::character::hero {

class stat {
public:
    static constexpr double NORMAL_SPEED = 350;
    static constexpr double ZIGZAG_SPEED = 700;

    double speed() const { return speed_; }
    void set_speed(double in_speed) { speed_ = in_speed; }

private:
    double speed_ = NORMAL_SPEED;
};

}  // namespace obj::character::hero
