#pragma once
// The game screen's top layer, where the result forms of a run stand. It is
// visible and empty when made; every run start and the screen's hide call
// hide(), which empties it and makes it invisible until a form shows again.
// A form is made on its first show and lives until the next hide or clear.
#include <memory>

#include "runtime/display/container.h"

namespace logic::game {
class game_end_data;
}  // namespace logic::game
namespace stages::game {
class game_data;
}  // namespace stages::game

namespace stages::game::result::success {
class form_success;
}
namespace stages::game::result::fail {
class form_fail_gpu;
}
namespace stages::game::result::survival {
class form_survival;
}

namespace stages::game::scene {

class result_scene : public rt::container {
public:
    result_scene();
    ~result_scene() override;

    // Makes the success form if there is none, shows it with the run's
    // settled result and makes the layer visible; true.
    bool show_result_success(const std::shared_ptr<logic::game::game_end_data>& in_game_end_data);
    // Makes the fail form if there is none, shows it with the run and its
    // settled result and makes the layer visible; true.
    bool show_result_fail(const std::shared_ptr<game_data>& in_game_data);
    // Makes the survival result form if there is none, shows it with the
    // run, dropping in after a revival, and makes the layer visible; true.
    bool show_result_survival(const std::shared_ptr<game_data>& in_game_data);
    // Empties the layer, then makes it invisible; true.
    bool hide();
    // Releases the forms held, leaving the visibility as it is; true.
    bool clear();

    result::success::form_success* result_success() const { return result_success_.get(); }
    result::fail::form_fail_gpu* result_fail() const { return result_fail_.get(); }
    result::survival::form_survival* result_survival() const { return result_survival_.get(); }

private:
    std::shared_ptr<result::success::form_success> result_success_;
    std::shared_ptr<result::fail::form_fail_gpu> result_fail_;
    std::shared_ptr<result::survival::form_survival> result_survival_;
};

}  // namespace stages::game::scene
