#pragma once
// The card a season's result is shared as: the league's badge and name
// with the rank reached, the score, the worn costume's level, the dressed
// heroine and her two cards. It loads its background picture behind the
// loading circle; once its parts are in (the heroine's skeleton and the
// badge, or after a short wait for what does not come) it shares itself
// and raises "event_share_complete". A background that cannot be loaded
// drops the share: the circle goes and the event is raised all the same.
#include <cstdint>
#include <memory>

#include "runtime/core/liveness.h"
#include "runtime/display/image.h"
#include "runtime/render/bitmap.h"
#include "runtime/text/text_field.h"
#include "ui/util/share_card.h"

namespace ui::popups::survival_reward {

class share_scene : public ui::util::share_card {
public:
    static constexpr const char* PATH = "popups/share_survival/";
    // How long the card waits for its heroine and badge before it shares what is there.
    static constexpr double PARTS_WAIT_MS = 1000;
    static constexpr double BADGE_SIZE = 64;

    share_scene(std::int32_t in_league, std::int32_t in_rank, double in_score);
    ~share_scene() override;
    // Starts the background load; call once owned by a shared_ptr.
    void init();
    void hide() { set_visible(false); }
    bool clear() override;

    const std::shared_ptr<rt::text_field>& rank_text() const { return txt_rank_; }
    const std::shared_ptr<rt::text_field>& score_text() const { return txt_score_; }
    const std::shared_ptr<rt::image>& badge() const { return img_badge_; }

private:
    void on_background(const rt::bitmap& in_bitmap);
    void fill() override;
    void on_figure_in() override;
    void load_badge();
    // Shares once every part that was asked for is in.
    void share_when_ready();

    std::int32_t league_;
    std::int32_t rank_;
    double score_;
    std::shared_ptr<rt::image> img_badge_;
    std::shared_ptr<rt::text_field> txt_rank_;
    std::shared_ptr<rt::text_field> txt_score_;
    rt::liveness alive_;
    bool figure_in_ = false;
    bool badge_pending_ = false;
};

}  // namespace ui::popups::survival_reward
