/*
 * Packs a run into a payload under two keys and unpacks such a payload again, so both directions
 * must use the same keys.
 */
#include "stages/game/result/run_record.h"

#include "logic/game/game_end_data.h"
#include "stages/game/game_data.h"

namespace stages::game::result {

rt::payload run_record::make(const std::shared_ptr<stages::game::game_data>& in_game_data) {
    rt::payload record;
    record.set(KEY_GAME_DATA, rt::payload::object(in_game_data));
    // The aliasing pointer addresses the result inside the run but counts its references on the
    // run. A null run has no such address to take, hence the test.
    if (in_game_data)
        record.set(KEY_GAME_END_DATA, rt::payload::object(std::shared_ptr<logic::game::game_end_data>(
                                          in_game_data, &in_game_data->game_end_data())));
    return record;
}

std::optional<run_record> run_record::read(const rt::payload& in_obj) {
    if (!in_obj.has(KEY_GAME_DATA) && !in_obj.has(KEY_GAME_END_DATA)) return std::nullopt;
    return run_record{in_obj[KEY_GAME_DATA].as_object<stages::game::game_data>(),
                      in_obj[KEY_GAME_END_DATA].as_object<logic::game::game_end_data>()};
}

}  // namespace stages::game::result
