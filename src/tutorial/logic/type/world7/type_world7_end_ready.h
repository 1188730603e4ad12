#pragma once
// World 7's boss stage started: Zizi, caught up with at last, runs from
// the heroine once more before the run.
#include "tutorial/logic/type/zizi_chase_opening.h"

namespace tutorial::logic::type::world7 {

class type_world7_end_ready : public zizi_chase_opening {
public:
    explicit type_world7_end_ready(ui::tutorial& in_tutorial);
};

}  // namespace tutorial::logic::type::world7
