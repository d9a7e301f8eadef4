#pragma once
// Base of everything that lives in a scene (game objects and components).
// An object's identity is its address plus a small shared "life" block that goes dead when the object
// is freed, so weak handles (Ref<T>) can test "still there?" with one load, without any lookup.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

namespace engine {

namespace detail {
struct Life {
    bool alive = true;
    bool ending = false; // its destroy step has begun (still alive until freed)
};
} // namespace detail

class Object {
public:
    Object();
    virtual ~Object();
    // A copy is a new object: it gets its own id and life block.
    Object(const Object&);
    Object& operator=(const Object&) { return *this; }

    // Unique per run, never reused.
    std::uint64_t InstanceId() const { return id_; }

    // The shared life block, made on first use (most objects never get a handle).
    const std::shared_ptr<detail::Life>& LifeBlock() const;
    // The engine, as the object's destroy step begins: subscriptions tied to it stop here.
    void MarkEnding() const {
        if (life_) life_->ending = true;
    }

    // Destroys a game object (with its children) or a component at the end of the frame.
    static void Destroy(Object* object);
    // Destroys at once. Inside a lifecycle step this falls back to the end of the frame.
    static void DestroyImmediate(Object* object);

private:
    mutable std::shared_ptr<detail::Life> life_;
    std::uint64_t id_;
};

// Weak handle to an engine object: tests false once the target has been freed (destroyed objects are
// freed at the end of the frame in which Destroy was called). Testing costs one pointer load.
template <typename T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ptr_(target) {
        if (target) life_ = static_cast<const Object*>(target)->LifeBlock();
    }
    template <typename U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : ptr_(other.ptr_), life_(other.life_) {}

    explicit operator bool() const { return life_ && life_->alive; }
    T* Get() const { return (life_ && life_->alive) ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    void Reset() {
        ptr_ = nullptr;
        life_.reset();
    }

    // Two handles are equal when they name the same live object, or are both empty/dead.
    template <typename U> bool operator==(const Ref<U>& other) const {
        return static_cast<const void*>(Get()) == static_cast<const void*>(other.Get());
    }
    bool operator==(std::nullptr_t) const { return !*this; }
    bool operator==(const T* other) const { return Get() == other; }

private:
    template <typename U> friend class Ref;
    T* ptr_ = nullptr;
    std::shared_ptr<detail::Life> life_;
};

// Casts a handle down the hierarchy (a dead handle stays dead).
template <typename To, typename From> Ref<To> RefCast(const Ref<From>& from) {
    return Ref<To>(dynamic_cast<To*>(from.Get()));
}

} // namespace engine
