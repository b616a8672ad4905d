/*
 * Shows the actor that the player has selected and lets go of it once it is gone or too far away.
 * SelectedEvent hands an id to SetActor, which stores the selection on the player and chooses a
 * Show method by the actor's type. That method fills in the name, level and health and then calls
 * Show, which reads the id back from the player, so the selection must be stored first. TempId
 * keeps the id on display, for the buff icons and for the range check in Update.
 */
#include "hud/panels/UISelectedActorInfo.h"

#include <cmath>

#include "base/Checked.h"
#include "base/Format.h"
#include "combat/GameHelper.h"
#include "combat/autofight/FightHelper.h"
#include "combat/buffs/BuffMgr.h"
#include "combat/targets/TargetLock.h"
#include "config/tables/Monster.h"
#include "core/events/GameEvent.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/ProgressBar.h"
#include "engine/toolkit/sprites/ClippedSprite.h"
#include "features/instances/InstanceMgr.h"
#include "features/instances/pk/UIPkMgr.h"
#include "features/settings/SettingData.h"
#include "features/social/SocialMgr.h"
#include "features/social/windows/WinInteractUIParam.h"
#include "protocol/Attributes.h"
#include "resources/ResMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/WhileShown.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Colors.h"
#include "ui/widgets/utility/Icons.h"
#include "ui/widgets/utility/Lookups.h"
#include "ui/widgets/utility/NameColors.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/MonsterProperty.h"
#include "world/actors/NPCProperty.h"
#include "world/actors/Player.h"
#include "world/presentation/plates/sp2dTopInfo.h"

