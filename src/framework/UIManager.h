#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/UIBase.h"

namespace qingya {

class UIRoot;

/// Whether a popup waits until no other is on screen.
enum class Queue { No, Yes };

/// Opens panels by class and keeps them for the next time. One `Normal` panel is current; popups lie above
/// it.
class UIManager {
 public:
  /// Shows the panel and then passes it to `endAction`: at once when it exists, otherwise after it has
  /// loaded.
  template <class T>
  static void ShowAsyn(Callback<T&> endAction = {}) {
    Open(KeyOf<T>(), Downcast(std::move(endAction)), Queue::No);
  }
  /// A queued popup is passed to `endAction` while it may still be waiting, inactive.
  template <class T>
  static void ShowAsynPopUp(Callback<T&> endAction = {}, Queue queue = Queue::No) {
    Open(KeyOf<T>(), Downcast(std::move(endAction)), queue);
  }

  /// Has the sprites of the panel made ahead, and kept for as long as `owner` lives, so that a panel asked
  /// for a little later shows without waiting for them.
  template <class T>
  static void PrepareAhead(const Object& owner) {
    PrepareAhead(KeyOf<T>(), owner);
  }
  /// The same, with the sprites kept for as long as the returned ticket is held.
  template <class T>
  [[nodiscard]] static std::shared_ptr<const Object> PrepareAhead() {
    auto ticket = std::make_shared<const Object>();
    PrepareAhead<T>(*ticket);
    return ticket;
  }

  /// The panel, shown or hidden; null when it has not been loaded.
  template <class T>
  static T* GetBase() {
    return static_cast<T*>(Find(KeyOf<T>()));
  }
  template <class T>
  static bool IsShown() {
    const T* panel = GetBase<T>();
    return panel && !panel->isHide && panel->GetNode().IsActive();
  }
  template <class T>
  static void HideUI() {
    if (T* panel = GetBase<T>()) panel->Hide();
  }
  template <class T>
  static void Destroy() {
    Destroy(KeyOf<T>());
  }
  /// Panels that are still loading are not affected.
  static void DestroyNormalAndPop(const UIBase* except = nullptr);

  /// A toast.
  static void ShowMessage(const std::string& mes);

  /// Runs `action` as soon as no popup is on screen, in place of any action that still waits.
  static void AddNullPopAction(Action action);
  /// Makes `ui` the indicator that shows while a panel loads.
  static void SetLoadTips(UIBase& ui);
  static bool IsLoading();
  /// Every registered panel, by class name.
  static std::vector<UIBase*> Panels();

  /// Makes a node the frontmost child of a layer, at its centre.
  static void AnchorUIObject(NodeArg node, UIType type);
  /// A canvas point as a position under any of the layers.
  static Vec2 WorldToUI(Vec2 worldPosition);
  /// Hands a pointer event to the first other control beneath the one that was pressed.
  static void RaycastThrough(const PointerEvent& event, PointerKind kind);

 private:
  friend UIBase;
  friend UIRoot;

  template <class T>
  static std::string KeyOf() {
    return ComponentRegistry::NameOf(typeid(T));
  }
  template <class T>
  static Callback<UIBase&> Downcast(Callback<T&> endAction) {
    return [endAction = std::move(endAction)](UIBase& panel) { endAction(static_cast<T&>(panel)); };
  }

  static void Init(UIRoot& root, const std::vector<UIBase*>& placed);
  static void Clear();
  static void Open(const std::string& key, Callback<UIBase&> endAction, Queue queue);
  static void PrepareAhead(const std::string& key, const Object& owner);
  static UIBase* Find(const std::string& key);
  static void Destroy(const std::string& key);
  static void HidePanel(UIBase& panel);
};

}  // namespace qingya
