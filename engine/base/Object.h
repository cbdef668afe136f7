// SPDX-License-Identifier: MIT
#pragma once
// Intrusive reference counting with deferred release.
//
// Every engine object starts with one reference owned by whoever created it. `autorelease()` hands
// that reference to the frame's release pool, which drops it after the current frame's dispatch is
// over; so a node removed inside a callback, an event or an action stays alive until then.
// Containers (a parent's child list, an action's target, a pool) hold `Ref<T>`.

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace eng {

class Object {
  public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// Objects come from the shared BlockPool, so the many made and dropped every frame cost no
    /// heap allocation once a frame like it has been played (in sanitised builds, from the heap,
    /// where every use after free is caught).
    static void* operator new(std::size_t bytes);
    static void operator delete(void* block, std::size_t bytes);

    void retain() { ++refs_; }
    /// Drops one reference; deletes the object when it was the last.
    void release();
    /// Drops the creator's reference at the end of the frame instead of now.
    Object* autorelease();
    std::uint32_t referenceCount() const { return refs_; }

  private:
    std::uint32_t refs_ = 1;
};

/// Holds a reference for as long as it lives.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(T* p) : p_(p) {
        if (p_) p_->retain();
    }  // NOLINT: implicit by design
    Ref(const Ref& o) : Ref(o.p_) {}
    Ref(Ref&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    template <class U>
    Ref(const Ref<U>& o) : Ref(o.get()) {}  // NOLINT
    ~Ref() {
        if (p_) p_->release();
    }

    Ref& operator=(Ref o) noexcept {
        std::swap(p_, o.p_);
        return *this;
    }

    /// Takes over a reference the caller already owns (no retain).
    static Ref adopt(T* p) {
        Ref r;
        r.p_ = p;
        return r;
    }

    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    bool operator==(const Ref& o) const { return p_ == o.p_; }
    bool operator==(const T* o) const { return p_ == o; }
    void reset() { Ref().swap(*this); }
    void swap(Ref& o) noexcept { std::swap(p_, o.p_); }

  private:
    T* p_ = nullptr;
};

/// Creates a T with its creator reference handed to a Ref.
template <class T, class... Args>
Ref<T> make(Args&&... args) {
    return Ref<T>::adopt(new T(std::forward<Args>(args)...));
}

/// Creates a T whose creator reference goes to the frame's release pool: the `create()` style, for
/// objects that something (a parent, a runAction) will take hold of before the frame ends.
template <class T, class... Args>
T* autoreleased(Args&&... args) {
    T* p = new T(std::forward<Args>(args)...);
    p->autorelease();
    return p;
}

/// The `create()` style for an object whose `init` can fail: a new T, autoreleased once `init` (a
/// member pointer, so that it may stay private) succeeded; nullptr, the object freed, when not.
template <class T, class... Args>
T* createInitialised(bool (T::*init)(), Args&&... args) {
    T* p = new T(std::forward<Args>(args)...);
    if (!(p->*init)()) {
        p->release();
        return nullptr;
    }
    p->autorelease();
    return p;
}

/// The objects whose creator reference is dropped at the end of the frame.
class ReleasePool {
  public:
    static ReleasePool& current();
    void add(Object* o) { objects_.push_back(o); }
    /// Releases everything added so far (also what is added while draining).
    void drain();
    std::size_t size() const { return objects_.size(); }

  private:
    std::vector<Object*> objects_;
    /// The batch being released; kept, with its room, for the next drain.
    std::vector<Object*> draining_;
};

}  // namespace eng
