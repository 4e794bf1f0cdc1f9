/*
 * Drives one guide from its first step to its last. Init collects the tips and steps, and
 * NextAction then runs one step per call, whether the call comes from a tap on `next`, a tap on a
 * borrowed button or the next-step event. Each step starts under a shade that a timer lifts. Steps
 * and tips have separate counters, as a step may show no tip.
 */
#include "meta/guide/GuideBace.h"

#include "data/tables/MetaRows.h"
#include "data/tables/StaticData.h"
#include "framework/StringExtension.h"
#include "meta/guide/GuideManager.h"
#include "meta/guide/GuideUI.h"
#include "platform/AudioManager.h"

namespace qingya {
namespace {

/// Long enough for a screen that a step opens to be there, and for a hasty tap not to skip a tip.
constexpr float kShadeSeconds = 1.5f;

}  // namespace

void GuideBace::Load(LayoutReader& in) { QINGYA_FIND(in, next); }

void GuideBace::OnCreate() { next->onClick.Add(Bind(this, &GuideBace::NextAction)); }

void GuideBace::Init(GuideType type, GuideUI& panel) {
  guideType = type;
  guidePanel = panel;
  EventSystem::Register(Const::Event_NextGuideStep, Bind(this, &GuideBace::NextAction));
  tipsList = StaticData::GetInfoListWhere<tutorial_Info>(
      [name = ToString(type)](const tutorial_Info& row) { return row.Type == name; });
  actionList = Steps();
  NextAction();
}

void GuideBace::NextAction() {
  // Set by the last tip shown: with `Tip::Stays` the figure remains, and the next tip only moves
  // her.
  if (isAutoHero) guidePanel->HideHeroAndTip();
  guidePanel->CloseGuideView();
  // An event can bring the next step before the wait is over; the old timer would then lift the
  // new step's shade too early.
  CancelTimer(timerTask);
  next->SetActive(true);
  if (actionIndex >= std::ssize(actionList)) return Finish();

  GuideDataManager::SaveGuideStep(actionIndex);
  GuideDataManager::SaveGuideHintStep(hintStepNum);
  // Armed first, so that a step which ends the guide also ends the wait.
  guidePanel->OpenShade();
  timerTask = After(kShadeSeconds, Bind(this, &GuideBace::CloseShade));
  // The index moves on before the step runs, so a step that calls NextAction itself goes to the
  // following one and does not repeat.
  actionList[actionIndex++]();
}

// While `next` is hidden only a real button leads on, so the prompt to tap anywhere stays hidden
// too.
void GuideBace::CloseShade() { guidePanel->CloseShade(next->GetNode().IsActive()); }

void GuideBace::Finish() {
  guidePanel->HideHeroAndTip();
  EventSystem::Cancel(Const::Event_NextGuideStep, Bind(this, &GuideBace::NextAction));
  GuideManager::FinishGuide(guideType);
}

void GuideBace::Explain(GuideTarget target, Hole hole, Vec2 tipPlace, Tip tip) {
  ShowGuideView(std::move(target), hole,
                Bind(this, [this, tip, tipPlace] { ShowHeroAndTip(tip, tipPlace); }));
}

void GuideBace::ShowGuideView(GuideTarget target, Hole hole, const Action& done) {
  guidePanel->ShowGuideView(std::move(target), hole == Hole::Shrinks, done);
}

void GuideBace::ShowHeroAndTip(Tip tip, Vec2 pos) {
  isAutoHero = tip == Tip::Closes;
  // Running out of tips is logged and leaves the step without one, but the guide can still go on.
  if (hintStepNum >= std::ssize(tipsList)) return Log::Error("{} has run out of tips", ToString(guideType));
  const tutorial_Info& row = *tipsList[hintStepNum++];
  if (!row.Music.empty()) {
    AudioManager::StopSFX();
    AudioManager::Play(row.Music);
  }
  guidePanel->ShowHeroAndTip(StringExtension::ToUnescape(row.Des), pos);
}

void GuideBace::SetTempBtn(ButtonExt& button) {
  // Hidden only for this step: NextAction shows `next` again.
  next->SetActive(false);
  tempBtn = button;
  button.onClick.Add(Bind(this, &GuideBace::ClickBtn));
}

void GuideBace::ClickBtn() {
  // The handler is taken off at the first tap, so later taps on the screen's button no longer
  // advance the guide.
  std::exchange(tempBtn, nullptr)->onClick.Remove(Bind(this, &GuideBace::ClickBtn));
  NextAction();
}

GuideTarget GuideBace::MarkerOn(const UIBase* screen, std::string_view name) const {
  const Node* node = GetNode().Find(name);
  // A missing node and a node without a marker end the same way, in a log and an empty target.
  if (const auto* marker = node ? node->GetComponent<GuideMarker>() : nullptr)
    return marker->TargetOn(screen);
  Log::Error("{} has no marker {}", ToString(guideType), name);
  return {};
}

}  // namespace qingya
