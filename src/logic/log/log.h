#pragma once
// The debug trace every part of the game writes ("[tag]text", debug builds
// only), and the analytics points: small records raised on the game
// manager's bus as {data: record}. Nothing listens to them; they mark what
// an analytics adapter would receive. No record leaves the device.
#include <cstdint>
#include <string>

#include "runtime/events/event_dispatcher.h"
#include "runtime/events/payload.h"

namespace logic::log {

class log {
public:
    // The level the survival mode stands for in the records.
    static constexpr std::int32_t SURVIVAL_LEVEL = 9999;

    static log& getInstance();

    log(const log&) = delete;
    log& operator=(const log&) = delete;

    // The bus the records are raised on: the game manager's, which lives
    // for the whole process, handed over when it starts. Until then (and
    // after null) the records go nowhere.
    void set_bus(rt::event_dispatcher* in_bus) { bus_ = in_bus; }

    void print_trace(const std::string& in_tag, const std::string& in_text) const;

    // False when the category or the action is "".
    bool tracker(const std::string& in_category, const std::string& in_action, const std::string& in_label = "",
                 std::int32_t in_value = -1);
    // False for a level below 1.
    bool stage_clear(std::int32_t in_level);
    // False when nothing is recorded: no usage, "undefined", or no change.
    bool check_gold(const std::string& in_usage, double in_prev, double in_current, std::int32_t in_level);
    bool check_ruby(const std::string& in_usage, double in_prev, double in_current, std::int32_t in_level);
    bool custom_event(const std::string& in_type, const std::string& in_code, const std::string& in_param1,
                      const std::string& in_param2, double in_value, std::int32_t in_level);

private:
    log() = default;

    bool check_money(const char* in_money_type, const std::string& in_usage, double in_prev, double in_current,
                     std::int32_t in_level);
    void money_acquisition(const std::string& in_usage, const char* in_money_type, std::int32_t in_amount,
                           std::int32_t in_level);
    void money_consumption(const std::string& in_usage, const char* in_money_type, std::int32_t in_amount,
                           std::int32_t in_level);
    void raise(const char* in_event_name, rt::payload_record in_record);

    rt::event_dispatcher* bus_ = nullptr;
};

}  // namespace logic::log
