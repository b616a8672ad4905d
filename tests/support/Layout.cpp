#include "tests/support/Layout.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/Node.h"
#include "engine/toolkit/Graphic.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

void ExpectCaptionsEndBeforeWhatFollows(const Ref<Node>& panel, const std::set<std::string>& captions,
                                        std::string_view where) {
  int checked = 0;
  for (const auto& label : panel->GetComponentsInChildren<sp2dUILabel>()) {
    if (!captions.contains(label->GetText())) continue;
    const Bounds caption = label->WorldBounds();
    for (const auto& graphic : panel->GetComponentsInChildren<Graphic>()) {
      const Bounds other = graphic->WorldBounds();
      if (Ref<Graphic>(label) == graphic || std::abs(other.center.y - caption.center.y) >= caption.Extents().y ||
          other.center.x <= caption.center.x) {
        continue;
      }
      ++checked;
      EXPECT_GE(other.Min().x - caption.Max().x, 2.0f) << label->GetText() << " in " << where;
    }
  }
  EXPECT_GT(checked, 0) << where;
}

}  // namespace kelm
