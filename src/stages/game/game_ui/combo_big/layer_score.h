#pragma once
// The lower row of the big combo banner: the plus and the step's bonus.
#include <memory>
#include <vector>

#include "runtime/display/container.h"
#include "runtime/display/image.h"

namespace stages::game::game_ui::combo {
class combo_count;
}

namespace stages::game::game_ui::combo_big {

class combo_big;

class layer_score : public rt::container {
public:
    explicit layer_score(combo_big& in_banner);

    // Units first.
    const std::vector<std::shared_ptr<combo::combo_count>>& score_vec() const { return score_vec_; }

private:
    std::vector<std::shared_ptr<combo::combo_count>> score_vec_;
    std::shared_ptr<rt::image> plus_;
};

}  // namespace stages::game::game_ui::combo_big
