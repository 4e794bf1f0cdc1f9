/*
 * Loads panels on demand, keeps them by class name and decides which may be on screen. `Open`
 * presents a known panel at once; otherwise the request waits until `FinishLoad` has registered
 * the new instance and presents it. `Present` places the panel in its layer and shows it, or
 * queues it as a popup. Hiding a popup comes back through `HidePanel`, which frees its place,
 * tries the next in the queue and then the idle action. All of this works on one `Screen`, which
 * has to be given its root by `Init` first.
 */
#include "framework/UIManager.h"

#include <map>

#include "engine/render/SpriteRasteriser.h"
#include "engine/ui/Input.h"
#include "framework/UIHooks.h"
#include "framework/UIRoot.h"

namespace qingya {
namespace {

struct Request {
  Callback<UIBase&> endAction;
  Queue queue;
};

// The state behind the static functions of `UIManager`. A waiting popup is in `popUpQueue`; once
// its turn comes it moves to `currentPopUpUI`, while popups shown without queueing are listed in
// `currentShowPopUpUIList`. A panel can be referred to from several of these members, so `Remove`
// has to clear it from each.
struct Screen : CSingleton<Screen> {
  bool IsLoading() const { return !loading.empty(); }
  bool IsFreeOfPopups() const { return currentShowPopUpUIList.empty() && !currentPopUpUI; }
  bool IsListedOrQueued(UIBase& panel) const {
    return std::ranges::count(currentShowPopUpUIList, Ref(panel)) +
               std::ranges::count(popUpQueue, Ref(panel)) >
           0;
  }

  void SyncLoadingState();
  void FinishLoad(const std::string& key, Node* instance);
  void Present(UIBase& panel, const Request& request);
  void AddQueuePopPanel(UIBase& panel);
  void ShowNextPopPanel();
  void RunIdleAction();
  void Unlist(UIBase& panel);
  void Remove(const std::string& key);

