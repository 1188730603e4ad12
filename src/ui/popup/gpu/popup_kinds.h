#pragma once
// The one table of popup kinds: for each named kind the layer of the GPU
// display tree it lies on, the alpha its dark overlay fades to (or none),
// and how it shows and hides. Popup classes pass these to the popup base;
// the popup manager attaches each kind to its layer.
#include <cstddef>

#include "common_lib/layer/layer_enum.h"

namespace ui::popup::gpu {

enum class popup_animation {
    none,             // shows and hides at once
    pop,              // tween_pop, 0.5 s each way
    fade,             // tween_alpha on the content group, 0.5 s
    slide,            // tween_move, 0.8 s, down from above the top edge and back up
    pop_in_fade_out,  // pops in, fades out
};

struct popup_kind {
    static constexpr double NO_OVERLAY = -1;

    unsigned kind;
    common_lib::layer::layer_id layer;
    // The overlay's alpha when shown; NO_OVERLAY for a popup without one.
    double overlay_alpha;
    popup_animation animation;

    constexpr bool has_overlay() const { return overlay_alpha >= 0; }
};

class popup_kinds {
public:
    // The entry of a named kind; null for any other number.
    static const popup_kind* find(unsigned in_kind);
    // The kind's layer; LAYER_POPUP for a number that names no kind.
    static common_lib::layer::layer_id layer_of(unsigned in_kind);
    static std::size_t count();
};

}  // namespace ui::popup::gpu
