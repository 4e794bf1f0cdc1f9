#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>

namespace qingya {

/// Base of everything that can be gone while others still remember it: nodes, components, loaders, a battle's
/// skills. A `Ref` or a bound `Callback` notices when its object has been freed.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  std::weak_ptr<const void> Lifetime() const { return lifetime; }

 private:
  std::shared_ptr<const void> lifetime = std::make_shared<char>();
};

/// Thrown when an empty `Ref` is dereferenced. The frame loop logs it and goes on.
struct DeadReference : std::logic_error {
  DeadReference() : std::logic_error("dead reference") {}
};

/// A weak handle to an `Object`: it reads as empty once the object is gone.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : target(object) {
    if (object) lifetime = object->Lifetime();
  }
  Ref(T& object) : Ref(&object) {}
  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

  /// The object, or null when it is gone.
  T* Get() const { return lifetime.expired() ? nullptr : target; }
  explicit operator bool() const { return !lifetime.expired(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (lifetime.expired()) throw DeadReference();
    return *target;
  }

  bool operator==(const Ref& other) const { return Get() == other.Get(); }

 private:
  T* target = nullptr;
  std::weak_ptr<const void> lifetime;
};

}  // namespace qingya
