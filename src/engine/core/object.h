#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <typeinfo>
#include <utility>

#include "engine/core/errors.h"
#include "engine/core/scope.h"

namespace engine {

class Object;
template <class T>
class Owned;

/// A place in the object table and the life of that place that is meant. The default one names nothing.
struct Handle {
    std::uint32_t Index = 0;
    std::uint32_t Generation = 0;

    inline Object* Resolve() const;
    bool operator==(const Handle&) const = default;
};

namespace detail {
struct Slot {
    Object* Occupant = nullptr;
    std::uint32_t Generation = 1;
};
extern constinit Slot* slots;
void ExpectObject();
[[noreturn]] void ThrowDeadReference(const std::type_info& pointerType);
}  // namespace detail

inline Object* Handle::Resolve() const {
    const detail::Slot& slot = detail::slots[Index];
    return slot.Generation == Generation ? slot.Occupant : nullptr;
}

/// The base of whatever runs a task or is referred to from elsewhere. It comes from `Make`, has one owner, and is
/// known to everyone else through `Ref`.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// Ends the object at the end of the frame. Its memory stays while a task or a completion pins it.
    void Destroy();
    /// True from the call of `Destroy` on.
    bool IsDoomed() const { return _doomed; }
    bool IsDestroyed() const { return !_handle.Resolve(); }
    Handle GetHandle() const { return _handle; }

    TaskScope Scope() const { return _scope; }
    void BelongTo(TaskScope scope) { _scope = scope; }

    /// Carries out the destructions asked for so far. The frame does this; nothing else should need to.
    static void FlushDestroyed();
    /// Objects whose memory is held, for leak tests.
    static std::size_t LiveCount();

protected:
    Object();
    virtual ~Object();

    /// The last call before references to the object turn false.
    virtual void OnDestroyed() {}
    /// Carries out the destruction. The scene overrides this to take a whole branch down in order.
    virtual void DestroyNow();
    /// Turns every reference false and gives up the owner's count.
    void Expire();

private:
    friend class Pin;
    void Vacate();

    Handle _handle;
    TaskScope _scope;
    std::uint32_t _pins = 1;  // the first count is the owner's
    bool _doomed = false;
};

/// Keeps an object's memory, though not its life.
class Pin {
public:
    Pin() = default;
    explicit Pin(const Object* object) : _object(const_cast<Object*>(object)) {
        if (_object) ++_object->_pins;
    }
    Pin(const Pin& other) : Pin(other._object) {}
    Pin(Pin&& other) noexcept : _object(std::exchange(other._object, nullptr)) {}
    Pin& operator=(Pin other) noexcept {
        std::swap(_object, other._object);
        return *this;
    }
    ~Pin() {
        if (_object) Release(*_object);
    }

    Object* Get() const { return _object; }

private:
    friend class Object;
    static void Release(Object& object);

    Object* _object = nullptr;
};

/// A weak reference to an object, or to an interface that an object implements. It tests false once the object is
/// destroyed, and dereferencing it then throws `DeadReference`. `T` may be incomplete where a `Ref` is only held.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* pointer) : _pointer(pointer), _handle(HandleOf(pointer)) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U& object) : Ref(&object) {}
    template <class U>
        requires(!std::same_as<U, T>) && std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : _pointer(other.Get()), _handle(other.GetHandle()) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Owned<U>& owner) : Ref(owner.Get()) {}
    /// The object would be dropped with the temporary that owns it.
    template <class U>
    Ref(Owned<U>&&) = delete;

    /// Null when empty or dead.
    T* Get() const { return _handle.Resolve() ? _pointer : nullptr; }
    explicit operator bool() const { return _handle.Resolve() != nullptr; }
    T* operator->() const {
        if (!_handle.Resolve()) [[unlikely]]
            detail::ThrowDeadReference(typeid(T*));
        return _pointer;
    }
    T& operator*() const { return *operator->(); }

    /// The same object as a `U`, or an empty reference when it is none.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(_handle.Resolve());
    }
    Handle GetHandle() const { return _handle; }

    /// References are equal when they name the same object, even after its death.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return _handle == other.GetHandle();
    }
    bool operator==(const T* pointer) const { return Get() == pointer; }

private:
    template <class U>
    static Handle HandleOf(U* pointer) {
        if constexpr (std::derived_from<std::remove_const_t<U>, Object>) {
            return pointer ? pointer->GetHandle() : Handle{};
        } else {
            return pointer ? dynamic_cast<const Object&>(*pointer).GetHandle() : Handle{};
        }
    }

    T* _pointer = nullptr;
    Handle _handle;
};

template <class T>
Ref(T*) -> Ref<T>;

/// The one owner of an object: dropping it destroys the object. `T` may be incomplete where it is only held.
template <class T>
class Owned {
public:
    Owned() = default;
    Owned(std::nullptr_t) {}
    /// Takes over an object that has no owner.
    explicit Owned(Ref<T> object) : _object(object) {}
    Owned(Owned&& other) noexcept : _object(other.Release()) {}
    template <class U>
        requires(!std::same_as<U, T>) && std::convertible_to<U*, T*>
    Owned(Owned<U>&& other) : _object(other.Release()) {}
    Owned& operator=(Owned other) noexcept {
        std::swap(_object, other._object);
        return *this;
    }
    ~Owned() { Reset(); }

    void Reset() {
        if (Object* object = Release().GetHandle().Resolve()) object->Destroy();
    }
    /// Gives the object up without destroying it.
    Ref<T> Release() { return std::exchange(_object, nullptr); }

    T* Get() const { return _object.Get(); }
    explicit operator bool() const { return static_cast<bool>(_object); }
    T* operator->() const { return _object.operator->(); }
    T& operator*() const { return *_object; }
    template <class U>
    Ref<U> As() const {
        return _object.template As<U>();
    }

private:
    Ref<T> _object;
};

template <std::derived_from<Object> T, class... Args>
[[nodiscard]] Owned<T> Make(Args&&... args) {
    detail::ExpectObject();
    T* object = new T(std::forward<Args>(args)...);
    if constexpr (requires { object->template NoteConcreteType<T>(); }) object->template NoteConcreteType<T>();
    return Owned<T>(object);
}

/// Destroys the object if there still is one.
template <class T>
void Destroy(const Ref<T>& reference) {
    if (Object* object = reference.GetHandle().Resolve()) object->Destroy();
}

}  // namespace engine

/// For look-ups only: the order of a hashed container must never decide anything in the game.
template <class T>
struct std::hash<engine::Ref<T>> {
    std::size_t operator()(const engine::Ref<T>& reference) const { return reference.GetHandle().Index; }
};
