#pragma once
// One animated value of a tween's target, reached through a typed getter and
// setter, so a tween can move any field (display properties, a music volume,
// a bar's ratio) without knowing what owns it.
#include <functional>

namespace rt {

struct tween_property {
    std::function<double()> get;
    std::function<void(double)> set;
};

}  // namespace rt
