/*
 * Builds particle descriptions as XML text from a small settings struct, along with a plain
 * texture to draw them with. A test changes the few settings it cares about, passes them to pex()
 * and hands the text to the parser or the particle system.
 */
#pragma once
// Particle descriptions for the tests, written the way the designer writes
// them (capitalised "FinishParticleSizeVariance" included).
#include <memory>
#include <sstream>
#include <string>

#include "runtime/display/texture.h"
#include "runtime/render/bitmap.h"

namespace test_particles {

// The defaults give a still emitter: up to 20 particles that live 1 s, without speed or gravity,
// at (50, 50). Several tests count on these numbers, for instance on 20 / 1 s = 20 births a
// second, so changing one here shifts their expected results.
struct pex_settings {
    double lifespan = 1, lifespan_variance = 0;
    int max_particles = 20;
    double duration = -1;
    int emitter_type = 0;
    double speed = 0, speed_variance = 0, angle = 0;
    double gravity_y = 0;
    double source_x = 50, source_y = 50;
    double max_radius = 0, min_radius = 0, rotate_per_second = 0;
    double start_size = 8, finish_size = 8;
    int blend_destination = 771;
};

inline std::string pex(const pex_settings& s = {}) {
    std::ostringstream o;
    o << "<particleEmitterConfig>"
      << "<sourcePosition x=\"" << s.source_x << "\" y=\"" << s.source_y << "\"/>"
      << "<sourcePositionVariance x=\"0\" y=\"0\"/>"
      << "<speed value=\"" << s.speed << "\"/><speedVariance value=\"" << s.speed_variance << "\"/>"
      << "<particleLifeSpan value=\"" << s.lifespan << "\"/>"
      << "<particleLifespanVariance value=\"" << s.lifespan_variance << "\"/>"
      << "<angle value=\"" << s.angle << "\"/><angleVariance value=\"0\"/>"
      << "<gravity x=\"0\" y=\"" << s.gravity_y << "\"/>"
      << "<radialAcceleration value=\"0\"/><radialAccelVariance value=\"0\"/>"
      << "<tangentialAcceleration value=\"0\"/><tangentialAccelVariance value=\"0\"/>"
      << "<startColor red=\"1\" green=\"0\" blue=\"0\" alpha=\"1\"/>"
      << "<startColorVariance red=\"0\" green=\"0\" blue=\"0\" alpha=\"0\"/>"
      << "<finishColor red=\"1\" green=\"0\" blue=\"0\" alpha=\"1\"/>"
      << "<finishColorVariance red=\"0\" green=\"0\" blue=\"0\" alpha=\"0\"/>"
      << "<maxParticles value=\"" << s.max_particles << "\"/>"
      << "<startParticleSize value=\"" << s.start_size << "\"/><startParticleSizeVariance value=\"0\"/>"
      << "<finishParticleSize value=\"" << s.finish_size << "\"/><FinishParticleSizeVariance value=\"0\"/>"
      << "<duration value=\"" << s.duration << "\"/>"
      << "<emitterType value=\"" << s.emitter_type << "\"/>"
      << "<maxRadius value=\"" << s.max_radius << "\"/><maxRadiusVariance value=\"0\"/>"
      << "<minRadius value=\"" << s.min_radius << "\"/>"
      << "<rotatePerSecond value=\"" << s.rotate_per_second << "\"/><rotatePerSecondVariance value=\"0\"/>"
      << "<blendFuncSource value=\"770\"/><blendFuncDestination value=\"" << s.blend_destination << "\"/>"
      << "</particleEmitterConfig>";
    return o.str();
}

// A 4×4 white picture.
inline std::shared_ptr<rt::texture> white() { return rt::texture::from_bitmap(rt::bitmap(4, 4, 0xFFFFFFFF)); }

}  // namespace test_particles
