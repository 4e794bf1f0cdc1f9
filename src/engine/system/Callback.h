#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/system/Ref.h"

namespace qingya {

/// Whose a callback is, and which method it runs. Both are optional.
struct CallbackTag {
  std::weak_ptr<const void> owner;
  bool hasOwner = false;
  const void* object = nullptr;
  std::array<char, 16> method{};
};

/// What `Bind` returns; it converts to any `Callback` whose arguments the function takes or ignores.
template <class F>
struct Bound {
  F function;
  CallbackTag tag;
};

template <class F, class... Args>
concept HandlerOf = std::is_invocable_v<F&, Args...> || std::is_invocable_v<F&>;

/// The one callback type of the game. Calling an empty one, or one whose owner is gone, does nothing.
/// A function without parameters fits any callback.
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}
  template <HandlerOf<Args...> F>
    requires(!std::is_same_v<F, Callback>)
  Callback(F handler) {
    if constexpr (std::is_pointer_v<F>) tag.object = reinterpret_cast<const void*>(handler);
    function = Adapt(std::move(handler));
  }
  template <HandlerOf<Args...> F>
  Callback(Bound<F> bound) : function(Adapt(std::move(bound.function))), tag(std::move(bound.tag)) {}

  /// False when there is nothing to call any more.
  explicit operator bool() const { return function && !IsOrphan(); }
  bool IsOrphan() const { return tag.hasOwner && tag.owner.expired(); }

  void operator()(Args... args) const {
    if (!*this) return;
    // A handler may overwrite or free the very callback that holds it.
    const auto running = function;
    (*running)(std::forward<Args>(args)...);
  }

  /// True for copies of one callback, for one plain function, and for the same method on the same object.
  bool operator==(const Callback& other) const {
    if (function == other.function) return true;
    return tag.object && tag.object == other.tag.object && tag.method == other.tag.method &&
           IsOrphan() == other.IsOrphan();
  }

 private:
  using Function = std::function<void(Args...)>;

  template <class F>
  static std::shared_ptr<Function> Adapt(F handler) {
    if constexpr (std::is_invocable_v<F&, Args...>) {
      return std::make_shared<Function>(std::move(handler));
    } else {
      return std::make_shared<Function>([handler = std::move(handler)](Args...) mutable { handler(); });
    }
  }

  std::shared_ptr<Function> function;
  CallbackTag tag;
};

using Action = Callback<>;

/// `Bind(this, &UIGame::UpdateRole)` or `Bind(this, [this] { ... })`: a callback that is dropped once `owner`
/// is gone. An owner that is no `Object` (a plain singleton) must outlive the callback.
template <class T, class F>
auto Bind(T* owner, F handler) {
  CallbackTag tag;
  if constexpr (std::is_base_of_v<Object, T>) {
    tag.owner = owner->Lifetime();
    tag.hasOwner = true;
  }
  if constexpr (std::is_member_function_pointer_v<F>) {
    static_assert(sizeof(handler) <= sizeof(tag.method));
    tag.object = owner;
    std::memcpy(tag.method.data(), &handler, sizeof(handler));
    auto call = [owner, handler]<class... A>(A&&... args) -> std::void_t<std::invoke_result_t<F, T*, A...>> {
      (owner->*handler)(std::forward<A>(args)...);
    };
    return Bound<decltype(call)>{call, std::move(tag)};
  } else {
    return Bound<F>{std::move(handler), std::move(tag)};
  }
}

/// Empties a stored callback and returns it, so that it runs once and may store a successor: `Take(done)()`.
template <class... Args>
Callback<Args...> Take(Callback<Args...>& stored) {
  return std::exchange(stored, nullptr);
}

/// A list of listeners, called in the order in which they were added.
template <class... Args>
class Signal {
 public:
  /// Adding the same bound method twice keeps one.
  void Add(Callback<Args...> listener) {
    std::erase_if(listeners, [](const auto& each) { return !each; });
    if (listener && !Has(listener)) listeners.push_back(std::move(listener));
  }
  void Remove(const Callback<Args...>& listener) { std::erase(listeners, listener); }
  void Clear() { listeners.clear(); }
  bool IsEmpty() const { return listeners.empty(); }

  void operator()(Args... args) const {
    const auto snapshot = listeners;
    for (const auto& listener : snapshot) listener(args...);
  }

 private:
  bool Has(const Callback<Args...>& listener) const {
    for (const auto& each : listeners) {
      if (each == listener) return true;
    }
    return false;
  }

  std::vector<Callback<Args...>> listeners;
};

}  // namespace qingya
