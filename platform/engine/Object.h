#pragma once

#include <memory>
#include <stdexcept>
#include <string>

namespace engine {

class Object;

// Raised when a reference to a destroyed object is used.
class GoneReferenceError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// What every engine object shares: a name and a life token that weak references watch.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    virtual const std::string& Name() const = 0;
    int InstanceId() const { return _instanceId; }
    // False from the moment the object is destroyed (its references test as gone).
    bool IsAlive() const { return *_token != nullptr; }
    const std::shared_ptr<Object*>& Token() const { return _token; }

protected:
    // Marks the object gone for every reference to it.
    void Invalidate() { *_token = nullptr; }

private:
    std::shared_ptr<Object*> _token;
    int _instanceId;
};

// A weak reference to an object or component that tests as gone once the object is destroyed.
// Using a gone reference through -> or * raises GoneReferenceError, never undefined behaviour.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _token(object ? object->Token() : nullptr), _ptr(object) {}
    Ref(T& object) : Ref(&object) {}
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : _token(other.RawToken()), _ptr(other.Unchecked()) {}

    // The object, or nullptr once gone.
    T* Get() const { return (_token && *_token) ? _ptr : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }
    bool operator==(const Ref& o) const {
        return _ptr == o._ptr && static_cast<bool>(_token) == static_cast<bool>(o._token);
    }
    void Reset() {
        _token.reset();
        _ptr = nullptr;
    }

    const std::shared_ptr<Object*>& RawToken() const { return _token; }
    T* Unchecked() const { return _ptr; }

private:
    T& Checked() const {
        T* p = Get();
        if (!p) throw GoneReferenceError("use of a reference to a destroyed or missing object");
        return *p;
    }
    std::shared_ptr<Object*> _token;
    T* _ptr = nullptr;
};

template <typename T, typename U>
Ref<T> RefCast(const Ref<U>& r) {
    return Ref<T>(dynamic_cast<T*>(r.Get()));
}

}  // namespace engine
