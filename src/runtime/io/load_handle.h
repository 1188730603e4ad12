#pragma once
// The requester's hold on a load in flight. Whoever starts a load keeps the
// handle; cancelling it or letting it go stops the load, and no callback of
// that load runs afterwards. Each loader (files, HTTP) implements
// load_operation; destroying the operation is what cancels it.
#include <memory>

namespace rt {

class load_operation {
public:
    virtual ~load_operation() = default;
    // True once the completion callback has been called.
    virtual bool finished() const = 0;
};

// Move-only. An operation may be destroyed from inside its own callbacks
// (a requester dropping its handle on completion), so operations touch
// nothing of themselves after calling out.
class load_handle {
public:
    load_handle() = default;
    explicit load_handle(std::unique_ptr<load_operation> in_operation) : operation_(std::move(in_operation)) {}
    load_handle(const load_handle&) = delete;
    load_handle& operator=(const load_handle&) = delete;
    load_handle(load_handle&&) noexcept = default;
    load_handle& operator=(load_handle&&) noexcept = default;
    ~load_handle() = default;

    void cancel() { operation_.reset(); }
    // True while the load may still call back.
    bool active() const { return operation_ && !operation_->finished(); }

private:
    std::unique_ptr<load_operation> operation_;
};

}  // namespace rt
