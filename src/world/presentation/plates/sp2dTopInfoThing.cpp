/*
 * Labels the plate with the thing's name, and leaves it blank for an owner that is not a
 * NormalThings or whose type is Peeling.
 */
#include "world/presentation/plates/sp2dTopInfoThing.h"

#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/things/NormalThings.h"
#include "world/presentation/plates/PlayerTopInfo.h"

namespace kelm {

void sp2dTopInfoThing::OnInit() { SetPath("UI/Prefab/TopInfo/ThingTopInfo"); }

bool sp2dTopInfoThing::UpdateName() {
  if (!CanFill()) return false;
  const Ref<NormalThings> thing = As<NormalThings>(actor());
  const bool named = thing && thing->m_enumThingsType != CollectSkillType::Peeling;
  monoTop->nameObj->SetText(named ? thing->ThingName() : "");
  return true;
}

void sp2dTopInfoThing::ReSet() {
  sp2dTopInfo::ReSet();
  // Clears the old name, so that it does not show on the plate's next use.
  if (monoTop) monoTop->nameObj->SetText("");
}

}  // namespace kelm
