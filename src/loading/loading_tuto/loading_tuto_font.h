#pragma once
// The font of the tips screen's texts until the font finder names the text
// roles: the game's Korean face.
#include "runtime/text/fonts.h"

namespace loading::loading_tuto {

struct loading_tuto_font {
    static constexpr const char* NAME = rt::fonts::NANUM_GOTHIC;
};

}  // namespace loading::loading_tuto
