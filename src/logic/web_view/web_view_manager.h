#pragma once
// The in-app web view. This game shows no web view of its own: web pages
// open through the device bridge, so showing and hiding do nothing.
#include <memory>
#include <string>

#include "runtime/display/stage.h"
#include "runtime/render/geometry.h"

namespace logic::web_view {

class web_view_manager {
public:
    static web_view_manager& getInstance();

    web_view_manager(const web_view_manager&) = delete;
    web_view_manager& operator=(const web_view_manager&) = delete;

    // Nothing to show: pages open through the device bridge.
    bool show(const std::shared_ptr<rt::stage>& in_stage, const rt::rect& in_viewport, const std::string& in_url) {
        return true;
    }
    // Nothing is ever shown, so nothing to hide.
    bool hide() { return true; }

private:
    web_view_manager() = default;
};

}  // namespace logic::web_view
