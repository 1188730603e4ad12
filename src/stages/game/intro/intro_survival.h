#pragma once
// The opening scenery of survival runs: three tall pictures stacked over
// the background, the survival host devu, stones and three lines. It stops
// once all but its last picture have passed below the screen.
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/liveness.h"
#include "stages/game/intro/intro_abstract.h"

namespace stages::game::intro {

class intro_survival : public intro_abstract {
public:
    explicit intro_survival(intro_list* in_owner);

    bool is_stop() override;
    // False until a picture has loaded.
    bool reset() override;
    bool clear() override;
    double total_y() const override { return total_y_; }

protected:
    void init() override;

private:
    void load_next();
    void finish();
    void make_line(double in_top, bool in_mirrored);

    std::vector<std::string> load_queue_;
    double end_y_ = 0;
    double total_y_ = 0;
    std::vector<std::shared_ptr<rt::image>> img_deco_vec_;
    rt::liveness load_life_;
};

}  // namespace stages::game::intro