  Ref<UIRoot> root;
  std::map<std::string, Ref<UIBase>> allUIs;
  /// The requests that wait for each layout that is being loaded.
  std::map<std::string, std::vector<Request>> loading;
  std::vector<Ref<UIBase>> popUpQueue;
  std::vector<Ref<UIBase>> currentShowPopUpUIList;
  Ref<UIBase> currentPopUpUI;
  Ref<UIBase> currentNormalUI;
  Ref<UIBase> loadTips;
  Action nullPopupAction;
  LoaderBase loader;
};

// Nothing takes taps during a load, or the control that asked for a panel could be tapped again before the
// panel covers it.
void Screen::SyncLoadingState() {
  root->GetNode().inputMode = IsLoading() ? InputMode::Inert : InputMode::Normal;
  // Acts only when the indicator is out of step: hidden during a load, or shown after the last
  // one. A second load that starts meanwhile does not show it again.
  if (!loadTips || loadTips->isHide != IsLoading()) return;
  IsLoading() ? loadTips->Show() : loadTips->Hide();
}

void Screen::FinishLoad(const std::string& key, Node* instance) {
  // Taken out before any callback runs, so this key no longer counts as loading, and a callback
  // that opens it again finds the registered panel.
  const std::vector<Request> requests = std::move(loading.extract(key).mapped());
  SyncLoadingState();
  UIBase* panel = instance ? instance->GetComponent<UIBase>() : nullptr;
  // The typed callbacks cast the panel statically, so its class must be exactly the one asked for.
  if (panel && ComponentRegistry::NameOf(typeid(*panel)) == key) {
    allUIs[key] = panel;
    for (const Request& request : requests) {
      // The callback of an earlier request may have destroyed the panel.
      if (!instance->IsDestroyed()) Present(*panel, request);
    }
  } else {
    Log::Error("the panel {} cannot be opened", key);
    if (instance) loader.Release(*instance);
    // Whatever asked for the panel waits for nothing now; the player hears which file is at fault.
    UIHooks::Instance().tellBrokenPanel(key, Assets::Instance().ShownPath(AssetKind::Layout, key));
  }
  RunIdleAction();
}

void Screen::Present(UIBase& panel, const Request& request) {
  UIManager::AnchorUIObject(panel, panel.type);
  if (panel.type == UIType::PopUp && request.queue == Queue::Yes) {
    AddQueuePopPanel(panel);
    ShowNextPopPanel();
  } else {
    if (panel.type == UIType::Normal) {
      // The new panel becomes current before the old one hides; opening the current panel again
      // hides nothing.
      const Ref<UIBase> previous = std::exchange(currentNormalUI, panel);
      if (previous && previous != currentNormalUI && !previous->isHide) previous->Hide();
    }
    if (panel.type == UIType::PopUp && !panel.isOverlay && !IsListedOrQueued(panel)) {
      currentShowPopUpUIList.emplace_back(panel);
    }
    panel.Show();
    panel.Refresh();
    SpriteRasteriser::Instance().Hold(panel.GetNode());
  }
  request.endAction(panel);
}

void Screen::AddQueuePopPanel(UIBase& panel) {
  // Asking again for a popup that is queued, listed or current adds no second entry.
  if (IsListedOrQueued(panel) || currentPopUpUI.Get() == &panel) return;
  Log::Info("添加进弹窗");
  panel.SetActive(false);
  popUpQueue.emplace_back(panel);
}

void Screen::ShowNextPopPanel() {
  if (popUpQueue.empty() || !IsFreeOfPopups()) return;
  Log::Info("展示下个弹窗");
  // A reference of its own, because `Show` or `Refresh` may hide this panel and so change
  // `currentPopUpUI`. Taking the panel off the queue before showing it lets such a nested call go
  // on to the following popup.
  const Ref<UIBase> next = currentPopUpUI = popUpQueue.front();
  popUpQueue.erase(popUpQueue.begin());
  next->Show();
  next->Refresh();
  SpriteRasteriser::Instance().Hold(next->GetNode());
}

void Screen::RunIdleAction() {
  if (!IsLoading() && currentShowPopUpUIList.empty()) Take(nullPopupAction)();
}

void Screen::Unlist(UIBase& panel) {
  std::erase(currentShowPopUpUIList, Ref(panel));
  if (currentPopUpUI.Get() == &panel) currentPopUpUI = nullptr;
}

// The key must be registered: extracting a missing one leaves no value to read. The local
// reference keeps the panel reachable after its map entry is gone.
void Screen::Remove(const std::string& key) {
  const Ref<UIBase> panel = allUIs.extract(key).mapped();
  Unlist(*panel);
  std::erase(popUpQueue, panel);
  if (currentNormalUI == panel) currentNormalUI = nullptr;
  loader.Release(panel->GetNode());
}

}  // namespace

void UIManager::Init(UIRoot& root, const std::vector<UIBase*>& placed) {
  Screen& screen = Screen::Instance();
  screen.root = root;
  for (UIBase* panel : placed) {
    screen.allUIs[ComponentRegistry::NameOf(typeid(*panel))] = panel;
    panel->SetActive(false);
  }
}

void UIManager::Clear() {
  Screen::Instance().loader.Clear();
  Screen::Instance() = {};
}

void UIManager::Open(const std::string& key, Callback<UIBase&> endAction, Queue queue) {
  Screen& screen = Screen::Instance();
  if (key.empty()) return Log::Error("ui路径为空");
  if (UIBase* panel = Find(key)) return screen.Present(*panel, {std::move(endAction), queue});

  // Only the first request for a key starts a load. Two calls in a row leave two requests here,
  // and a single `FinishLoad` serves both in order.
  std::vector<Request>& requests = screen.loading[key];
  requests.push_back({std::move(endAction), queue});
  if (requests.size() > 1) return;
  // Comes after the request is stored, since a non-empty map is what counts as loading.
  screen.SyncLoadingState();
  screen.loader.InstantiatePreparedAsync(
      key, screen.root, [key](Node* instance) { Screen::Instance().FinishLoad(key, instance); });
}

void UIManager::PrepareAhead(const std::string& key, const Object& owner) {
  if (const Ref<UIRoot>& root = Screen::Instance().root)
    LoaderBase::PrepareAhead(key, root->GetNode(), owner);
}

UIBase* UIManager::Find(const std::string& key) {
  const auto& panels = Screen::Instance().allUIs;
  const auto found = panels.find(key);
  return found == panels.end() ? nullptr : found->second.Get();
}

std::vector<UIBase*> UIManager::Panels() {
  std::vector<UIBase*> panels;
  for (const auto& [key, panel] : Screen::Instance().allUIs) {
    if (panel) panels.push_back(panel.Get());
  }
  return panels;
}

void UIManager::Destroy(const std::string& key) {
  UIBase* panel = Find(key);
  if (!panel) return;
  Screen::Instance().Remove(key);
  // `Remove` has already freed the popup's place; this call starts the next one in the queue,
  // which would otherwise go on waiting.
  if (!panel->isHide) HidePanel(*panel);
}

void UIManager::DestroyNormalAndPop(const UIBase* except) {
  Screen& screen = Screen::Instance();
  for (const UIType type : {UIType::PopUp, UIType::Normal}) {
    // Iterates over a copy, because `Remove` erases from the map.
    for (const auto& [key, panel] : std::map(screen.allUIs)) {
      if (panel && panel->type == type && panel.Get() != except && panel != screen.loadTips)
        screen.Remove(key);
    }
  }
}

void UIManager::HidePanel(UIBase& panel) {
  if (panel.type != UIType::PopUp || panel.isOverlay) return;
  Screen& screen = Screen::Instance();
  // The place must be free first, or `ShowNextPopPanel` would return without showing anything.
  screen.Unlist(panel);
  screen.ShowNextPopPanel();
  screen.RunIdleAction();
}

void UIManager::ShowMessage(const std::string& mes) { UIHooks::Instance().showToast(mes); }

void UIManager::AddNullPopAction(Action action) {
  Screen& screen = Screen::Instance();
  if (!screen.IsLoading() && screen.IsFreeOfPopups()) return action();
  screen.nullPopupAction = std::move(action);
}

void UIManager::SetLoadTips(UIBase& ui) {
  Screen& screen = Screen::Instance();
  screen.loadTips = ui;
  ui.GetNode().SetParent(*screen.root->loadRoot);
}

bool UIManager::IsLoading() { return Screen::Instance().IsLoading(); }

void UIManager::AnchorUIObject(NodeArg node, UIType type) {
  const UIRoot& root = *Screen::Instance().root;
  switch (type) {
    case UIType::Normal: node->SetParent(*root.normalRoot); break;
    case UIType::Fixed: node->SetParent(*root.fixedRoot); break;
    case UIType::PopUp: node->SetParent(*root.popupRoot); break;
    // Changes no parent, unlike the other types: the node only moves in front of its siblings.
    case UIType::Load: node->SetAsLastSibling(); break;
    case UIType::None: node->SetParent(root.GetNode()); break;
  }
  node->SetLocalPosition({});
}

Vec2 UIManager::WorldToUI(Vec2 worldPosition) {
  return Screen::Instance().root->GetNode().WorldToLocal(worldPosition);
}

void UIManager::RaycastThrough(const PointerEvent& event, PointerKind kind) {
  // Several nodes can lead to one control, so hits are compared by handler; otherwise the event
  // could return to the pressed control through another of its nodes.
  const Node* const own = Input::HandlerOf(event.pressed.Get(), kind);
  for (Node* hit : Input::Raycast(event.position)) {
    Node* handler = Input::HandlerOf(hit, kind);
    if (hit != event.pressed.Get() && handler != own) return Input::Send(handler, kind, event);
  }
}

}  // namespace qingya
