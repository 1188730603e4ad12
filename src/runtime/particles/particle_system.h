#pragma once
// A particle emitter on the display tree: emits particles of one texture as
// its settings say, moves them on the juggler it is added to, and draws them
// as tinted quads (one texture, so they batch into one draw call).
// start() emits for a while or until stopped; stop() lets the live particles
// run out, stop_and_clear() removes them at once. "complete" is raised once
// per start, when emission has ended and the last particle has died (not
// after stop_and_clear). Randomness comes from the loop's random source, so
// a seeded loop replays a burst exactly. An effect never takes touches.
#include <memory>
#include <string>
#include <vector>

#include "runtime/anim/animatable.h"
#include "runtime/display/display_object.h"
#include "runtime/display/texture.h"
#include "runtime/particles/particle.h"
#include "runtime/particles/particle_config.h"

namespace rt {

class particle_system : public display_object, public animatable {
public:
    particle_system(particle_config in_config, std::shared_ptr<texture> in_texture);
    // Null when the text is not a particle description or there is no texture.
    static std::shared_ptr<particle_system> from_pex(const std::string& in_pex, std::shared_ptr<texture> in_texture);

    const particle_config& config() const { return config_; }

    // Emits for the description's duration (-1 = until stopped).
    void start() { start_sec(config_.duration); }
    // Emits for in_seconds; a negative value emits until stopped.
    void start_sec(double in_seconds);
    void stop();
    void stop_and_clear();
    bool is_emitting() const { return emission_time_ > 0; }
    int num_particles() const { return static_cast<int>(particles_.size()); }
    const std::vector<particle>& particles() const { return particles_; }

    void advance_sec(double in_seconds) override;
    void render(painter& in_painter, const matrix2d& in_to_px, float in_alpha) override;
    void dispose() override;

private:
    bool emit(particle& out);
    void move(particle& in_p, double in_seconds) const;

    particle_config config_;
    std::shared_ptr<texture> texture_;
    std::vector<particle> particles_;
    double emission_time_ = 0;  // seconds left; infinite while emitting until stopped
    double frame_time_ = 0;     // time owed to the next emission
    bool completed_ = true;     // nothing is owed a "complete" until a start
};

}  // namespace rt
