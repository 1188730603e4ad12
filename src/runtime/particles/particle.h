#pragma once
// One live particle of a particle system, in the system's own space. Each
// carries its own randomised rates, chosen when it was emitted.
namespace rt {

struct particle {
    double x = 0, y = 0;
    double start_x = 0, start_y = 0;  // where the source was when it left
    double velocity_x = 0, velocity_y = 0;
    double radial_acceleration = 0, tangential_acceleration = 0;
    double emit_radius = 0, emit_radius_delta = 0;       // radial emitters
    double emit_rotation = 0, emit_rotation_delta = 0;   // radians, radians a second
    double scale = 1, scale_delta = 0;                   // of the texture's size
    double r = 1, g = 1, b = 1, a = 1;
    double r_delta = 0, g_delta = 0, b_delta = 0, a_delta = 0;
    double current_time = 0, total_time = 0;
};

}  // namespace rt
