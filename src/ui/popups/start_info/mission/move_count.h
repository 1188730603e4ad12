#pragma once
// The small move box of the mission panel: the stage's move limit and,
// under it, the extra moves the equipped cards give. Hidden on stages
// without a limit. Builds its parts when it first joins the display tree.
#include <cstdint>
#include <memory>

#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/events/event_dispatcher.h"
#include "runtime/text/text_field.h"

namespace ui::popups::start_info::mission {

class move_count : public rt::container {
public:
    static constexpr const char* TEXTURE_BG = "game/ui/move_count/small";
    static constexpr double COUNT_Y = 36;
    static constexpr double COUNT_Y_WITH_ADD = 29;

    move_count();

    // Below 1 (no limit): hidden, false. Otherwise the limit, with "+n"
    // under it when in_add_count is above 0; shown, true.
    bool set_count(std::int32_t in_count, std::int32_t in_add_count);
    void hide() { set_visible(false); }
    bool clear();

    const std::shared_ptr<rt::text_field>& count_text() const { return txt_count_; }
    const std::shared_ptr<rt::text_field>& add_text() const { return txt_count_add_; }

private:
    void init();

    std::shared_ptr<rt::image> img_bg_;
    std::shared_ptr<rt::text_field> txt_count_;
    std::shared_ptr<rt::text_field> txt_count_add_;
    rt::subscription added_listener_;
    std::int32_t count_ = -1;
    std::int32_t add_count_ = 0;
};

}  // namespace ui::popups::start_info::mission
