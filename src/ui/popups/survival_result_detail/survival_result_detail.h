#pragma once
// The survival run's score breakdown (popup 31) over the survival result:
// the gold with its bonus, the combo points and the longest combo, the tile
// points by kind of match, the distance points and rows, the survival
// level's multiplier and the total with the share the bonus added. It only
// shows the figures it is given; it stays made while hidden and the result
// form removes it.
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/image.h"
#include "runtime/events/payload.h"
#include "runtime/text/text_field.h"
#include "ui/popup/gpu/popup.h"
#include "ui/util/gpu/text_button.h"

namespace ui::popups::survival_result_detail {

class survival_result_detail : public ui::popup::gpu::popup {
public:
    static constexpr const char* ATLAS_FOLDER = "popups/survival_result_detail/";
    // The figures of the argument, each a number.
    static constexpr const char* KEY_TOTAL_GOLD = "total_gold";
    static constexpr const char* KEY_GOLD = "gold";
    static constexpr const char* KEY_GOLD_BONUS = "gold_bonus";
    static constexpr const char* KEY_COMBO_SCORE = "combo_score";
    static constexpr const char* KEY_COMBO_MAX = "combo_max";
    static constexpr const char* KEY_TILE_SCORE = "tile_score";
    static constexpr const char* KEY_TILE_SCORE_MATCH_3 = "tile_score_match_3";
    static constexpr const char* KEY_TILE_SCORE_MATCH_4 = "tile_score_match_4";
    static constexpr const char* KEY_TILE_SCORE_MATCH_5 = "tile_score_match_5";
    static constexpr const char* KEY_TILE_SCORE_MATCH_3X3 = "tile_score_match_3x3";
    static constexpr const char* KEY_DIST_SCORE = "dist_score";
    static constexpr const char* KEY_DIST = "dist";
    static constexpr const char* KEY_SURVIVAL_LEVEL = "survival_level";
    static constexpr const char* KEY_TOTAL_SCORE = "total_score";
    // The share of the total the score bonus added.
    static constexpr const char* KEY_SCORE_BONUS = "score_bonus";

    survival_result_detail();
    ~survival_result_detail() override;

    static void install();

    bool show(const rt::payload& in_obj = {}) override;
    bool clear() override;

    // The value line of a figure key, or null.
    std::shared_ptr<rt::text_field> value_of(const std::string& in_key) const;
    const std::shared_ptr<rt::text_field>& level_line() const { return txt_level_line_; }
    const std::shared_ptr<rt::text_field>& bonus_line() const { return txt_bonus_; }
    const std::shared_ptr<ui::util::gpu::text_button>& confirm_button() const { return btn_confirm_; }

protected:
    void init() override;
    void init_contents() override;

private:
    struct line {
        std::string key;
        std::shared_ptr<rt::text_field> label;
        std::shared_ptr<rt::text_field> value;
    };

    void add_line(const std::string& in_key, const std::string& in_label, bool in_is_heading, double& io_y);
    void fill();
    void on_confirm();

    rt::payload figures_;
    bool has_figures_ = false;
    std::vector<line> lines_;
    std::shared_ptr<rt::text_field> txt_title_;
    std::shared_ptr<rt::text_field> txt_heading_;
    std::shared_ptr<rt::text_field> txt_level_line_;
    std::shared_ptr<rt::text_field> txt_bonus_;
    std::shared_ptr<rt::image> img_gold_;
    std::shared_ptr<ui::util::gpu::text_button> btn_confirm_;
};

}  // namespace ui::popups::survival_result_detail
