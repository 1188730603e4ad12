/*
 * Simulates an emitter and draws its particles. start_sec sets the emission time; each advance_sec
 * ages the live particles, creates new ones through emit and move, and raises COMPLETE once
 * emission is over and none are left. render only reads the particles. The random values come
 * through spread(), so the order of its calls in emit decides what a seeded run looks like: adding
 * or reordering one changes every later value.
 */
#include "runtime/particles/particle_system.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "runtime/anim/juggler.h"
#include "runtime/core/loop.h"
#include "runtime/render/painter.h"

namespace rt {

namespace {

// Uniform in [-1, 1): the spread of a value around its mean.
double spread() { return loop::current().rng().next() * 2 - 1; }

double radians(double in_degrees) { return in_degrees * M_PI / 180.0; }

double unit(double in_v) { return std::clamp(in_v, 0.0, 1.0); }

}  // namespace

particle_system::particle_system(particle_config in_config, std::shared_ptr<texture> in_texture)
    : config_(in_config), texture_(std::move(in_texture)) {}

std::shared_ptr<particle_system> particle_system::from_pex(const std::string& in_pex,
                                                           std::shared_ptr<texture> in_texture) {
    auto config = particle_config::parse_pex(in_pex);
    if (!config || !in_texture) return nullptr;
    return std::make_shared<particle_system>(*config, std::move(in_texture));
}

// Particles from an earlier start stay alive. Zero seconds emits nothing, but COMPLETE still
// follows on the next step that finds no particle left.
void particle_system::start_sec(double in_seconds) {
    emission_time_ = in_seconds < 0 ? std::numeric_limits<double>::infinity() : in_seconds;
    frame_time_ = 0;
    completed_ = false;
}

// completed_ is left alone, so COMPLETE is still raised by a later step, after the last live
// particle dies.
void particle_system::stop() { emission_time_ = 0; }

void particle_system::stop_and_clear() {
    emission_time_ = 0;
    particles_.clear();
    // Marks the run as already reported, which keeps advance_sec from raising COMPLETE for it.
    completed_ = true;
}

void particle_system::advance_sec(double in_seconds) {
    // Written as a negation so that NaN is turned away along with zero and negative steps.
    if (!(in_seconds > 0)) return;
    // Age the live particles; the dead leave by swapping with the last.
    for (std::size_t i = 0; i < particles_.size();) {
        move(particles_[i], in_seconds);
        if (particles_[i].current_time >= particles_[i].total_time) {
            // The index stays put, because the particle just copied in from the end has not been
            // moved in this step yet.
            particles_[i] = particles_.back();
            particles_.pop_back();
        } else {
            ++i;
        }
    }
    if (emission_time_ > 0) {
        // The rate that keeps a full system full: 100 particles living 2 seconds each need 50
        // births a second. Without a mean lifespan nothing is born.
        double rate = config_.lifespan > 0 ? config_.max_particles / config_.lifespan : 0;
        // One particle per 1/rate seconds; each new one is moved by the part
        // of this step that is left after its birth. A full system skips.
        if (rate > 0) frame_time_ += in_seconds;
        // Births before the step's last max_particles would find the system
        // full or die within the step: start from those, so a life far
        // shorter than a step (a huge or even infinite rate) costs no more
        // than max_particles tries.
        if (frame_time_ * rate > config_.max_particles) frame_time_ = config_.max_particles / rate;
        // frame_time_ is the age the next particle has at the end of this step. At 50 births a
        // second, a first step of 0.05 s creates particles aged 0.05, 0.03 and 0.01 s and leaves
        // -0.01, which carries into the next step and keeps the spacing even across steps. With an
        // infinite rate the limit above gives 0 and the loop does not run.
        while (frame_time_ > 0) {
            particle p;
            if (num_particles() < config_.max_particles && emit(p)) {
                move(p, frame_time_);
                if (p.current_time < p.total_time) particles_.push_back(p);
            }
            // Time is used up even when the system was full or emit refused, otherwise the loop
            // would not end.
            frame_time_ -= 1 / rate;
        }
        // The clamp lands on exactly 0, which the equality test below depends on.
        if (!std::isinf(emission_time_)) emission_time_ = std::max(0.0, emission_time_ - in_seconds);
    }
    if (!completed_ && emission_time_ == 0 && particles_.empty()) {
        // Set before the dispatch, so a listener that calls start() again has its new run's flag
        // left standing.
        completed_ = true;
        // The listener may dispose this system; nothing is touched after.
        dispatch_event(display_events::COMPLETE);
    }
}

bool particle_system::emit(particle& out) {
    const auto& c = config_;
    double life = c.lifespan + c.lifespan_variance * spread();
    // Must precede the rates below, which divide by life. On refusal out is left untouched.
    if (life <= 0) return false;
    particle p;
    p.total_time = life;
    // The start is the source itself, without the variance, so the radial pull in move is measured
    // from the source and not from the scattered birth position.
    p.start_x = c.source_position.x;
    p.start_y = c.source_position.y;
    p.x = p.start_x + c.source_position_variance.x * spread();
    p.y = p.start_y + c.source_position_variance.y * spread();
    double angle = radians(c.angle + c.angle_variance * spread());
    double speed = c.speed + c.speed_variance * spread();
    p.velocity_x = speed * std::cos(angle);
    p.velocity_y = speed * std::sin(angle);
    p.emit_radius = c.max_radius + c.max_radius_variance * spread();
    // Spreads the change over the whole life: from radius 100 to 20 in 2 seconds is -40 a second.
    p.emit_radius_delta = (c.min_radius + c.min_radius_variance * spread() - p.emit_radius) / life;
    p.emit_rotation = angle;
    p.emit_rotation_delta = radians(c.rotate_per_second + c.rotate_per_second_variance * spread());
    p.radial_acceleration = c.radial_acceleration + c.radial_acceleration_variance * spread();
    p.tangential_acceleration = c.tangential_acceleration + c.tangential_acceleration_variance * spread();

    // Sizes are pixels while scale is a factor of the texture's width: size 32 on a 64 pixel
    // texture gives 0.5. The fallback of 1 avoids a division by zero.
    double width = texture_ && texture_->width() > 0 ? texture_->width() : 1;
    double start_size = std::max(0.1, c.start_size + c.start_size_variance * spread());
    double finish_size = std::max(0.1, c.finish_size + c.finish_size_variance * spread());
    p.scale = start_size / width;
    p.scale_delta = (finish_size - start_size) / life / width;

    // Start and finish may leave the range 0 to 1 through their variance; they are kept so here
    // and clamped only when drawn.
    auto channel = [&](double in_start, double in_start_var, double in_finish, double in_finish_var, double& out_v,
                       double& out_delta) {
        out_v = in_start + in_start_var * spread();
        out_delta = (in_finish + in_finish_var * spread() - out_v) / life;
    };
    channel(c.start_color.r, c.start_color_variance.r, c.finish_color.r, c.finish_color_variance.r, p.r, p.r_delta);
    channel(c.start_color.g, c.start_color_variance.g, c.finish_color.g, c.finish_color_variance.g, p.g, p.g_delta);
    channel(c.start_color.b, c.start_color_variance.b, c.finish_color.b, c.finish_color_variance.b, p.b, p.b_delta);
    channel(c.start_color.a, c.start_color_variance.a, c.finish_color.a, c.finish_color_variance.a, p.a, p.a_delta);
    out = p;
    return true;
}

void particle_system::move(particle& in_p, double in_seconds) const {
    // Limited to the life that is left, so a long step does not carry the particle beyond its
    // finish values.
    double t = std::min(in_seconds, in_p.total_time - in_p.current_time);
    in_p.current_time += t;
    // Radial particles get their position afresh from angle and radius, so velocity, gravity and
    // the scattered birth position have no effect on them.
    if (config_.kind == particle_config::emitter_kind::radial) {
        in_p.emit_rotation += in_p.emit_rotation_delta * t;
        in_p.emit_radius += in_p.emit_radius_delta * t;
        in_p.x = config_.source_position.x - std::cos(in_p.emit_rotation) * in_p.emit_radius;
        in_p.y = config_.source_position.y - std::sin(in_p.emit_rotation) * in_p.emit_radius;
    } else {
        // Radial pull along the line from where it left; tangential at right angles to it.
        double dx = in_p.x - in_p.start_x, dy = in_p.y - in_p.start_y;
        // The floor avoids dividing by zero at the start point, where both directions come out 0
        // and gravity alone acts.
        double dist = std::max(0.01, std::hypot(dx, dy));
        double rx = dx / dist, ry = dy / dist;
        // The tangential direction is the radial one turned by a quarter: (rx, ry) becomes (-ry,
        // rx).
        double ax = config_.gravity.x + rx * in_p.radial_acceleration - ry * in_p.tangential_acceleration;
        double ay = config_.gravity.y + ry * in_p.radial_acceleration + rx * in_p.tangential_acceleration;
        // Velocity changes before position and the new velocity is used at once, so the path
        // depends slightly on the step length.
        in_p.velocity_x += ax * t;
        in_p.velocity_y += ay * t;
        in_p.x += in_p.velocity_x * t;
        in_p.y += in_p.velocity_y * t;
    }
    in_p.scale += in_p.scale_delta * t;
    in_p.r += in_p.r_delta * t;
    in_p.g += in_p.g_delta * t;
    in_p.b += in_p.b_delta * t;
    in_p.a += in_p.a_delta * t;
}

void particle_system::render(painter& in_painter, const matrix2d& in_to_px, float in_alpha) {
    if (!texture_ || texture_->disposed() || particles_.empty()) return;
    const rect& region = texture_->region();
    // The result is remembered so that the colour matrix is popped only if one was pushed; the
    // loop must therefore not return early.
    bool filtered = push_filter(in_painter);
    for (auto& p : particles_) {
        float alpha = static_cast<float>(unit(p.a)) * in_alpha;
        if (alpha <= 0 || p.scale <= 0) continue;
        double hw = region.width * p.scale / 2, hh = region.height * p.scale / 2;
        quad q;
        q.texture = texture_->source();
        q.uv_px = region;
        // Corners go top left, top right, bottom left, bottom right, row by row and not around the
        // edge.
        q.corners[0] = in_to_px.apply(p.x - hw, p.y - hh);
        q.corners[1] = in_to_px.apply(p.x + hw, p.y - hh);
        q.corners[2] = in_to_px.apply(p.x - hw, p.y + hh);
        q.corners[3] = in_to_px.apply(p.x + hw, p.y + hh);
        // Clamping first keeps each channel within its 8 bits: red 1, green 0.5 and blue 0 pack to
        // 0xFF8000.
        auto byte = [](double v) { return static_cast<std::uint32_t>(std::lround(unit(v) * 255)); };
        q.tint_rgb = (byte(p.r) << 16) | (byte(p.g) << 8) | byte(p.b);
        q.alpha = alpha;
        in_painter.draw_quad(q);
    }
    if (filtered) in_painter.pop_color_matrix();
}

void particle_system::dispose() {
    // Leaves the juggler first, then clears without owing a COMPLETE.
    juggler::main().remove(this);
    stop_and_clear();
    display_object::dispose();
}

}  // namespace rt