namespace kelm {

COMPONENT(UISelectedActorInfo, Component,
          FIELDS(Label_level, Label_name, Label_progress, Label_num, Progress_hp_front, Progress_hp_back, typeIcon,
                 BuffContainer, Buff0),
          HANDLERS(HeadClicked, OnClickBuffList));

namespace {

// Colours repeat beyond this number: section 7 gives (7 - 1) % 6 + 1 = 1, the first colour again.
constexpr int kBarColors = 6;
constexpr int kHealthInPercent = 1;
constexpr int kOneRow = std::numeric_limits<int>::max();
constexpr int kUpperCenter = 7;

// Sections count from 1. The first is an enemy's colour, and the second a friend's.
std::string BarSprite(int section) { return Format("common_guaiwxt{0}", (section - 1) % kBarColors + 1); }

// Id 0 stands for no selection and gives null without a search. An id that is no longer in the
// scene has to be handled by the caller in the same way.
Ref<Actor> Find(uint64_t id) { return id == 0 ? nullptr : ActorMgr::Inst().FindActor(id); }

// Measures to the target's edge and not to its centre: with a limit of 20 and a radius of 3, a
// target 23 away still counts. The actor must not be null.
bool IsInRange(const Ref<Actor>& actor) {
  const float distance = FightHelper::HorDistance(GameData::player()->GetPosition(), actor->GetPosition());
  return distance <= FightHelper::SelectLimit + actor->GetRadius();
}

}  // namespace

void UISelectedActorInfo::OnCreated() {
  m_buffs.Bind(BuffContainer, Buff0, kOneRow);
  SetNormal(1);
}

void UISelectedActorInfo::OnStarted() {
  Show(false);
  // Registered here and not through WhileShown, because the panel has just been hidden and must
  // still hear the selection that brings it up.
  GameEvent::Inst().AddEventListener(enumGameEvent::UISelectedActorEvent, {this, &UISelectedActorInfo::SelectedEvent});
  // The ring makes itself known once it exists.
  if (!TargetLock::Instance) {
    ResMgr::Inst().Load(ABType::Prefab, TargetLock::kTemplate, [](const std::string&, const Any&) {});
  }
}

void UISelectedActorInfo::OnShown() {
  // Show refills the icons only if the panel is already visible, so a panel that is just appearing
  // fills them here from TempId.
  m_buffs.ShowAllOf(Find(TempId));
  WhileShown::Of(this).Listen(enumGameEvent::Player_Buff_Update, {this, &UISelectedActorInfo::BuffUpdateEvent});
}

void UISelectedActorInfo::OnHidden() { m_buffs.Clear(); }

void UISelectedActorInfo::Update() {
  const Ref<Player> player = GameData::player();
  // The player's own selection comes first. If that has been set to 0 while a target is still on
  // display, TempId is checked instead, so the panel cannot stay open on an actor that has left.
  const uint64_t id = player && player->CurrentSelectedActorId != 0 ? player->CurrentSelectedActorId : TempId;
  if (id == 0) return;
  if (const Ref<Actor> target = Find(id); !target || !IsInRange(target)) SetActor(0);
}

void UISelectedActorInfo::SelectedEvent(const Any& actorId) {
  const auto id = Cast<uint64_t>(actorId);
  // An id without an actor goes on to SetActor, which clears the target. An actor that is out of
  // range is ignored, and the present target stays.
  if (const Ref<Actor> actor = Find(id); !actor || IsInRange(actor)) SetActor(id);
}

void UISelectedActorInfo::BuffUpdateEvent(const Any& change) { m_buffs.Apply(*Cast<BuffAction>(change)); }

void UISelectedActorInfo::SetActor(uint64_t actorID) {
  const Ref<Player> player = GameData::player();
  if (!player) return;
  const Ref<Actor> target = Find(actorID);
  // Stores the new selection before anything is drawn and takes the old one in the same step. An
  // id without an actor is stored as 0, so a stale id never stays on the player.
  const Ref<Actor> previous = Find(std::exchange(player->CurrentSelectedActorId, target ? actorID : 0));
  // The old target's plate is refreshed only now that the selection has moved on. Selecting the
  // same actor again skips this.
  if (previous && previous != target && previous->GetTopInfo()) previous->GetTopInfo()->updateAll();

  switch (target ? target->GetEnumActorType() : enumSceneSpriteType::None) {
    case enumSceneSpriteType::REMOTEPLAYER:
      ShowPlayer(target);
      break;
    case enumSceneSpriteType::MONSTER:
    case enumSceneSpriteType::ESCORTActor:
    case enumSceneSpriteType::SUMMON:
      ShowMonster(target);
      break;
    case enumSceneSpriteType::NPC:
      ShowCreature(target, "icon_npctx", UIUtility::GetNPCNameColor(target->GetProperty<NPCProperty>()), 1);
      break;
    // Reached without a target as well as for the types not named above.
    default:
      Show(false);
  }
}

void UISelectedActorInfo::ShowPlayer(const Ref<Actor>& target) {
  const Property& record = *target->GetProperty();
  const std::string portrait =
      UIUtility::GetHeadStringByVocation(RoleVocation(record.prof()), static_cast<int>(record.sex()), true);
  ShowIdentity(target, portrait, UIUtility::GetRemotePlayerNameColor(target));
  // A player has one bar, and its colour follows showRedName, where creatures go by their relation
  // to the player.
  SetProgressValue(1, record.GetAttr64(PlayerAttr::P_HP), record.GetAttr64(PlayerAttr::P_MAX_HP),
                   enumSceneSpriteType::REMOTEPLAYER, UIPkMgr::Inst().showRedName(target));
  Show(true);
}

void UISelectedActorInfo::ShowMonster(const Ref<Actor>& target) {
  // A summon has no row of the monster table.
  const auto record = target->GetProperty<MonsterProperty>();
  const MonsterMonsterConfig* row = record && record->config() ? &*record->config() : nullptr;
  if (row && row->isNotChoose == 1) return;
  // Without a row there is no type icon and just one bar.
  ShowCreature(target, row ? UIUtility::GetMonsterTypeIcon(row->monsterType, false) : "",
               UIUtility::GetMonsterNameColor(target), row ? row->hpSectionNum : 1);
}

void UISelectedActorInfo::ShowCreature(const Ref<Actor>& target, const std::string& icon, Color nameColor,
                                       int sections) {
  const Property& record = *target->GetProperty();
  ShowIdentity(target, icon, nameColor);
  SetProgressValue(sections, record.GetAttr64(MonsterAttr::M_HP), record.GetAttr64(MonsterAttr::M_MAX_HP),
                   target->GetEnumActorType(),
                   GameHelper::Relation(GameData::player(), target) == GameHelper::RelationType::Enemy);
  Show(true);
  // The plate may be missing, so it is checked before use.
  if (const auto& plate = target->GetTopInfo()) {
    plate->set_visible(true);
    plate->updateAll();
  }
}

void UISelectedActorInfo::ShowIdentity(const Ref<Actor>& target, const std::string& icon, Color nameColor) {
  // An empty name hides the sprite, as for a monster without a row, so that the last target's icon
  // does not linger.
  typeIcon->SetActive(!icon.empty());
  typeIcon->SetSprite(icon);
  Label_name->SetText(UIUtility::setTextColor(target->GetProperty()->name, nameColor));
  Label_level->SetText(ToText(target->GetProperty()->level()));
}

void UISelectedActorInfo::Show(bool isShow) {
  const uint64_t id = isShow ? GameData::player()->CurrentSelectedActorId : 0;
  // TempId is swapped before SetActive, because OnShown reads it to fill the icons. The refill
  // here is for a target that changes while the panel is already visible; showing the same target
  // again leaves the icons alone.
  if (std::exchange(TempId, id) != id && IsShown()) m_buffs.ShowAllOf(Find(id));
  SetActive(isShow);
  // When hiding, the id is 0 and Find gives null, so the ring loses its target together with the
  // panel.
  TargetLock::SetTarget(Find(id));
}

void UISelectedActorInfo::SetProgressValue(int maxSection, uint64_t currentHP, uint64_t maxHP, enumSceneSpriteType type,
                                           bool isEnemy) {
  // Converted to double before dividing, since whole numbers would give 0 for all but full health.
  // A maximum of 0 counts as empty.
  const double fraction = maxHP == 0 ? 0 : static_cast<double>(currentHP) / maxHP;
  const bool inPercent = SettingData::Inst().showHpType == kHealthInPercent;
  Label_progress->SetText(inPercent ? Format("{0:P}", fraction) : Format("{0}/{1}", currentHP, maxHP));

  // Multiplied first, so that health on a section's border is exactly a whole number.
  const double sectionsLeft = maxHP == 0 ? 0 : static_cast<double>(currentHP) * std::max(maxSection, 1) / maxHP;
  // Rounded up, so a section that is partly used still counts. With 3 sections and 500 of 1000
  // health, 1.5 sections are left and the label reads X2; at 0 health it reads X0.
  const int section = TruncateToInt(std::ceil(sectionsLeft));
  Label_num->SetText(Format("X{0}", section));
  // The default colour, chosen by side. The branch for several sections below replaces it with the
  // colour of the current section.
  Progress_hp_front->fill->SetSprite(BarSprite(isEnemy ? 1 : 2));

  // An NPC without a maximum has no health to show, so it gets question marks and a full bar in
  // place of the empty one that a fraction of 0 would give.
  if (type == enumSceneSpriteType::NPC && maxHP == 0) {
    Label_progress->SetText("?/?");
    SetNormal(1);
  } else if (section > 1 && (type == enumSceneSpriteType::MONSTER || type == enumSceneSpriteType::ESCORTActor)) {
    Progress_hp_back->SetActive(true);
    Progress_hp_back->fill->SetSprite(BarSprite(section - 1));
    Progress_hp_front->fill->SetSprite(BarSprite(section));
    // Only the part within the top section is drawn in front, over the next section's colour. With
    // 1.5 sections left, the front bar shows 1.5 - 1 = 0.5 in colour 2, and colour 1 lies behind
    // it. With exactly 2 left it shows 1 and is full.
    Progress_hp_front->SetValue(sectionsLeft - (section - 1));
  } else {
    SetNormal(fraction);
  }
}

// Draws a single bar. The back bar has to be switched off, as an earlier target with several
// sections may have left it on.
void UISelectedActorInfo::SetNormal(float val) {
  Progress_hp_back->SetActive(false);
  Progress_hp_front->SetValue(val);
}

void UISelectedActorInfo::HeadClicked() {
  const uint64_t id = GameData::player()->CurrentSelectedActorId;
  // The search is limited to remote players, so a click on a monster's or an NPC's portrait opens
  // nothing. Neither does a click in an arena.
  const Ref<Actor> target = ActorMgr::Inst().FindActor(id, enumSceneSpriteType::REMOTEPLAYER);
  if (!target || InstanceMgr::Inst().IsArenaInstance()) return;

  const Property& record = *target->GetProperty();
  const auto item = New<SocialItem>();
  item->actorID = id;
  item->name = record.name;
  // Team id 0 means that the player is in no team.
  item->onTeam = record.GetAttr(PlayerAttr::P_TEAM_ID) != 0;
  item->online = true;
  item->campID = record.campID();
  item->level = record.level();
  item->vocation = record.prof();
  item->sex = record.sex();
  item->guildName = record.unionName;

  const auto param = New<WinInteractUIParam>();
  param->interactType = static_cast<int>(SocialMgr::Inst().GetSocialInteractType(id));
  param->anchor = kUpperCenter;
  param->item = item;
  UIMgr::Inst().Open(WinID::SocialInteract, param);
}

void UISelectedActorInfo::OnClickBuffList() { m_buffs.OpenList(Anchor::UpperLeft); }

}  // namespace kelm
