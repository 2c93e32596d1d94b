#pragma once
// Base of everything that lives in the world. A Ref<T> held elsewhere turns
// empty once its object is gone, which is how code asks "does it still exist".
#include <memory>

namespace platform {

class Object {
public:
    Object() : alive_(std::make_shared<bool>(true)) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    std::weak_ptr<bool> AliveToken() const { return alive_; }

private:
    std::shared_ptr<bool> alive_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : object_(object), alive_(object ? object->AliveToken() : std::weak_ptr<bool>{}) {}

    T* Get() const { return alive_.expired() ? nullptr : object_; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* object_ = nullptr;
    std::weak_ptr<bool> alive_;
};

}  // namespace platform
