#pragma once
// The player's league on the lobby's plate: the league badge (drawn at
// 85 x 85 from the league's badge file, which replaces the picture when it
// comes and leaves it as it was when it fails), the league's name, the top
// percentage, an info button that opens the lobby's grade guide and the
// promotion-candidate mark. The mark shows only with at least 100 counted
// players and a rank, when the percentage would place the player in
// another league.
#include <cstdint>
#include <memory>

#include "runtime/core/liveness.h"
#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/display/texture.h"
#include "runtime/text/text_field.h"
#include "ui/popups/survival_ready/promotion_candidate.h"
#include "ui/util/gpu/button.h"

namespace ui::popups::survival_ready {

class lobby_face;

class grade : public rt::container {
public:
    static constexpr double BADGE_SIZE = 85;
    static constexpr double NAME_SIZE = 28;
    static constexpr double PERCENT_SIZE = 22;
    static constexpr std::uint32_t MIN_USERS_FOR_CANDIDATE = 100;

    grade(lobby_face* in_owner, const std::shared_ptr<rt::texture>& in_plate, const std::shared_ptr<rt::texture>& in_info);

    // Reads the survival records. True.
    bool refresh();
    bool clear();

    const rt::text_field& league_name() const { return *txt_name_; }
    const rt::text_field& percent() const { return *txt_percent_; }
    const promotion_candidate& candidate() const { return *candidate_; }
    // Null until a badge picture has come.
    const std::shared_ptr<rt::image>& badge() const { return img_badge_; }
    const std::shared_ptr<ui::util::gpu::button>& info_button() const { return btn_info_; }

private:
    void load_badge(const std::string& in_file);

    lobby_face* owner_;
    std::shared_ptr<rt::image> img_plate_;
    std::shared_ptr<rt::image> img_badge_;
    std::shared_ptr<rt::text_field> txt_name_;
    std::shared_ptr<rt::text_field> txt_percent_;
    std::shared_ptr<ui::util::gpu::button> btn_info_;
    std::shared_ptr<promotion_candidate> candidate_;
    rt::liveness alive_;
};

}  // namespace ui::popups::survival_ready
