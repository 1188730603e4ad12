#pragma once
// What every store of the player's data shares. A store is the account's
// one object of its class: made on first use through getInstance, and
// destroyed when the player logs out or changes account, so nothing of one
// player shows for the next. It is not copied. It holds its record of the
// local store under the store's name, opened on first use so that the
// storage directory in force then is used. Each store names its record
// and its keys, and says itself how it saves and loads.
#include <memory>
#include <string>
#include <utility>

#include "common_lib/owner/owners.h"
#include "runtime/io/local_store.h"

namespace logic::user {

// The record under the store's name, and no copy.
class store_record {
public:
    explicit store_record(std::string in_data_name) : data_name_(std::move(in_data_name)) {}
    virtual ~store_record() = default;
    store_record(const store_record&) = delete;
    store_record& operator=(const store_record&) = delete;

    const std::string& data_name() const { return data_name_; }

protected:
    rt::local_store& record() {
        if (!record_) record_ = std::make_unique<rt::local_store>(data_name_);
        return *record_;
    }

private:
    std::string data_name_;
    std::unique_ptr<rt::local_store> record_;
};

// The account's one Self, on a Base holding its record (the plain record,
// or the enciphered shape of save_data_pattern). Self's constructor takes
// the guard, which only the store names: nothing else makes a second one.
template <class Self, class Base = store_record>
class account_store : public Base {
public:
    static Self& getInstance() {
        return common_lib::owner::account().get<Self>([] { return std::make_unique<Self>(guard{}); });
    }

protected:
    struct guard {
        explicit guard() = default;
    };

    account_store(guard, std::string in_data_name) : Base(std::move(in_data_name)) {}
};

}  // namespace logic::user
