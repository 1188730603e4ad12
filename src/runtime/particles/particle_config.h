#pragma once
// The settings of a particle emitter, read from a Particle Designer ".pex"
// description. Positions and the gravity are in the emitter's own space,
// with y growing downward as on screen; angles are in degrees, sizes in
// pixels of the emitter's space, times in seconds, colours 0 to 1.
#include <optional>
#include <string>

#include "runtime/render/geometry.h"

namespace rt {

struct particle_color {
    double r = 0, g = 0, b = 0, a = 0;
};

struct particle_config {
    // Gravity: particles fly off and are pulled; radial: they circle the source.
    enum class emitter_kind { gravity = 0, radial = 1 };

    // Far more than a phone draws in one emitter; a file asking more gets
    // this many, so one description cannot fill the memory.
    static constexpr int MAX_PARTICLES = 4096;

    emitter_kind kind = emitter_kind::gravity;
    int max_particles = 0;  // 0 to MAX_PARTICLES
    double duration = -1;  // of emission; -1 = until stopped
    point source_position, source_position_variance;
    double lifespan = 0, lifespan_variance = 0;
    double angle = 0, angle_variance = 0;
    double speed = 0, speed_variance = 0;
    point gravity;
    double radial_acceleration = 0, radial_acceleration_variance = 0;
    double tangential_acceleration = 0, tangential_acceleration_variance = 0;
    double max_radius = 0, max_radius_variance = 0, min_radius = 0, min_radius_variance = 0;
    double rotate_per_second = 0, rotate_per_second_variance = 0;
    particle_color start_color, start_color_variance, finish_color, finish_color_variance;
    double start_size = 0, start_size_variance = 0, finish_size = 0, finish_size_variance = 0;
    // The description asks to add light (destination factor one). The
    // display has normal blending only, so such particles are drawn normally.
    bool additive = false;

    // Nothing when the text is not a particle description. Element names are
    // matched without regard to case (the designer writes some capitalised).
    static std::optional<particle_config> parse_pex(const std::string& in_xml);
};

}  // namespace rt
