#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

/// Tells whether a `Tracked` thing still exists. Goes stale safely.
class Life {
public:
    bool Alive() const { return slot != 0 && generations[slot] == generation; }
    bool operator==(const Life&) const = default;

private:
    friend class Tracked;
    friend class RefRewiring;
    static const uint32_t* generations;  // by slot; a slot's number rises when its holder ends
    uint32_t slot = 0;
    uint32_t generation = 0;
};

/// Whatever a `Ref` can point at, and whatever can own a callback, a routine or a tween.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked() { EndLife(); }

    Life GetLife() const { return life; }

protected:
    /// Empties every `Ref` to this, ahead of the destructor.
    void EndLife();

private:
    Life life;
};

class RefBase {
protected:
    RefBase() = default;
    RefBase(const void* target, Life life) : target(const_cast<void*>(target)), life(life) {}
    RefBase(const RefBase& other) : target(other.target), life(other.life) {
        if (copies) NoteCopy();
    }
    RefBase& operator=(const RefBase&) = default;

    [[noreturn]] static void ThrowEmpty();

    void* target = nullptr;
    Life life;

private:
    friend class RefRewiring;
    void NoteCopy();
    static inline std::vector<RefBase*>* copies = nullptr;  // set while scene objects are copied
};

/// A pointer that reads as empty once its target is destroyed. Following an empty one throws.
/// `T` may be incomplete wherever the Ref is only held, and may be an interface that a `Tracked` class implements.
template <class T>
class Ref : private RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(U* pointer)
        : RefBase(static_cast<T*>(pointer), pointer ? LifeOf(*pointer) : Life{}) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(U& object) : Ref(&object) {}
    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return life.Alive() ? static_cast<T*>(target) : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!life.Alive()) ThrowEmpty();
        return static_cast<T*>(target);
    }

private:
    template <class U>
    static Life LifeOf(U& object) {
        if constexpr (std::is_base_of_v<Tracked, U>) {
            return object.GetLife();
        } else {
            return dynamic_cast<const Tracked&>(object).GetLife();
        }
    }
};

/// While it lives, notes every `Ref` that is copied; `Finish` then turns those that point at an original to its copy.
class RefRewiring {
public:
    RefRewiring() { RefBase::copies = &refs; }
    RefRewiring(const RefRewiring&) = delete;
    ~RefRewiring() { RefBase::copies = nullptr; }

    void Pair(const Tracked& original, const Tracked& copy) { pairs.push_back({&original, &copy}); }
    void Finish();

private:
    struct Twins {
        const Tracked* original;
        const Tracked* copy;
    };
    std::vector<RefBase*> refs;
    std::vector<Twins> pairs;
};

/// A component's run-time state, which a copy of the component does not take along.
template <class T>
struct Transient : T {
    Transient() = default;
    Transient(const Transient&) : T() {}
    using T::operator=;
};
