#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>

/// Something that a Ref can point at.
class Referable {
public:
    Referable() = default;
    Referable(const Referable&) = delete;

    /// Expires when the thing is destroyed.
    std::weak_ptr<const void> Life() const { return _life; }

protected:
    ~Referable() = default;
    void EndLife() { _life.reset(); }

private:
    std::shared_ptr<const void> _life = std::make_shared<char>();
};

/// A handle to an object or a component, which reads as null once its target is gone.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <std::convertible_to<T*> Pointer>
    requires std::is_pointer_v<Pointer> Ref(Pointer target) : _target(target)
    {
        if (target)
            _life = target->Life();
    }
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::derived_from<Derived, T>) Ref(const Ref<Derived>& other)
        : Ref(other.Get())
    {
    }

    T* Get() const { return _life.expired() ? nullptr : _target; }
    operator T*() const { return Get(); }

    /// These throw for a handle that is null.
    T* operator->() const { return &**this; }
    T& operator*() const
    {
        if (_life.expired())
            throw std::logic_error(__PRETTY_FUNCTION__);
        return *_target;
    }

private:
    T* _target = nullptr;
    std::weak_ptr<const void> _life;
};
