// One guide step: its row, with the trigger, front and target lists read out of it, and the step that follows.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/List.h"
#include "base/Ptr.h"
#include "base/Ref.h"
#include "config/Row.h"

namespace kelm {

struct GuideBitemConfig;

class GuideData : public Object {
 public:
  explicit GuideData(Row<GuideBitemConfig> row);

  // Appends the numbers of text, cut at separator; empty pieces are skipped, and so is a piece that is no number.
  static void toInt(const std::string& text, List<int>& into, char separator);

  // The instance rule and the front condition hold.
  bool mustTrigger();
  bool nextCanTrigger();
  bool _canTrigger(int argument);
  bool _canTrigger(const List<int>& arguments);
  // The path of the target, chosen by profession or by the trigger argument that matched.
  std::optional<std::string> getStandArgs() const;
  std::optional<std::string> getStandArgs(int index) const;

  Row<GuideBitemConfig> config;
  // Held by the guide's data, which owns every step: chains may loop.
  Ref<GuideData> nextStep;
  List<int> _triggerArgs;
  bool _triggerAll = false;
  std::vector<std::string> _standArgs;
  int triggerIndex = 0;
  List<int> _frontArgs;
  bool _frontAll = false;

 private:
  bool FrontPasses(int argument) const;
};

}  // namespace kelm
