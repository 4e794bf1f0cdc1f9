#pragma once

#include <vector>

#include "framework/Panels.h"

namespace qingya {

class TargetDirectionItem;
class WordItem;
enum class DirectionType;
struct game_magic_Info;
struct game_magic_m_Info;

/// The hand-seal game that comes before some of the story's battles. In each round the player enters a row of
/// arrows and then stops a sliding glyph inside a window, all against one countdown.
class UIHandGame : public UIBase {
 public:
  /// Runs after the result has shown, just before the life screen returns.
  void SetEndAction(Action action) { endAction = std::move(action); }
  void Show() override;
  void Load(LayoutReader& in) override;

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  /// Draws the arrows of a round; null when the difficulty has none.
  static const game_magic_m_Info* GetTargetDir(int difficulty);

  void StartGame();
  void NextRound();
  void ClickBtn(DirectionType direction);
  void UpdateHand(int index);
  void RoundEnd();
  void Stop();
  void GameOver();
  void Leave();

  Ref<Image> charIcon, skillIcon, progress;
  std::vector<Ref<Node>> hand;
  Ref<ButtonExt> left, up, right, confirm;
  std::vector<Ref<TargetDirectionItem>> targetDirection;
  std::vector<Ref<WordItem>> headlineGroup;
  Ref<Node> charItem, succeed, error, timing, dicGame, skillPanel, success, fail;

  const game_magic_Info* info = nullptr;
  const game_magic_m_Info* dicInfo = nullptr;
  bool isPlaying = false;
  int rounds = 0;
  int clickCount = 0;
  int succeedCount = 0;
  float time = 0;
  Tween charAnim;
  TimerTask nextRound;
  Action endAction;
};

}  // namespace qingya
