/*
 * Each message spawns a pooled item under the host; it fades in while rising to its resting
 * height, holds, fades out while rising on, and then returns itself to the pool.
 */
#include "life/screens/UIHintMessage.h"

#include "framework/ObjectPool.h"

namespace qingya {
namespace {

constexpr float kRise = 100;
constexpr float kRiseSeconds = 0.25f;
constexpr float kHoldSeconds = 0.5f;

}  // namespace

QINGYA_COMPONENT(UIHintMessage);
QINGYA_COMPONENT(MessageItem);

void UIHintMessage::Init(const std::string& mes) {
  ObjectPool::SpawnAsyn<MessageItem>("messageItem", this, [mes](MessageItem& item) { item.Init(mes); });
}

void MessageItem::Init(const std::string& mes) {
  des->SetText(mes);
  // An item used before ended its last run high and transparent, so its place and alpha are set
  // afresh.
  GetNode().SetPosition({0, -kRise});
  GetNode().SetAlpha(0);
  Tween::Sequence(GetNode())
      .Append(Tweens::MoveY(this, 0, kRiseSeconds))
      .Join(Tweens::Fade(this, 1, kRiseSeconds))
      .AppendInterval(kHoldSeconds)
      .Append(Tweens::MoveY(this, kRise, kRiseSeconds))
      .Join(Tweens::Fade(this, 0, kRiseSeconds))
      .OnComplete([this] { ObjectPool::Unspawn(this); });
}

}  // namespace qingya
