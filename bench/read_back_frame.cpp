// The login's read-back of one family answered with 100,000 rows, nearly
// all of ids no table knows (a broken or hostile server, or a proxy that
// rewrites its answers): the longest loop turn from the read request to the
// end of its answer, as the loop's thread pays for it (CPU time), reported
// as "longest_turn_ms" beside the whole read's wall time. The answer is
// read, checked and held to the tables in one turn; the store it leaves is
// written off the loop's thread. One logged-in session against the
// stand-in game server serves every family.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "conf.h"
#include "logic/Session.h"
#include "logic/game/game_manager.h"
#include "logic/help/help_manager.h"
#include "logic/help/save_data.h"
#include "logic/user/user_data.h"
#include "logic/util/util_crypt.h"
#include "runtime/codec/json_codec.h"
#include "runtime/core/loop.h"
#include "support/game/read_back_families.h"
#include "support/game_server/game_server.h"
#include "support/game_settings.h"
#include "support/resource_dirs.h"

namespace {

namespace families = kolu_test::read_back_families;
using kolu_test::game_server_answer;
using logic::game::record_family;

double cpu_ms() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// A desktop build logged in as "u1" against a stand-in server, every
// family installed over the map's tables, as the login's sync finds them.
class stand_in_session {
public:
    stand_in_session() {
        {
            kolu_test::game_settings repository;
            key_ = conf::CRYPTO_KEY();
            iv_ = conf::CRYPTO_IV();
        }
        rt::json_value settings = rt::json_value::object();
        settings["build_mode"] = "local";
        settings["crypto_key"] = key_;
        settings["crypto_iv"] = iv_;
        settings_ = std::make_unique<kolu_test::game_settings>(settings.dump());
        server_ = std::make_unique<kolu_test::game_server>(conf::domain_name(), key_, iv_);
        settings["game_server"] = server_->address();
        settings["game_server2"] = server_->address();
        settings_.reset();
        settings_ = std::make_unique<kolu_test::game_settings>(settings.dump());
        server_->set_default_answer(game_server_answer::enciphered("0|ok"));
        logic::game::game_manager::getInstance();
        logic::Session::getInstance().set_error_popup([](const std::string&, std::function<void()>) {});
        logic::game::game_manager::getInstance().set_popup_show([](unsigned, rt::payload) { return true; });
        ready_ = families::install(dirs_.cache());
        server_->queue_answer("login_req", game_server_answer::enciphered("0|ok|7|"));
        logic::user::user_data::getInstance().set_uid("u1");
        logic::Session::getInstance().initialize();
        ready_ = ready_ && kolu_test::pump_until(rt::loop::current(), [] { return logic::Session::getInstance().did_login(); });
    }

    bool ready() const { return ready_; }
    kolu_test::game_server& server() { return *server_; }

private:
    kolu_test::resource_dirs dirs_;
    std::string key_;
    std::string iv_;
    std::unique_ptr<kolu_test::game_settings> settings_;
    std::unique_ptr<kolu_test::game_server> server_;
    bool ready_ = false;
};

stand_in_session& session() {
    static stand_in_session one;
    return one;
}

void read_back_100000_rows(benchmark::State& in_state) {
    const auto family = families::FAMILIES[static_cast<std::size_t>(in_state.range(0))];
    in_state.SetLabel(logic::game::offline_changes::name_of(family));
    stand_in_session& stand_in = session();
    if (!stand_in.ready()) {
        in_state.SkipWithError("the session did not log in");
        return;
    }
    const std::string answer = families::flood_answer(family);
    rt::loop& loop = rt::loop::current();
    double longest_ms = 0;
    for (auto _ : in_state) {
        stand_in.server().queue_answer(families::packet_of(family), game_server_answer::enciphered(answer));
        logic::game::offline_changes::begin_reads();
        bool done = false;
        logic::game::offline_changes::read(family, [&done] { done = true; });
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        while (!done && std::chrono::steady_clock::now() < deadline) {
            const double start = cpu_ms();
            loop.run_turn();
            longest_ms = std::max(longest_ms, cpu_ms() - start);
            std::this_thread::yield();
        }
        if (!done || !logic::game::offline_changes::was_taken(family)) {
            in_state.SkipWithError("the answer was not taken");
            return;
        }
    }
    rt::local_store::wait_for_writes();
    in_state.counters["longest_turn_ms"] = longest_ms;
    in_state.counters["rows_held"] = static_cast<double>(families::held_rows(family));
}
BENCHMARK(read_back_100000_rows)
    ->DenseRange(0, static_cast<int>(std::size(families::FAMILIES)) - 1)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// A help store of 100,000 entries, as the unbounded read-back of older
// builds could leave on a device: loaded as a start loads it, its keys
// parsed into a sorted map rather than looked up one by one in order.
void help_store_of_100000_entries_loaded(benchmark::State& in_state) {
    if (!session().ready()) {
        in_state.SkipWithError("the session did not log in");
        return;
    }
    std::string text = "{";
    for (int i = 0; i < 100000; ++i) text += (i ? ",\"" : "\"") + std::to_string(i) + "\":" + std::to_string(i % 99);
    text += "}";
    const std::string sealed = logic::util::util_crypt::getInstance().encrypt(text);
    logic::help::help_manager& helps = logic::help::help_manager::getInstance();
    for (auto _ : in_state) {
        in_state.PauseTiming();
        rt::local_store record(logic::help::save_data::DATA_NAME);
        record.set("e", sealed);
        helps.reset();
        record.flush();
        rt::local_store::wait_for_writes();
        in_state.ResumeTiming();
        if (!logic::help::save_data::getInstance().load()) {
            in_state.SkipWithError("the store did not load");
            return;
        }
    }
    in_state.counters["types_held"] = static_cast<double>(helps.data().size());
}
BENCHMARK(help_store_of_100000_entries_loaded)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
