#pragma once
// The row of a stage's three stars, the middle one standing higher. The
// mission step sets it at once; the success result sets it with the
// landing, one star every half second, and hears "event_ani_complete" on
// the row when the last one has landed.
#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/core/timers.h"
#include "runtime/display/container.h"
#include "runtime/display/texture_atlas.h"
#include "ui/popups/start_info/star/star.h"

namespace ui::popups::start_info::star {

class star_group : public rt::container {
public:
    static constexpr const char* EVENT_ANI_COMPLETE = "event_ani_complete";
    // The wait between two landings.
    static constexpr double LANDING_STEP_MS = 500;

    // A row of the stars whose two textures the atlas holds (the stars
    // know their row weakly, so it is always made shared).
    static std::shared_ptr<star_group> create(const std::shared_ptr<rt::texture_atlas>& in_atlas);
    star_group() = default;
    ~star_group() override;

    // Empties the row, then fills the first min(in_count, stars) stars,
    // landing one after another with in_need_ani. True.
    bool set_star_count(std::uint32_t in_count, bool in_need_ani);
    bool reset_star();
    // A star's landing ended: counts it down and raises the event on the
    // last one; false when no landing was counted.
    bool complete_ani();
    bool is_playing() const { return 0 < playing_ani_count_; }
    bool clear();

    const std::vector<std::shared_ptr<star>>& stars() const { return vec_; }

private:
    void init(const std::shared_ptr<rt::texture_atlas>& in_atlas);
    void cancel_waiting_landings();

    std::vector<std::shared_ptr<star>> vec_;
    std::vector<rt::timer_handle> landing_timers_;
    std::uint32_t playing_ani_count_ = 0;
};

}  // namespace ui::popups::start_info::star
