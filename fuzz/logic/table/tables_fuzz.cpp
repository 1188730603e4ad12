// The static tables of the archive, read through their loaders as
// start-up reads them: the first byte picks the table, the rest is the
// table's text, enciphered here with the settings' key as the asset build
// does and written where the loader reads it. Each loader turns its rows
// into records through the row reader; a guarded table is let to load
// again, and every load must report once, loaded or failed.
#include <cstddef>
#include <cstdint>
#include <string>

#include "logic/all_world/local_data.h"
#include "logic/coin/local_data.h"
#include "logic/dress_room/full_set/data/local_data.h"
#include "logic/dress_room/local_data.h"
#include "logic/level/local_data.h"
#include "logic/reward/local_data.h"
#include "logic/score/local_data.h"
#include "logic/stage_buy/local_data.h"
#include "logic/stage_data/local_data.h"
#include "logic/stage_help/local_data.h"
#include "logic/starmode/local_data.h"
#include "logic/table/guarded_local_data.h"
#include "logic/util/util.h"
#include "logic/util/util_crypt.h"
#include "logic/world/local_data.h"
#include "logic/worldmap/local_data.h"
#include "obj/wall/local_data.h"
#include "stages/game/chapter/local_data.h"
#include "stages/game/fever/logic/local_data.h"
#include "support/fuzz_env.h"

namespace {

logic::table::local_data_base& table_at(std::uint8_t in_pick) {
    static logic::table::local_data_base* const tables[] = {
        &logic::level::local_data::getInstance(),      &logic::score::local_data::getInstance(),
        &logic::starmode::local_data::getInstance(),   &logic::worldmap::local_data::getInstance(),
        &logic::all_world::local_data::getInstance(),  &logic::stage_data::local_data::getInstance(),
        &logic::world::local_data::getInstance(),      &logic::stage_buy::local_data::getInstance(),
        &logic::stage_help::local_data::getInstance(),
        &logic::coin::local_data::getInstance(),       &stages::game::chapter::local_data::getInstance(),
        &stages::game::fever::logic::local_data::getInstance(), &obj::wall::local_data::getInstance(),
        &logic::reward::local_data::getInstance(),     &logic::dress_room::local_data::getInstance(),
        &logic::dress_room::full_set::data::local_data::getInstance(),
    };
    return *tables[in_pick % std::size(tables)];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* in_data, std::size_t in_size) {
    const kolu_fuzz::fuzz_env& env = kolu_fuzz::fuzz_env::get();
    if (in_size == 0) return 0;
    logic::table::local_data_base& table = table_at(in_data[0]);
    if (auto* guarded = dynamic_cast<logic::table::guarded_local_data*>(&table)) guarded->reset_load();

    const std::string path = logic::util::util::make_local_data_path(table.table_name(), -1);
    const std::string text(kolu_fuzz::as_text(in_data + 1, in_size - 1));
    kolu_fuzz::fuzz_env::write_file(path, logic::util::util_crypt::getInstance().encrypt(text));

    int reports = 0;
    auto listener = table.add_listener(logic::game::table_loader::EVENT_LOADED_DATA, [&reports](rt::event&) { ++reports; });
    table.load_data();
    if (!kolu_fuzz::fuzz_env::pump([&reports] { return reports > 0; }, 8)) kolu_fuzz::fail("a table load never reported");
    kolu_fuzz::fuzz_env::pump([] { return false; }, 2);
    if (reports != 1) kolu_fuzz::fail("a table load reported more than once");
    kolu_fuzz::fuzz_env::empty_dir(env.cache());
    return 0;
}
