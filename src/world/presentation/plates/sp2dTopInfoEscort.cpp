/*
 * Fills an escorted creature's plate from its monster record: a name built from a message, and a
 * health bar with the figures on it. Each refresh stops at CanFill, because the lines after it use
 * the owner and the view without another check.
 */
#include "world/presentation/plates/sp2dTopInfoEscort.h"

#include "config/lookups/Texts.h"
#include "engine/toolkit/controls/ProgressBar.h"
#include "protocol/Attributes.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/Actor.h"
#include "world/actors/GameData.h"
#include "world/actors/MonsterProperty.h"
#include "world/presentation/plates/PlayerTopInfo.h"

namespace kelm {

constexpr int kMsgEscortName = 100421;

void sp2dTopInfoEscort::OnInit() { SetPath("UI/Prefab/TopInfo/EscortTopInfo"); }

bool sp2dTopInfoEscort::UpdateName() {
  if (!CanFill()) return false;
  monoTop->ShowMarkedUpName(NameText());
  return true;
}

std::string sp2dTopInfoEscort::NameText() const {
  const Ptr<MonsterProperty> record = actor()->GetProperty<MonsterProperty>();
  // With no row to name it, the creature shows its id: id 7 gives "[00ffff]7[-]".
  if (!record->config()) return fmt::format("[00ffff]{}[-]", record->id);
  const std::string text = Utility::getMsgContentFromId(kMsgEscortName, record->escortName);
  // Having a master is enough to be friendly; the camps decide only for a creature whose masterid
  // is 0.
  const bool friendly = record->masterid != 0 || record->campID() == GameData::playerProperty()->campID();
  return friendly ? text : fmt::format("[ed2b2b]{}[-]\n", text);
}

bool sp2dTopInfoEscort::UpdateHp() {
  if (!CanFill()) return false;
  const Ptr<Property> record = actor()->GetProperty();
  monoTop->hpProgress->SetActive(true);
  // The bar takes a fraction of the maximum, while the label below shows both raw values.
  monoTop->hpProgress->SetValue(Fullness(MonsterAttr::M_HP, MonsterAttr::M_MAX_HP));
  monoTop->hpTxtObj->SetActive(true);
  monoTop->hpTxtObj->SetText(
      fmt::format("{}/{}", record->GetAttr(MonsterAttr::M_HP), record->GetAttr(MonsterAttr::M_MAX_HP)));
  return true;
}

}  // namespace kelm
