#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace qingya {
namespace {

// 40 cards of 13 nodes each, scaled down so that none is culled.
constexpr const char* kBusyScreen = R"(<Column size="700,0" scale="0.18">
  <Column sprite="ui_card" stretch="x" padding="16" repeat="40">
    <Text name="paragraph" style="body" stretch="x"
          text="你生在青崖村。那夜崖顶的天裂了一道细缝，漏下一线光，正照在你家的腌菜坛子上。&lt;color=green>【悟性+{i}】&lt;/color>"/>
    <Row><Image sprite="ui_star" size="40,40" repeat="10"/></Row>
  </Column>
</Column>)";

// Update, layout and draw list, with one paragraph changing its length in every frame.
void BusyScreenFrame(benchmark::State& state) {
  Engine engine;
  Node& root = Scene::Instance().Root();
  Assets::Instance().Provide(AssetKind::Layout, "busy", kBusyScreen);
  Text& paragraph = *Layout::Instantiate("busy", root)->Find("paragraph")->GetComponent<Text>();
  const std::string texts[] = {paragraph.GetText(), paragraph.GetText() + paragraph.GetText()};
  DrawList list;
  for ([[maybe_unused]] auto _ : state) {
    paragraph.SetText(texts[paragraph.GetText() == texts[0]]);
    engine.Step(1.f / 60);
    list.Build(root, 1);
  }
  state.counters["vertices"] = list.mesh.vertices.size();
}
BENCHMARK(BusyScreenFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qingya
