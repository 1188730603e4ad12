#include "common_lib/stage/stage_abstract.h"

#include "common_lib/stage/stage_manager.h"
#include "runtime/text/text_field.h"

namespace common_lib::stage {

bool stage_abstract::check_loading() {
    if (COMPLETE_LOAD == loading_state_) return false;
    // A show while the build runs must not start a second build.
    if (LOADING == loading_state_) return true;
    loading_state_ = LOADING;
    init();
    return true;
}

void stage_abstract::complete_load() {
    loading_state_ = COMPLETE_LOAD;
    stage_manager::getInstance()->release_loading_holds();
    show();
    // Opening a face at a size stalls the frame that first draws with it:
    // the screen's labels open theirs now, before it is drawn.
    rt::text_field::open_fonts_below(*this);
}

}  // namespace common_lib::stage
