#pragma once
// The card a cleared stage is shared as: the stage, its score and bonus,
// the costume level, its stars, the dressed heroine and the two cards she
// wore. Its atlas is loaded behind the loading circle; once the heroine's
// skeleton is in (or after a short wait when it does not come) it shares
// itself and raises "event_share_complete".
#include <memory>
#include <vector>

#include "runtime/display/image.h"
#include "runtime/display/texture_atlas.h"
#include "runtime/text/text_field.h"
#include "ui/util/share_card.h"

namespace logic::game {
class game_end_data;
}  // namespace logic::game

namespace stages::game::result::success {

class share_scene : public ui::util::share_card {
public:
    static constexpr const char* PATH = "popups/share_stage/";
    // How long the card waits for the heroine before it shares what is there.
    static constexpr double FIGURE_WAIT_MS = 1000;

    explicit share_scene(std::shared_ptr<const logic::game::game_end_data> in_record);
    ~share_scene() override;
    // Starts the atlas load; call once owned by a shared_ptr.
    void init();
    bool clear() override;

    const std::shared_ptr<rt::text_field>& txt_title() const { return txt_title_; }
    const std::shared_ptr<rt::text_field>& txt_score() const { return txt_score_; }
    const std::vector<std::shared_ptr<rt::image>>& star_images() const { return img_stars_; }

private:
    void on_atlas(const std::shared_ptr<rt::texture_atlas>& in_atlas);
    void fill() override;

    std::shared_ptr<const logic::game::game_end_data> record_;
    std::shared_ptr<rt::texture_atlas> atlas_;
    std::shared_ptr<rt::text_field> txt_title_;
    std::shared_ptr<rt::text_field> txt_score_;
    std::shared_ptr<rt::text_field> txt_score_bonus_;
    std::vector<std::shared_ptr<rt::image>> img_stars_;
};

}  // namespace stages::game::result::success
