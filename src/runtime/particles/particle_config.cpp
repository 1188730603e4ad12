/*
 * Reads an XML emitter description into a particle_config in one pass. parse_pex loads the text,
 * requires the particleEmitterConfig root, then fills the fields through value, xy and color,
 * which all locate their element with find. A missing element is no error: the field gets a
 * default, so only text that does not parse or lacks the root gives nullopt. The root's name is
 * matched exactly, unlike the names of its children.
 */
#include "runtime/particles/particle_config.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <strings.h>

#include <pugixml.hpp>

namespace rt {

namespace {

constexpr int GL_ONE = 1;

// The first child whose name matches one of the spellings, ignoring case.
pugi::xml_node find(const pugi::xml_node& in_root, std::initializer_list<const char*> in_names) {
    // Spellings are tried in the order given, so the first one listed wins even when another
    // stands earlier in the document.
    for (const char* name : in_names)
        for (auto child : in_root.children())
            if (::strcasecmp(child.name(), name) == 0) return child;
    // An empty pugixml node tests false and its attributes read as 0, which lets xy and color use
    // the result unchecked.
    return {};
}

// The default applies when the element is missing and also when it has no "value" attribute.
double value(const pugi::xml_node& in_root, std::initializer_list<const char*> in_names, double in_default = 0) {
    auto node = find(in_root, in_names);
    return node ? node.attribute("value").as_double(in_default) : in_default;
}

point xy(const pugi::xml_node& in_root, const char* in_name) {
    auto node = find(in_root, {in_name});
    return {node.attribute("x").as_double(), node.attribute("y").as_double()};
}

particle_color color(const pugi::xml_node& in_root, const char* in_name) {
    auto node = find(in_root, {in_name});
    return {node.attribute("red").as_double(), node.attribute("green").as_double(), node.attribute("blue").as_double(),
            node.attribute("alpha").as_double()};
}

}  // namespace

std::optional<particle_config> particle_config::parse_pex(const std::string& in_xml) {
    pugi::xml_document doc;
    if (!doc.load_buffer(in_xml.data(), in_xml.size())) return std::nullopt;
    auto root = doc.child("particleEmitterConfig");
    if (!root) return std::nullopt;
    particle_config c;
    // Only exactly 1 selects radial; a missing or different number means gravity.
    c.kind = value(root, {"emitterType"}) == 1 ? emitter_kind::radial : emitter_kind::gravity;
    // Compared as a number first: the file's count may be anything.
    const double max_particles = value(root, {"maxParticles"});
    // The limit is applied before the cast because converting a double beyond int's range is
    // undefined. 500 stays 500, 1e12 becomes 4096, and -3 or NaN fails the comparison and becomes
    // 0.
    c.max_particles = max_particles > 0 ? static_cast<int>(std::min(max_particles, double{MAX_PARTICLES})) : 0;
    // Without a duration element the emitter runs until it is stopped.
    c.duration = value(root, {"duration"}, -1);
    c.source_position = xy(root, "sourcePosition");
    c.source_position_variance = xy(root, "sourcePositionVariance");
    c.lifespan = value(root, {"particleLifeSpan"});
    c.lifespan_variance = value(root, {"particleLifespanVariance"});
    c.angle = value(root, {"angle"});
    c.angle_variance = value(root, {"angleVariance"});
    c.speed = value(root, {"speed"});
    c.speed_variance = value(root, {"speedVariance"});
    c.gravity = xy(root, "gravity");
    c.radial_acceleration = value(root, {"radialAcceleration"});
    // Two spellings are accepted here and for the tangential variance; the short one takes
    // precedence.
    c.radial_acceleration_variance = value(root, {"radialAccelVariance", "radialAccelerationVariance"});
    c.tangential_acceleration = value(root, {"tangentialAcceleration"});
    c.tangential_acceleration_variance = value(root, {"tangentialAccelVariance", "tangentialAccelerationVariance"});
    c.max_radius = value(root, {"maxRadius"});
    c.max_radius_variance = value(root, {"maxRadiusVariance"});
    c.min_radius = value(root, {"minRadius"});
    c.min_radius_variance = value(root, {"minRadiusVariance"});
    c.rotate_per_second = value(root, {"rotatePerSecond"});
    c.rotate_per_second_variance = value(root, {"rotatePerSecondVariance"});
    c.start_color = color(root, "startColor");
    c.start_color_variance = color(root, "startColorVariance");
    c.finish_color = color(root, "finishColor");
    c.finish_color_variance = color(root, "finishColorVariance");
    c.start_size = value(root, {"startParticleSize"});
    c.start_size_variance = value(root, {"startParticleSizeVariance"});
    c.finish_size = value(root, {"finishParticleSize"});
    c.finish_size_variance = value(root, {"finishParticleSizeVariance"});
    // The default differs from GL_ONE, so a description that names no destination factor is not
    // additive.
    c.additive = value(root, {"blendFuncDestination"}, 771) == GL_ONE;
    return c;
}

}  // namespace rt
