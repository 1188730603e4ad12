#include "logic/web_view/web_view_manager.h"

namespace logic::web_view {

web_view_manager& web_view_manager::getInstance() {
    static web_view_manager instance;
    return instance;
}

}  // namespace logic::web_view
