// The local stores, read at start-up as the game reads them: the first byte
// picks the store, the second how the input stands in its record (bit 0
// clear: the input is the store's object, enciphered here into field "e" as
// the game writes it; set: the input is the record file's bytes). The store
// is loaded and saved again, as start-up and the first change do; the
// features' logout resets and a fresh storage directory follow, so nothing
// of one input's store is seen by the next.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "logic/game/save_data.h"
#include "logic/heart/save_data.h"
#include "logic/help/save_data.h"
#include "logic/item/save_data.h"
#include "logic/stage_data/save_data.h"
#include "logic/user/save_data.h"
#include "logic/util/util_crypt.h"
#include "logic/world/save_data.h"
#include "runtime/codec/json_codec.h"
#include "runtime/core/loop.h"
#include "support/fuzz_env.h"

namespace {

struct store {
    const char* name;
    std::function<bool()> load;
    std::function<bool()> save;
};

const store& store_at(std::uint8_t in_pick) {
    static const store stores[] = {
        {logic::user::save_data::DATA_NAME, [] { return logic::user::save_data::getInstance().load(); },
         [] { return logic::user::save_data::getInstance().save(); }},
        {logic::game::save_data::DATA_NAME, [] { return logic::game::save_data::getInstance().load(); },
         [] { return logic::game::save_data::getInstance().save(); }},
        {logic::world::save_data::DATA_NAME, [] { return logic::world::save_data::getInstance().load(); },
         [] { return logic::world::save_data::getInstance().save(); }},
        {logic::stage_data::save_data::DATA_NAME, [] { return logic::stage_data::save_data::getInstance().load(); },
         [] { return logic::stage_data::save_data::getInstance().save(); }},
        {logic::help::save_data::DATA_NAME, [] { return logic::help::save_data::getInstance().load(); },
         [] { return logic::help::save_data::getInstance().save(); }},
        {logic::heart::save_data::DATA_NAME, [] { return logic::heart::save_data::getInstance().load(); },
         [] { return logic::heart::save_data::getInstance().save(); }},
        {logic::item::save_data::DATA_NAME, [] { return logic::item::save_data::getInstance().load(); },
         [] { return logic::item::save_data::getInstance().save(); }},
    };
    return stores[in_pick % std::size(stores)];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* in_data, std::size_t in_size) {
    const kolu_fuzz::fuzz_env& env = kolu_fuzz::fuzz_env::get();
    if (in_size < 2) return 0;
    const store& picked = store_at(in_data[0]);
    const std::string_view text = kolu_fuzz::as_text(in_data + 2, in_size - 2);
    const std::filesystem::path record = env.storage() / (std::string(picked.name) + ".json");
    if (in_data[1] & 1) {
        kolu_fuzz::fuzz_env::write_file(record, text);
    } else {
        rt::json_value fields = rt::json_value::object();
        fields["e"] = logic::util::util_crypt::getInstance().encrypt(text);
        kolu_fuzz::fuzz_env::write_file(record, *rt::json_codec::write(fields));
    }
    picked.load();
    picked.save();
    kolu_fuzz::fuzz_env::reset_features();
    // The end-of-turn sync of the save, before its file goes.
    rt::loop::current().run_turn();
    kolu_fuzz::fuzz_env::empty_dir(env.storage());
    return 0;
}
