/*
 * Asks the game server for the notices and fills notice_manager with them. The answer is one flat
 * list: element 0 is skipped, and from element 1 on every eight elements make one record.
 * get_notice sends the request, on_get_notice_ans steps through the records, and read_record turns
 * each into a notice or drops it. The refresh event is raised last, when the list is complete.
 */
#include "logic/notice/connect_manager.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>

#include "common_lib/owner/owners.h"
#include "logic/log/log.h"
#include "logic/network/PacketIDManager.h"
#include "logic/network/http_connect.h"
#include "logic/notice/notice_data.h"
#include "logic/notice/notice_enum.h"
#include "logic/notice/notice_manager.h"
#include "logic/util/answer_reader.h"
#include "logic/util/server_bounds.h"

namespace logic::notice {

namespace {

constexpr const char* TAG = "notice connect_manager";
constexpr std::size_t NOTICE_FIELDS = 8;
// Held in 64 bits so that the full unsigned 32-bit range can serve as a bound for a signed number.
constexpr std::int64_t MAX_UNSIGNED = std::numeric_limits<std::uint32_t>::max();

using network::PacketIDManager;

// The element of a record, or its value when the record was cut short
// before it.
struct record_reader {
    const util::answer_reader& answer;
    // The element at which the record starts; with first = 9, field 2 is element 11.
    std::size_t first;

    bool has(std::size_t in_field) const { return first + in_field < answer.size(); }
    std::string text(std::size_t in_field) const { return answer.text(first + in_field).value_or(""); }
    // Keeps two cases apart: a field past the end of the answer reads as 0, while one that is
    // there but is no number in range gives none, and the record is dropped.
    std::optional<std::uint32_t> whole(std::size_t in_field) const {
        if (!has(in_field)) return 0;
        const auto value = answer.to_int_in(first + in_field, 0, MAX_UNSIGNED);
        if (!value) return std::nullopt;
        return static_cast<std::uint32_t>(*value);
    }
    std::optional<double> real(std::size_t in_field) const {
        if (!has(in_field)) return 0;
        return answer.to_real_in(first + in_field, -std::numeric_limits<double>::max(),
                                 std::numeric_limits<double>::max());
    }
};

// The order is that of the elements in the answer and gives each field's offset. The eight names
// must match NOTICE_FIELDS, or every record after the first is read from the wrong place.
enum field : std::size_t { IDX, TYPE, STR, IMG_URL, SHOW_TYPE, TARGET, URL, SERVER_TIME };

std::optional<notice_data> read_record(const record_reader& in_record) {
    // A record needs at least its first two fields. One cut short after them is still taken, with
    // zeros and empty texts for the rest.
    if (!in_record.has(TYPE)) return std::nullopt;
    const auto idx = in_record.whole(IDX);
    const auto type = in_record.whole(TYPE);
    const auto show_type = in_record.whole(SHOW_TYPE);
    const auto target = in_record.whole(TARGET);
    const auto server_time = in_record.real(SERVER_TIME);
    if (!idx || !type || !show_type || !target || !server_time) {
        log::log::getInstance().print_trace(TAG, "noti_get_req: a record with a value that is no number dropped");
        return std::nullopt;
    }
    if (notice_enum::TYPE_NONE == *type) return std::nullopt;
    return notice_data(*idx, *type, in_record.text(STR), in_record.text(IMG_URL), *show_type, *target,
                       in_record.text(URL), *server_time);
}

}  // namespace

connect_manager& connect_manager::getInstance() {
    return common_lib::owner::application().get<connect_manager>([] { return std::make_unique<connect_manager>(guard{}); });
}

// False means that nothing was queued, so no refresh event follows from this call.
bool connect_manager::get_notice(bool in_is_ios) {
    const char* packet = in_is_ios ? PacketIDManager::PACKET_NOTI_IOS_GET_REQ : PacketIDManager::PACKET_NOTI_GET_REQ;
    return network::http_connect::getInstance().send(
        packet, rt::http_form(), [](const std::vector<std::string>& in_answer) { getInstance().on_get_notice_ans(in_answer); },
        true);
}

void connect_manager::on_get_notice_ans(const std::vector<std::string>& in_answer) {
    const util::answer_reader answer(in_answer);
    notice_manager& notices = notice_manager::getInstance();
    // The old list goes even when the answer holds nothing. A failed answer comes as one empty
    // element, so the loop does not run and the event is raised over an empty list.
    notices.reset();
    std::size_t records = 0;
    // With 17 elements the records start at 1 and 9. With 18 a third starts at 17, but has no type
    // and is dropped.
    for (std::size_t first = 1; first < answer.size(); first += NOTICE_FIELDS) {
        // Counts records as they are met, dropped ones included, and stops at the first one past
        // the bound.
        if (records++ == util::server_bounds::MAX_LIST_ROWS) {
            log::log::getInstance().print_trace(TAG, "noti_get_req: records past the list bound dropped");
            break;
        }
        if (const auto notice = read_record({answer, first})) notices.push(*notice);
    }
    raise(refresh_event{});
}

}  // namespace logic::notice
