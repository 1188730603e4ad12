#pragma once
// The book cover's animation: it comes in with the popups' pop and goes
// out with a plain fade of its whole group.
#include <memory>

#include "ui/tween/tween_abstract.h"
#include "ui/tween/tween_alpha.h"
#include "ui/tween/tween_pop.h"

namespace ui::popups::book_cover {

class pop_in_fade_out : public tween::tween_abstract {
public:
    pop_in_fade_out(const std::shared_ptr<rt::display_object>& in_target, double in_duration);

    bool start_show(callback_fn in_callback = nullptr) override;
    bool start_hide(callback_fn in_callback = nullptr) override;

private:
    std::weak_ptr<rt::display_object> target_;
    tween::tween_pop pop_;
    tween::tween_alpha fade_;
};

}  // namespace ui::popups::book_cover
