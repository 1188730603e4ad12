#pragma once
// What the survival lobby offers the widgets and panels it places: the line
// of the season's remaining time, whether it is on screen, its grade guide
// and the redrawing of its content area (the panels' confirm buttons).
#include <string>

namespace ui::popups::survival_ready {

class lobby_face {
public:
    virtual ~lobby_face() = default;
    virtual void set_remain_time_text(const std::string& in_text) = 0;
    virtual bool is_lobby_visible() const = 0;
    virtual void show_grade_guide() = 0;
    virtual bool refresh_step() = 0;
};

}  // namespace ui::popups::survival_ready
