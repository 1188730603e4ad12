#include "logic/ticket_shop/local_data.h"

#include <cmath>
#include <limits>
#include <memory>

#include "common_lib/owner/owners.h"
#include "logic/log/log.h"
#include "logic/table/read_records.h"
#include "logic/util/answer_reader.h"
#include "runtime/core/loop.h"

namespace logic::ticket_shop {

namespace {
constexpr std::size_t GROUP = 4;
constexpr std::int64_t MAX_UNSIGNED = std::numeric_limits<std::uint32_t>::max();
}  // namespace

local_data& local_data::getInstance() {
    return common_lib::owner::application().get<local_data>(
        [] { return std::unique_ptr<local_data>(new local_data(guard{})); });
}

const ticket_shop_data* local_data::get_data_using_index(std::int64_t in_index) const {
    for (const ticket_shop_data& row : data_)
        if (row.index() == in_index) return &row;
    return nullptr;
}

bool local_data::load_using_server(const std::vector<std::string>& in_answer) {
    const util::answer_reader answer(in_answer);
    const std::size_t groups = answer.group_count(1, GROUP);
    if (0 == groups) return false;
    std::vector<ticket_shop_data> read;
    for (std::size_t group = 0; group < groups; ++group) {
        const std::size_t first = 1 + group * GROUP;
        const auto index = answer.to_int_in(first, 0, MAX_UNSIGNED);
        const auto type = answer.to_int_in(first + 1, 0, MAX_UNSIGNED);
        const auto count = answer.to_int_in(first + 2, 0, MAX_UNSIGNED);
        const auto hundredths = answer.to_int_in(first + 3, 0, MAX_UNSIGNED);
        if (!index || !type || !count || !hundredths) {
            util::answer_reader::trace_refused("ticket_goods_info_req");
            return false;
        }
        read.emplace_back(static_cast<std::uint32_t>(*index), static_cast<std::uint32_t>(*type),
                          static_cast<std::uint32_t>(*count), std::floor(static_cast<double>(*hundredths) * 0.01));
    }
    data_ = std::move(read);
    return true;
}

std::int32_t local_data::get_random_pick_index() const {
    if (data_.empty()) return -1;
    return pick_index_for_roll(rt::loop::current().rng().next() * 100);
}

std::int32_t local_data::pick_index_for_roll(double in_roll) const {
    double sum = 0;
    for (const ticket_shop_data& row : data_) {
        sum += row.probability();
        if (in_roll < sum) return static_cast<std::int32_t>(row.index());
    }
    return -1;
}

std::string local_data::build_records(const rt::json_value& in_table) {
    data_.clear();
    // A prize's place is its slot on the wheel: a gap would move every later one.
    return table::read_records<ticket_shop_data>(
        in_table, table::null_row::fail,
        [](ticket_shop_data& out_row, const rt::json_value& in_row) { out_row.load(in_row); },
        [this](ticket_shop_data&& in_row, std::size_t) { data_.push_back(std::move(in_row)); });
}

}  // namespace logic::ticket_shop
