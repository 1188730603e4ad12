#pragma once
// The upper row of the big combo banner: the count and the word.
#include <memory>
#include <vector>

#include "runtime/display/container.h"
#include "runtime/display/image.h"

namespace stages::game::game_ui::combo {
class combo_count;
}

namespace stages::game::game_ui::combo_big {

class combo_big;

class layer_combo : public rt::container {
public:
    explicit layer_combo(combo_big& in_banner);

    // Units first.
    const std::vector<std::shared_ptr<combo::combo_count>>& count_vec() const { return count_vec_; }

private:
    std::vector<std::shared_ptr<combo::combo_count>> count_vec_;
    std::shared_ptr<rt::image> word_;
};

}  // namespace stages::game::game_ui::combo_big
