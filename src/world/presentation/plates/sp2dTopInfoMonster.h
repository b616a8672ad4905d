// A monster's plate. It shows once the monster matters: hurt, selected or wanted by a task.
#pragma once

#include "base/Color.h"
#include "world/presentation/plates/sp2dTopInfo.h"

namespace kelm {

class sp2dTopInfoMonster : public sp2dTopInfo {
 public:
  void OnInit() override;
  bool UpdateHp() override;
  bool UpdateName() override;

  bool ShouldShowName() const;
  bool ShouldShowHp() const;
  bool NormalCondition() const;
  float GetHpPercent() const;

 private:
  bool Shows(int rule) const;
  Color NameColor() const;
  void ShowTypeIcon();
};

}  // namespace kelm
