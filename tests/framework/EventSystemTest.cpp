/*
 * Checks how events reach their handlers: in the order of registration, with a handler recognised
 * by what it is bound to, so that an equal binding made later can move or cancel it.
 */
#include "framework/EventSystem.h"

#include "support/EngineTest.h"

namespace qingya {
namespace {

constexpr int kEvent = Const::Event_PauseDrama;

class EventBus : public EngineTest {
 public:
  // Public, because the tests are derived classes and could not form a pointer to a protected
  // member through the name EventBus.
  void HearA() { heard += 'A'; }
  void HearB() { heard += 'B'; }

  std::string heard;
};

TEST_F(EventBus, RegisteringAgainMovesTheHandlerToTheEnd) {
  EventSystem::Register(kEvent, Bind(this, &EventBus::HearA));
  EventSystem::Register(kEvent, Bind(this, &EventBus::HearB));
  EventSystem::Register(kEvent, Bind(this, &EventBus::HearA));
  EventSystem::Broadcast(kEvent);
  EventSystem::Broadcast(Const::Event_ContinueDrama);
  EXPECT_EQ(heard, "BA");
}

TEST_F(EventBus, CancellingDuringABroadcastChangesOnlyLaterOnes) {
  EventSystem::Register(kEvent, [this](EventMessage message) {
    heard += std::to_string(*message);
    EventSystem::Cancel(kEvent, Bind(this, &EventBus::HearB));
  });
  EventSystem::Register(kEvent, Bind(this, &EventBus::HearB));
  // B still hears the 1, as a broadcast under way keeps its handlers, but misses the 2.
  EventSystem::Broadcast(kEvent, 1);
  EventSystem::Broadcast(kEvent, 2);
  EXPECT_EQ(heard, "1B2");
}

TEST_F(EventBus, APlainFunctionCanBeCancelled) {
  // One pointer serves both calls; two lambdas, even if written alike, would be two different
  // functions.
  void (*const handler)() = [] { ADD_FAILURE() << "heard"; };
  EventSystem::Register(kEvent, handler);
  EventSystem::Cancel(kEvent, handler);
  EventSystem::Broadcast(kEvent);
}

TEST_F(EventBus, ANullHandlerIsReported) {
  EventSystem::Register(kEvent, nullptr);
  EXPECT_TRUE(TakeError("Event callback 110 is null."));
}

}  // namespace
}  // namespace qingya
