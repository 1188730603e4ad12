#pragma once
// A set of single objects that live and die together: one of each class,
// made on its first request and destroyed, the last made first, when the
// scope is cleared or destroyed. The game keeps three of them (owners.h):
// the application's, the account's and the run's.
//
// A request made while the scope clears (a destructor asking for another
// member) is answered by a fresh object, which the same clear destroys too,
// so nothing made during a clear outlives it.
#include <cstdint>
#include <memory>
#include <vector>

namespace common_lib::owner {

class scope {
public:
    scope();
    ~scope();
    scope(const scope&) = delete;
    scope& operator=(const scope&) = delete;

    // The member of class T, made by in_make (a function returning
    // std::unique_ptr<T>) when there is none yet. The maker runs inside the
    // class's own accessor, so it may use the class's private constructor.
    template <class T, class Make>
    T& get(Make&& in_make) {
        // Most requests are answered from the class's cache: frame code asks
        // for its managers many times a frame.
        cache<T>& slot = cache_of<T>();
        if (slot.generation == generation_) return *slot.object;
        if (void* found = find(key_of<T>())) return *remember(slot, static_cast<T*>(found));
        std::unique_ptr<T> made = in_make();
        T* object = made.get();
        add(key_of<T>(), object, [](void* in_object) { delete static_cast<T*>(in_object); });
        made.release();
        return *remember(slot, object);
    }

    // True while a member of class T exists.
    template <class T>
    bool has() const {
        return nullptr != find(key_of<T>());
    }

    // Destroys every member, the last made first.
    void clear();
    bool empty() const { return members_.empty(); }
    std::size_t size() const { return members_.size(); }

private:
    template <class T>
    struct cache {
        T* object = nullptr;
        std::uint64_t generation = 0;
    };
    template <class T>
    static cache<T>& cache_of() {
        static cache<T> slot;
        return slot;
    }
    template <class T>
    static const void* key_of() {
        static const char key = 0;
        return &key;
    }
    template <class T>
    T* remember(cache<T>& in_slot, T* in_object) {
        in_slot.object = in_object;
        in_slot.generation = generation_;
        return in_object;
    }

    struct member {
        const void* key;
        void* object;
        void (*destroy)(void*);
    };

    void* find(const void* in_key) const;
    void add(const void* in_key, void* in_object, void (*in_destroy)(void*));
    // A number no scope has had before: the class caches of the members
    // made under an older one are stale.
    void renew_generation();

    std::vector<member> members_;
    std::uint64_t generation_ = 0;
};

}  // namespace common_lib::owner
