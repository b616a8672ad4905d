/*
 * Shows the ladder's entry on the main screen while the ladder is unlocked and stages remain. A
 * locked entry starts hidden and waits for level-ups; OnLevelUp reveals it once the system opens
 * and stops listening. While shown it follows OnLadderUpdate to renew the level in its tip. A
 * finished ladder hides it, and a later showing destroys it.
 */
#include "features/instances/ladder/UILadderEntry.h"

#include "config/tables/Duplicate.h"
#include "config/tables/Ui.h"
#include "core/utility/Texts.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/guides/Unlocks.h"
#include "features/instances/ladder/SingleChallengeMgr.h"
#include "protocol/Attributes.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

constexpr int kRowNextLevel = 33;  // of the common texts: "xxx"

SingleChallengeMgr& Ladder() { return SingleChallengeMgr::Inst(); }

}  // namespace

COMPONENT(UILadderEntry, Component, FIELDS(tip));

bool UILadderEntry::IsOpen() {
  return Utility::IsOpenSystem(ProtoBuf::FunctionUnlock_ID_TYPE::FunctionUnlock_ID_TYPE_LADDER, false);
}

void UILadderEntry::OnCreated() {
  // Missing ladder data counts as a ladder not yet climbed.
  if (Ladder().HasLadder() && Ladder().NextStage() == 0) {
    GetNode()->SetActive(false);
    return;
  }
  const bool open = IsOpen();
  GetNode()->SetActive(open);
  // A hidden entry gets its chance to appear from level-ups, so only a locked one listens.
  if (!open) GameData::playerProperty()->OnLevelUp += {this, &UILadderEntry::OnLevelUp};
}

void UILadderEntry::OnShown() {
  if (!IsOpen()) {
    GetNode()->SetActive(false);
    return;
  }
  if (Ladder().HasLadder() && Ladder().NextStage() == 0) {
    Ladder().OnLadderUpdate -= {this, &UILadderEntry::RefreshUI};
    GetNode()->Destroy();
    return;
  }
  // Paired with OnHidden, so that repeated showings leave one listener.
  Ladder().OnLadderUpdate += {this, &UILadderEntry::RefreshUI};
  RefreshUI();
}

void UILadderEntry::OnHidden() { Ladder().OnLadderUpdate -= {this, &UILadderEntry::RefreshUI}; }

void UILadderEntry::OnDestroyed() {
  // The signals belong to other objects and must not keep a handler of a destroyed entry; the
  // level listener is still set if the ladder never opened.
  Ladder().OnLadderUpdate -= {this, &UILadderEntry::RefreshUI};
  GameData::playerProperty()->OnLevelUp -= {this, &UILadderEntry::OnLevelUp};
}

void UILadderEntry::RefreshUI() {
  // NextStage is also 0 before any state has come, so HasLadder must be asked first.
  if (Ladder().HasLadder() && Ladder().NextStage() == 0) {
    GetNode()->SetActive(false);
    return;
  }
  // A layer past the stages the tables hold names no stage; the tip then says nothing of a level.
  const auto stage = Ladder().StageAt(Ladder().SingleLayer());
  const auto row = ConfigMgr::GetUiCommonCfg(kRowNextLevel);
  tip->SetText(stage && row ? Utility::getContentFromString(row->notesContent, stage->levelLimit) : std::string());
}

void UILadderEntry::OnLevelUp() {
  if (!IsOpen()) return;
  GetNode()->SetActive(true);
  GameData::playerProperty()->OnLevelUp -= {this, &UILadderEntry::OnLevelUp};
}

}  // namespace kelm
