#include "runtime/anim/transitions.h"

#include <cmath>
#include <cstdio>
#include <numbers>
#include <set>
#include <string>

namespace rt {

namespace {

constexpr double BACK_S = 1.70158;
constexpr double BOUNCE_K = 7.5625;
constexpr double BOUNCE_D = 2.75;

double ease_out_back(double in_t) {
    const double u = in_t - 1;
    return 1 + (BACK_S + 1) * u * u * u + BACK_S * u * u;
}

double ease_in_back(double in_t) { return in_t * in_t * ((BACK_S + 1) * in_t - BACK_S); }

double ease_out_bounce(double in_t) {
    if (in_t < 1 / BOUNCE_D) return BOUNCE_K * in_t * in_t;
    if (in_t < 2 / BOUNCE_D) {
        const double u = in_t - 1.5 / BOUNCE_D;
        return BOUNCE_K * u * u + 0.75;
    }
    if (in_t < 2.5 / BOUNCE_D) {
        const double u = in_t - 2.25 / BOUNCE_D;
        return BOUNCE_K * u * u + 0.9375;
    }
    const double u = in_t - 2.625 / BOUNCE_D;
    return BOUNCE_K * u * u + 0.984375;
}

struct named_transition {
    std::string_view name;
    transition kind;
};

// Every spelling the game uses for each curve.
constexpr named_transition NAMES[] = {
    {"", transition::linear},
    {"linear", transition::linear},
    {"easeIn", transition::ease_in},
    {"easeOut", transition::ease_out},
    {"cubic ease-out", transition::ease_out},
    {"ease-out", transition::ease_out},
    {"easing out", transition::ease_out},
    {"an ease-out curve", transition::ease_out},
    {"easeInOut", transition::ease_in_out},
    {"ease in-out", transition::ease_in_out},
    {"ease-in-out", transition::ease_in_out},
    {"easeOutBack", transition::ease_out_back},
    {"back ease-out", transition::ease_out_back},
    {"back-out", transition::ease_out_back},
    {"overshooting ease-out", transition::ease_out_back},
    {"ease out with overshoot", transition::ease_out_back},
    {"easeInBack", transition::ease_in_back},
    {"back-in", transition::ease_in_back},
    {"easeInOutBack", transition::ease_in_out_back},
    {"easeOutBounce", transition::ease_out_bounce},
    {"bounce-out", transition::ease_out_bounce},
    {"bounce ease-out", transition::ease_out_bounce},
    {"bouncing ease", transition::ease_out_bounce},
    {"bounce", transition::ease_out_bounce},
    {"quadEaseOut", transition::quad_ease_out},
    {"quadratic ease-out", transition::quad_ease_out},
    {"sineEaseOut", transition::sine_ease_out},
    {"sine ease-out", transition::sine_ease_out},
    {"Sine ease-out", transition::sine_ease_out},
    {"sine-out", transition::sine_ease_out},
    {"sineEaseInOut", transition::sine_ease_in_out},
    {"Sine ease-in-out", transition::sine_ease_in_out},
    {"sine in-out", transition::sine_ease_in_out},
};

}  // namespace

double transitions::apply(transition in_kind, double in_t) {
    const double t = in_t;
    switch (in_kind) {
        case transition::linear: return t;
        case transition::ease_in: return t * t * t;
        case transition::ease_out: {
            const double u = t - 1;
            return 1 + u * u * u;
        }
        case transition::ease_in_out: {
            if (t < 0.5) return 4 * t * t * t;
            const double u = t - 1;
            return 1 + 4 * u * u * u;
        }
        case transition::ease_out_back: return ease_out_back(t);
        case transition::ease_in_back: return ease_in_back(t);
        case transition::ease_in_out_back:
            if (t < 0.5) return ease_in_back(2 * t) / 2;
            return 0.5 + ease_out_back(2 * t - 1) / 2;
        case transition::ease_out_bounce: return ease_out_bounce(t);
        case transition::quad_ease_out: return 1 - (1 - t) * (1 - t);
        case transition::sine_ease_out: return std::sin(std::numbers::pi * t / 2);
        case transition::sine_ease_in_out: return (1 - std::cos(std::numbers::pi * t)) / 2;
    }
    return t;
}

transition transitions::by_name(std::string_view in_name) {
    for (const auto& entry : NAMES)
        if (entry.name == in_name) return entry.kind;
    static std::set<std::string, std::less<>> reported;
    if (reported.insert(std::string(in_name)).second)
        std::fprintf(stderr, "kolu: unknown transition \"%.*s\", using linear\n", static_cast<int>(in_name.size()),
                     in_name.data());
    return transition::linear;
}

}  // namespace rt
