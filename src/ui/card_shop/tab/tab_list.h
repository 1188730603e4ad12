#pragma once
// The all / have tab pair above the card list (also the card single
// list's). A selected tab refuses taps and shows its check mark; the have
// tab with no card owned shows the empty-collection message instead.
// Selecting calls the owner with true for all, false for have.
#include <functional>
#include <memory>

#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "ui/util/gpu/text_button.h"

namespace ui::card_shop::tab {

class tab_list : public rt::container {
public:
    static constexpr double HAVE_X = 152;
    using select_fn = std::function<void(bool)>;

    explicit tab_list(select_fn in_select);
    void init();
    // As a tap would, without the sound; false when refused.
    bool set_type(bool in_is_all);
    bool is_all() const { return is_all_; }
    void clear();

    const std::shared_ptr<util::gpu::text_button>& all_tab() const { return btn_all_; }
    const std::shared_ptr<util::gpu::text_button>& have_tab() const { return btn_have_; }

private:
    bool select(bool in_is_all, bool in_with_sound);
    void set_look(bool in_is_all);

    select_fn select_;
    bool is_all_ = true;
    std::shared_ptr<util::gpu::text_button> btn_all_;
    std::shared_ptr<util::gpu::text_button> btn_have_;
    std::shared_ptr<rt::image> check_all_;
    std::shared_ptr<rt::image> check_have_;
};

}  // namespace ui::card_shop::tab
