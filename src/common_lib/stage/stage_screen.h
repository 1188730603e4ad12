#pragma once
// A screen with the whole build-and-tear-down cycle and no content of its
// own yet: its build makes an empty content layer and completes in a later
// turn (a build never completes inside the switch that started it), its
// show makes it visible once built, and its hide tears the content down.
// The screens whose own content is not written yet are of this kind.
#include <memory>

#include "common_lib/stage/stage_abstract.h"
#include "runtime/core/timers.h"

namespace common_lib::stage {

class stage_screen : public stage_abstract {
public:
    void show() override;
    void hide() override;

    // The content built by the last build; null while there is none.
    const std::shared_ptr<rt::container>& content() const { return content_; }

protected:
    void init() override;

private:
    void tear_down();

    std::shared_ptr<rt::container> content_;
    rt::timer_handle build_done_;
};

}  // namespace common_lib::stage
