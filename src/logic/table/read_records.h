#pragma once
// How every static table turns its rows into records: one walk over the
// rows in the order the file holds them, with the table's own rule for a
// null row named where the table reads (tables differ: some close up the
// gap, some keep an empty record in its place, and those whose rows stand
// for positions cannot lose one). A row that is there but cannot be read
// always breaks the table; the records read before it stay, as for every
// other fault of a table load.
#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "logic/table/row_reader.h"
#include "runtime/codec/json_codec.h"

namespace logic::table {

// What a table does with a null row.
enum class null_row {
    skip,        // left out; the rows after it close up
    keep_empty,  // a record at its initial values keeps the row's place
    fail,        // the table is broken: its rows are positions, and a gap would shift every later one
};

namespace detail {
template <class T>
struct new_record {
    static T make() { return T{}; }
};
template <class T>
struct new_record<std::unique_ptr<T>> {
    static std::unique_ptr<T> make() { return std::make_unique<T>(); }
};
}  // namespace detail

// Reads each row of a decoded table into a new T (a value, or a record
// held by unique_ptr): in_read(T&, row) fills it and answers "" or why the
// row cannot be read (a reader that answers nothing can read any row); a
// null row follows in_null_row without being read.
// Every record is handed on with its row's position by in_add(T&&,
// position). Answers "" when every row was taken, else why the table is
// broken (a top level that holds no rows, a null row under fail, or the
// first row that could not be read).
template <class T, class Read, class Add>
std::string read_records(const rt::json_value& in_table, null_row in_null_row, Read&& in_read, Add&& in_add) {
    const auto rows = row_reader::table_rows(in_table);
    if (!rows) return "the table holds no rows";
    for (std::size_t position = 0; position < rows->size(); ++position) {
        const rt::json_value& row = *(*rows)[position];
        T record = detail::new_record<T>::make();
        if (row.is_null()) {
            if (null_row::skip == in_null_row) continue;
            if (null_row::fail == in_null_row) return "row " + std::to_string(position) + " is null";
        } else if constexpr (std::is_void_v<decltype(in_read(record, row))>) {
            in_read(record, row);
        } else if (std::string broken = in_read(record, row); !broken.empty()) {
            return "row " + std::to_string(position) + ": " + broken;
        }
        in_add(std::move(record), position);
    }
    return "";
}

}  // namespace logic::table
