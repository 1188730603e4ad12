#pragma once
// One star mark of the top bar: the empty picture until the run's score
// reaches its threshold, then the lit one, popping in from a large scale.
#include <memory>

#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/display/texture.h"
#include "ui/tween/tween_scale.h"

namespace stages::game::game_ui::hud::top::star {

class star : public rt::container {
public:
    static constexpr double POP_SCALE = 15;
    static constexpr double POP_SEC = 0.3;

    star(std::shared_ptr<rt::texture> in_lit, std::shared_ptr<rt::texture> in_empty);

    void set_empty();
    void set_normal(bool in_need_ani);
    void clear();

    const rt::image* picture() const { return picture_.get(); }
    bool is_lit() const { return is_lit_; }
    bool is_popping() const { return pop_ && pop_->is_playing(); }

private:
    std::shared_ptr<rt::texture> lit_;
    std::shared_ptr<rt::texture> empty_;
    std::shared_ptr<rt::image> picture_;
    std::unique_ptr<ui::tween::tween_scale> pop_;
    bool is_lit_ = false;
};

}  // namespace stages::game::game_ui::hud::top::star
