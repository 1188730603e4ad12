#pragma once
// World 8's boss stage started: Zizi, caught up with at last, runs from
// the heroine once more before the run.
// Nothing in the game starts it: world 8's end story marks it told with
// its own, and it stays for a caller that would.
#include "tutorial/logic/type/zizi_chase_opening.h"

namespace tutorial::logic::type::world8 {

class type_world8_end_ready : public zizi_chase_opening {
public:
    explicit type_world8_end_ready(ui::tutorial& in_tutorial);
};

}  // namespace tutorial::logic::type::world8
