// The progress lines that float over the hero: three at most, each held two seconds and faded in a tenth of one.
#include <gmock/gmock.h>

#include "engine/scene/Node.h"
#include "engine/toolkit/text/TextMesh.h"
#include "features/tasks/windows/TaskChangeTips.h"
#include "features/tasks/windows/TaskChangeTipsUI.h"
#include "tests/support/InWorld.h"

namespace kelm {
namespace {

// The lines shown, by label, with the opacity of each; a hidden label shows nothing.
std::vector<std::pair<std::string, float>> Lines() {
  std::vector<std::pair<std::string, float>> lines;
  const auto tips = TaskChangeTipsUI::Inst().script();
  if (!tips || !tips->GetNode()->IsActiveInHierarchy()) return lines;
  for (const auto& label : tips->GetNode()->GetComponentsInChildren<TextMesh>()) {
    if (label->GetNode()->IsActiveInHierarchy() && !label->GetText().empty())
      lines.emplace_back(label->GetText(), label->Alpha());
  }
  return lines;
}

TEST_F(InWorld, TaskProgressLinesHoldTwoSecondsFadeAndAFourthTakesTheOldestPlace) {
  using testing::ElementsAre;
  using testing::Pair;
  TaskChangeTipsUI::addText("Kill Wild Boar:1/3");
  Await("the first line", [] { return !Lines().empty(); });
  for (const char* line : {"Kill Wild Boar:2/3", "Talk to Edda:1/1", "Kill Wild Boar:3/3"}) {
    TaskChangeTipsUI::addText(line);
  }
  RunFrames(1);
  EXPECT_THAT(Lines(), ElementsAre(Pair("Kill Wild Boar:3/3", 1.0f), Pair("Kill Wild Boar:2/3", 1.0f),
                                   Pair("Talk to Edda:1/1", 1.0f)))
      << "three places, the fourth line in the first one's";

  RunSeconds(1.9f);
  EXPECT_EQ(Lines().size(), 3u) << "held two seconds";
  for (const auto& [text, alpha] : Lines()) EXPECT_FLOAT_EQ(alpha, 1) << text;
  RunSeconds(0.15f);
  for (const auto& [text, alpha] : Lines()) EXPECT_LT(alpha, 1) << text << " fades";
  RunSeconds(0.15f);
  EXPECT_THAT(Lines(), testing::IsEmpty()) << "gone a tenth of a second later";
  EXPECT_FALSE(TaskChangeTipsUI::Inst().script()->GetNode()->IsActiveInHierarchy()) << "and the overlay with them";

  // A line after all have gone brings the overlay back.
  TaskChangeTipsUI::addText("Talk to Edda:1/1");
  RunFrames(2);
  EXPECT_THAT(Lines(), ElementsAre(Pair("Talk to Edda:1/1", 1.0f)));
}

}  // namespace
}  // namespace kelm
