#pragma once
// The empty screen passed through to make the world map build itself
// again: switching to it hides the world map, switching back shows it anew.
// It builds nothing, so it is visible at once.
#include "common_lib/stage/stage_abstract.h"

namespace stages::idle {

class stage_idle : public common_lib::stage::stage_abstract {
public:
    // Gives screen id idle this class; called once when the program starts.
    static void install();

    void show() override { set_visible(true); }
};

}  // namespace stages::idle
