#pragma once
// What the three mission targets of the top bar share: the count plate with
// the target's icon at its left end and the count to the right of it, and
// the check mark that pops in where the count stood once the target is met
// (a met target reads "done", not "0"). The plate fits under the distance
// gauge inside the bar.
#include <memory>
#include <string>

#include "runtime/anim/tween.h"
#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/text/text_field.h"

namespace stages::game::game_ui::hud::top::remain_get_item {

class remain_target : public rt::container {
public:
    static constexpr const char* ATLAS = "ingame";
    static constexpr double WIDTH = 120;
    // The compact plate of more than two targets, which stand closer.
    static constexpr double MANY_WIDTH = 96;
    static constexpr double HEIGHT = 44;
    static constexpr double ICON_SIZE = 44;
    static constexpr double TEXT_X = 44;
    static constexpr double TEXT_SIZE = 26;
    static constexpr double POP_FROM = 15;
    static constexpr double POP_DURATION = 0.3;

    remain_target();
    ~remain_target() override;
    const rt::text_field* text() const { return text_.get(); }
    const rt::image* check() const { return check_.get(); }
    bool is_success() const { return is_success_; }
    virtual void clear();

protected:
    void set_text(std::string in_text);
    // Shows the check mark with a bounce from fifteen times its size, once.
    bool pop_check();
    // The check mark in the count's place.
    void show_done();
    static std::shared_ptr<rt::image> picture(const std::string& in_name);
    // The plate, the count and the check mark laid out for that width.
    void lay_out(double in_width);
    // An icon of that size at the plate's left end, centred on its height.
    static void place_icon(rt::image& io_icon, double in_size);

    std::shared_ptr<rt::image> background_;
    std::shared_ptr<rt::text_field> text_;
    std::shared_ptr<rt::image> check_;
    std::shared_ptr<rt::tween> check_tween_;
    bool is_success_ = false;
};

}  // namespace stages::game::game_ui::hud::top::remain_get_item
