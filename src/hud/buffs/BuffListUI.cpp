/*
 * Lists the buffs of one actor in a pop-up beside a given point. Open, and a Player_Buff_Update
 * for that actor, lead to ShowBuffs, which rebuilds the list, closes the window if it is empty,
 * and otherwise sizes and places it through ResetPosition. A buff is listed only if its table row
 * names an icon.
 */
#include "hud/buffs/BuffListUI.h"

#include "combat/buffs/BuffMgr.h"
#include "config/tables/Skill.h"
#include "core/GlobalSettings.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "world/actors/Actor.h"
#include "world/actors/ActorMgr.h"

namespace kelm {
namespace {

constexpr int kMostInView = 8;

bool IsListed(const Ptr<BuffInstData>& buff) {
  const auto row = ConfigMgr::GetSkillBuffCfg(buff->BuffStateBagId);
  return row && !row->stateBagIcon.empty();
}

}  // namespace

COMPONENT(BuffListUI, IWin, HANDLERS(OnUIClose));

bool BuffListUI::Init() {
  anchor = GetNode()->RequireChild("Anchor");
  container = anchor->RequireChild("YList")->GetComponent<ListItemContainer>();
  return true;
}

void BuffListUI::Register() { Listen(enumGameEvent::Player_Buff_Update, {this, &BuffListUI::OnPlayerBuffChange}); }

void BuffListUI::Open(const Ptr<IWinParam>& winParam) {
  IWin::Open(winParam);
  ShowBuffs();
}

void BuffListUI::OnPlayerBuffChange(const Any& argument) {
  const uint64_t actorID = Param<BuffListParam>()->actorId;
  // An update for an actor that can't be found is ignored; ShowBuffs would close the window
  // instead.
  if (Cast<BuffAction>(argument)->actorID == actorID && ActorMgr::Inst().FindActor(actorID)) ShowBuffs();
}

void BuffListUI::ShowBuffs() {
  const auto param = Param<BuffListParam>();
  buffData.Clear();
  if (const Ref<Actor> actor = ActorMgr::Inst().FindActor(param->actorId)) {
    buffData = actor->BUFFBagDict.Values().Where(IsListed);
  }
  if (buffData.IsEmpty()) return OnUIClose();
  // The list has to know its columns before its background can be measured.
  container->ShowItems(buffData);
  ResetPosition(*param);
  container->ShowItems(buffData);
}

void BuffListUI::ResetPosition(const BuffListParam& param) {
  // Twelve buffs give a view of 8 rows out of 12, three buffs a view of 3.
  container->SetViewLength(std::min(buffData.Count(), kMostInView), buffData.Count());
  const Ref<sp2dUIGridView> grid = container->gridView();
  container->GetNode()->SetLocalX(-grid->cellSize.x / 2);
  container->GetNode()->SetLocalY(grid->VisibleAreaLength() / 2);

  const Vec2 size = container->bkg->Dimensions();
  // Steps from the anchored point of the list to its centre: on x, a fraction of 0 adds half the
  // width, 0.5 adds nothing and 1 takes half the width off.
  const Vec2 centre = param.anchorPosition + (Vec2(0.5f) - FractionOf(param.anchor)) * size;
  // How far the centre may lie from the middle before the list leaves the screen: a width of 1280
  // and a list of 300 give 490, so x is kept between -490 and 490.
  const Vec2 room = (Vec2(GlobalSettings::GameWidth, GlobalSettings::GameHeight) - size) / 2.0f;
  anchor->SetPosition({Clamp(centre.x, -room.x, room.x), Clamp(centre.y, -room.y, room.y), GetNode()->Position().z});
}

void BuffListUI::OnUIClose() { CloseWindow(); }

}  // namespace kelm
