#pragma once
// The game screen's layer of the revival offers, under the result layer.
// It is visible and empty when made. show_revival makes the stage offer on
// first use and shows it, show_revival_survival the survival run's offer; hide() only asks the offer to hide and leaves the
// layer visible; clear() releases the offer and makes the layer invisible.
#include <memory>

#include "runtime/display/container.h"
#include "runtime/events/payload.h"

namespace stages::game::result::revival {
class chance_abstract;
}

namespace stages::game::scene {

class chance_scene : public rt::container {
public:
    chance_scene();
    ~chance_scene() override;

    // Makes the stage offer when there is none, shows it with the record
    // {game_data, game_end_data} and makes the layer visible; true.
    bool show_revival(const rt::payload& in_record);
    // The same with the survival run's offer.
    bool show_revival_survival(const rt::payload& in_record);
    // Asks the offer to hide when it is shown; the layer stays visible; true.
    bool hide();
    // Releases the offer and makes the layer invisible; true.
    bool clear();

    const std::shared_ptr<stages::game::result::revival::chance_abstract>& revival() const { return revival_; }

private:
    std::shared_ptr<stages::game::result::revival::chance_abstract> revival_;
};

}  // namespace stages::game::scene
