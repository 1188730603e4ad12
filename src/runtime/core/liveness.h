#pragma once
// What an object hands to the callbacks that may outlive it. The object
// keeps a liveness token as a member; each callback keeps a watch taken from
// it and asks the watch first. Once the token ends (with its object, or by
// end()), every watch says the object is gone, so no callback runs into it.
//
// A watch never keeps anything alive. The token is move-only: moving the
// object moves its life, and nothing else shares it.
#include <memory>

namespace rt {

class liveness_watch {
public:
    // A watch on nothing: always gone.
    liveness_watch() = default;
    // A watch on a shared object (a display node, say): alive while it is.
    template <class T>
    liveness_watch(const std::shared_ptr<T>& in_target) : target_(in_target) {}

    bool alive() const { return !target_.expired(); }
    explicit operator bool() const { return alive(); }

private:
    std::weak_ptr<const void> target_;
};

class liveness {
public:
    liveness() = default;
    liveness(const liveness&) = delete;
    liveness& operator=(const liveness&) = delete;
    liveness(liveness&&) noexcept = default;
    liveness& operator=(liveness&&) noexcept = default;

    liveness_watch watch() const { return liveness_watch(token_); }
    // Every watch taken so far sees the object gone; watches taken later see
    // it alive (an object that drops the callbacks of its earlier work).
    void renew() { token_ = std::make_shared<char>(); }
    // Every watch sees the object gone from now on (an owner whose own
    // teardown must not be called back into).
    void end() { token_.reset(); }

private:
    std::shared_ptr<char> token_ = std::make_shared<char>();
};

}  // namespace rt
