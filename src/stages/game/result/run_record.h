#pragma once
// The record the fail form and the revival offer are shown with: the run
// and its settled result. The settled result lives inside the run data, so
// the record's handle on it shares the run data's life.
#include <memory>
#include <optional>

#include "runtime/events/payload.h"

namespace logic::game {
class game_end_data;
}  // namespace logic::game

namespace stages::game {

class game_data;

namespace result {

struct run_record {
    static constexpr const char* KEY_GAME_DATA = "game_data";
    static constexpr const char* KEY_GAME_END_DATA = "game_end_data";

    std::shared_ptr<stages::game::game_data> run;
    std::shared_ptr<logic::game::game_end_data> result;

    // The argument of show() for that run: {game_data, game_end_data}
    // (objects); both null without run data.
    static rt::payload make(const std::shared_ptr<stages::game::game_data>& in_game_data);
    // The record an argument of show() holds; none when it names neither
    // the run nor its result (a show that keeps the record it had).
    static std::optional<run_record> read(const rt::payload& in_obj);
};

}  // namespace result
}  // namespace stages::game
