#pragma once

#include <string>
#include <vector>

#include "data/records/GuideData.h"
#include "framework/Panels.h"
#include "meta/guide/GuideMarker.h"

namespace qingya {

class GuideUI;
struct tutorial_Info;

/// Base of the guides: runs a list of steps over the real screens, one for each tap. A guide's tips are its
/// rows of the tutorial sheet, which its steps use up in order.
class GuideBace : public MonoBase {
 public:
  /// Runs the first step.
  void Init(GuideType type, GuideUI& panel);
  /// Runs the next step or, after the last, finishes the guide.
  void NextAction();

  void Load(LayoutReader& in) override;

 protected:
  enum class Hole { Shrinks, AtOnce };
  /// Whether 小满 leaves when the next step starts.
  enum class Tip { Closes, Stays };
  static constexpr Vec2 kUsualPlace{};

  virtual std::vector<Action> Steps() = 0;

  /// The usual step: a hole on the target and, once that is in place, the next tip.
  void Explain(GuideTarget target, Hole hole, Vec2 tipPlace, Tip tip = Tip::Closes);
  void ShowGuideView(GuideTarget target, Hole hole, const Action& done = {});
  /// Makes a tap on a real button the only way on. The button does its own work as well.
  void SetTempBtn(ButtonExt& button);

  /// The first visible node of that name on a screen.
  template <class Screen>
  static GuideTarget Control(const std::string& name) {
    GuideTarget found = GuideMarker::Find(UIManager::GetBase<Screen>(), name);
    if (!found.empty()) found.resize(1);
    return found;
  }
  /// What a marker of this guide's layout covers on a screen.
  template <class Screen>
  GuideTarget Marker(std::string_view name) const {
    return MarkerOn(UIManager::GetBase<Screen>(), name);
  }

  void OnCreate() override;

 private:
  GuideTarget MarkerOn(const UIBase* screen, std::string_view name) const;
  void ShowHeroAndTip(Tip tip, Vec2 pos);
  void ClickBtn();
  void CloseShade();
  void Finish();

  GuideType guideType{};
  Ref<GuideUI> guidePanel;
  Ref<ButtonExt> next, tempBtn;
  std::vector<Action> actionList;
  std::vector<const tutorial_Info*> tipsList;
  int actionIndex = 0;
  int hintStepNum = 0;
  bool isAutoHero = false;
  TimerTask timerTask;
};

}  // namespace qingya
