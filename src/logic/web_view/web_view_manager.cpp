#include "logic/web_view/web_view_manager.h"

#include <memory>

#include "common_lib/owner/owners.h"

namespace logic::web_view {

web_view_manager& web_view_manager::getInstance() {
    return common_lib::owner::application().get<web_view_manager>(
        [] { return std::unique_ptr<web_view_manager>(new web_view_manager()); });
}

}  // namespace logic::web_view
