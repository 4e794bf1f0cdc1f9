// The seven guides. Each is a list of steps; its markers are in the layout of its name, and its words in the
// tutorial sheet.

#include "growth/screens/UITalent.h"
#include "life/screens/UIDiePopup.h"
#include "life/screens/UIDramaRecord.h"
#include "life/screens/UIGame.h"
#include "life/screens/UIMainPanel.h"
#include "meta/guide/GuideBace.h"
#include "meta/screens/UIGoldfinger.h"
#include "meta/screens/UISystemShop.h"

namespace qingya {
namespace {

/// Runs `action` on a screen, unless that has gone.
template <class Screen, class F, class... Args>
void OnScreen(F action, Args... args) {
  if (Screen* screen = UIManager::GetBase<Screen>()) std::invoke(action, *screen, args...);
}

/// The first death: what it paid, and the way on.
class DieGuide : public GuideBace {
  std::vector<Action> Steps() override {
    return {
        [this] { Explain({}, Hole::AtOnce, kUsualPlace); },
        [this] {
          Explain(Marker<UIDiePopup>("step2"), Hole::Shrinks, {206, 252});
        },
        [this] {
          Explain(Marker<UIDiePopup>("step3"), Hole::Shrinks, {206, 32});
        },
        [this] {
          Explain(Control<UIDiePopup>("again"), Hole::Shrinks, {206, 32});
        },
    };
  }
};

/// The same walk over the death screen, with markers and words of its own. No screen asks for it.
class TaskGuide : public DieGuide {};

/// A guide that ends by leading back to the home screen's start button.
class HomewardGuide : public GuideBace {
 protected:
  void ExplainStart(Vec2 tipPlace) {
    UIManager::ShowAsyn<UIMainPanel>(
        Bind(this, [this, tipPlace] { Explain(Control<UIMainPanel>("start"), Hole::Shrinks, tipPlace); }));
  }
};

/// Home after the first death: where soul crystals are spent.
class TalentGuide : public HomewardGuide {
  std::vector<Action> Steps() override {
    return {
        [this] { AskForTalentButton(); },
        [this] {
          Explain({}, Hole::AtOnce, {206, 252});
        },
        [this] {
          Explain(Marker<UITalent>("step3"), Hole::Shrinks, {206, 32});
        },
        [this] {
          Explain(Control<UITalent>("UITalentItem"), Hole::Shrinks, {206, 32});
        },
        [this] {
          Explain(Marker<UITalent>("step5"), Hole::Shrinks, {206, 32});
        },
        [this] {
          Explain(Marker<UITalent>("step6"), Hole::Shrinks, {206, 32});
        },
        [this] {
          ExplainStart({206, 32});
        },
    };
  }

  void AskForTalentButton() {
    const GuideTarget button = Control<UIMainPanel>("talent");
    if (!button.empty()) SetTempBtn(*UIManager::GetBase<UIMainPanel>()->talent);
    Explain(button, Hole::Shrinks, {206, 252});
  }
};

/// The first full blind box, which the guide itself opens.
class BoxGuide : public GuideBace {
  static constexpr Vec2 kTipPlace{270, -229};
  static constexpr float kOpeningSeconds = 0.7f;

  static GuideTarget Box() { return Control<UIGame>("boxFrame"); }

  std::vector<Action> Steps() override {
    return {
        [this] { Explain(Box(), Hole::Shrinks, kTipPlace, Tip::Stays); },
        [this] { Explain(Box(), Hole::AtOnce, kTipPlace, Tip::Stays); },
        [this] { Explain(Box(), Hole::AtOnce, kTipPlace); },
        [this] {
          ShowGuideView(Box(), Hole::AtOnce);
          After(kOpeningSeconds, Bind(this, &BoxGuide::NextAction));
          OnScreen<UIGame>(&UIGame::OpenBox);
        },
    };
  }
};

/// The system screen of a life.
class SystemStoreGuide : public GuideBace {
  std::vector<Action> Steps() override {
    return {
        [this] { Explain(Control<UIGoldfinger>("task"), Hole::Shrinks, kUsualPlace); },
        [this] {
          Explain(Control<UIGoldfinger>("shop"), Hole::Shrinks, {200, 458});
        },
        [this] {
          Explain(Control<UIGoldfinger>("ad"), Hole::Shrinks, {200, 63});
        },
        [this] {
          Explain(Control<UIGoldfinger>("close"), Hole::Shrinks, {200, 458});
        },
        [this] {
          UIManager::ShowAsyn<UIGame>();
          NextAction();
        },
    };
  }
};

/// The story record, tab by tab.
class DramaRecordGuide : public GuideBace {
  static constexpr Vec2 kBelowThePeople{206, -354};

  std::vector<Action> Steps() override {
    return {
        [this] {
          Explain(Marker<UIDramaRecord>("step1"), Hole::Shrinks, {200, 253}, Tip::Stays);
        },
        [this] {
          Explain(Marker<UIDramaRecord>("step1"), Hole::AtOnce, {200, 253});
        },
        [this] {
          Explain(Marker<UIDramaRecord>("step3"), Hole::Shrinks, {206, 612});
        },
        [this] { ExplainTab(UIDramaRecord::kLoversTab, Hole::Shrinks, Tip::Stays); },
        [this] { Explain(Marker<UIDramaRecord>("step4"), Hole::AtOnce, kBelowThePeople, Tip::Stays); },
        [this] { ExplainTab(UIDramaRecord::kFriendsTab, Hole::AtOnce, Tip::Closes); },
        [this] {
          Explain(Control<UIDramaRecord>("close"), Hole::AtOnce, {206, 458});
        },
        [this] {
          // The record knows whether it was opened from a life or from its end.
          OnScreen<UIDramaRecord>(&UIDramaRecord::Close);
          NextAction();
        },
    };
  }

  void ExplainTab(int tab, Hole hole, Tip tip) {
    OnScreen<UIDramaRecord>(&UIDramaRecord::SelectToggle, tab);
    Explain(Marker<UIDramaRecord>("step4"), hole, kBelowThePeople, tip);
  }
};

/// The draw shop.
class ShopGuide : public HomewardGuide {
  std::vector<Action> Steps() override {
    return {
        [this] { Explain({}, Hole::AtOnce, kUsualPlace); },
        [this] {
          Explain(Marker<UISystemShop>("step2"), Hole::Shrinks, {206, 250});
        },
        [this] {
          Explain(Marker<UISystemShop>("step3"), Hole::Shrinks, {206, -314});
        },
        [this] { Explain(Marker<UISystemShop>("step4"), Hole::Shrinks, kUsualPlace); },
        [this] {
          Explain(Marker<UISystemShop>("step5"), Hole::Shrinks, {206, 84});
        },
        [this] {
          Explain(Control<UISystemShop>("close"), Hole::Shrinks, {206, 450});
        },
        [this] {
          ExplainStart({206, 84});
        },
    };
  }
};

}  // namespace

QINGYA_COMPONENT(DieGuide);
QINGYA_COMPONENT(TalentGuide);
QINGYA_COMPONENT(BoxGuide);
QINGYA_COMPONENT(SystemStoreGuide);
QINGYA_COMPONENT(DramaRecordGuide);
QINGYA_COMPONENT(ShopGuide);
QINGYA_COMPONENT(TaskGuide);

}  // namespace qingya
