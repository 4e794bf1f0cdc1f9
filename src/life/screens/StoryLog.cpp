/*
 * Loads story boxes asynchronously into a scroll view and keeps them in a list. All the adding
 * methods go through one template, which counts the box as loading, then lists, fills and fades it
 * in and asks for a scroll. The scroll itself starts from the view's own change event. Trim and
 * Clear release boxes and drop them from the list.
 */
#include "life/screens/StoryLog.h"

#include <algorithm>

#include "life/screens/TextBoxItem.h"
#include "platform/AudioManager.h"

namespace qingya {
namespace {

constexpr float kScrollSeconds = 0.25f;
constexpr float kFadeInSeconds = 0.2f;
constexpr std::size_t kBoxesBeforeTrim = 40;
constexpr int kBoxesAfterTrim = 20;

}  // namespace

QINGYA_COMPONENT(StoryLog);

void StoryLog::Load(LayoutReader& in) {
  scroll = GetNode().GetComponent<ScrollView>();
  if (!scroll) in.Fail("a StoryLog needs a ScrollView");
}

void StoryLog::OnCreate() { scroll->onValueChanged.Add(Bind(this, &StoryLog::ScrollChanged)); }

// The arguments are taken and captured by value, because the box is filled after the caller has
// returned.
template <class Box, class... Args>
void StoryLog::Add(const std::string& key, Args... args) {
  ++boxesLoading;
  Loader().InstantiateObjectAsync<Box>(key, scroll->Content(), [this, args...](Box& box) {
    --boxesLoading;
    // Listed before Init, which may broadcast a pause: a listener that asks IsChoiceWaiting then
    // already reaches this box.
    textBoxItemList.emplace_back(box);
    box.Init(args...);
    box.GetNode().SetAlpha(0);
    Tweens::Fade(box, 1, kFadeInSeconds);
    // Only a request: ScrollChanged acts on it when the view next reports a position above the
    // bottom.
    isScrollBottom = true;
    AudioManager::Play("plot");
  });
}

void StoryLog::AddRow(const TextBoxInfo& info) { Add<TextBoxItem>("TextBoxItem", info); }

void StoryLog::AddNpcBox(const TextBoxInfo& info) { Add<TextBoxADItem>("TextBoxADItem", info); }

void StoryLog::AddText(const std::string& des, const std::string& option, Action clickAction,
                       DramaType type) {
  Add<TextBoxItem>("TextBoxItem", des, option, std::move(clickAction), type);
}

void StoryLog::AddPicture(const std::string& icon, Vec2 size, DramaType type) {
  Add<TextBoxItem>("TextBoxItem", icon, size, type);
}

bool StoryLog::IsChoiceWaiting() const {
  return std::ranges::any_of(textBoxItemList, [](const Ref<TextBoxBace>& box) { return box->IsWaiting(); });
}

void StoryLog::ScrollChanged(Vec2 position) {
  // Vertical position 0 is the bottom. A request made there stays open until the view moves off
  // it, and a running scroll is not restarted.
  if (!isScrollBottom || scrollTween.IsActive() || position.y <= 0) return;
  // Momentum left from a drag would work against the tween.
  scroll->StopMovement();
  // The scroll ends at the bottom as it is by then, so it also serves the boxes that arrive meanwhile.
  scrollTween =
      Tweens::ScrollVertically(*scroll, 0, kScrollSeconds).OnComplete([this] { isScrollBottom = false; });
}

void StoryLog::Trim() {
  // Cutting well below the limit keeps this from running for each new box: 39 boxes stay as they
  // are, while 45 lose the oldest 25 and keep 20.
  if (textBoxItemList.size() < kBoxesBeforeTrim) return;
  const auto firstKept = textBoxItemList.end() - kBoxesAfterTrim;
  std::for_each(textBoxItemList.begin(), firstKept,
                [this](const Ref<TextBoxBace>& box) { Loader().Release(box->GetNode()); });
  textBoxItemList.erase(textBoxItemList.begin(), firstKept);
}

void StoryLog::Clear() {
  // The predicate also releases the node, which works because it is applied exactly once to each
  // box.
  std::erase_if(textBoxItemList, [this](const Ref<TextBoxBace>& box) {
    if (!box->GetNode().GetComponent<TextBoxItem>()) return false;
    Loader().Release(box->GetNode());
    return true;
  });
}

}  // namespace qingya
