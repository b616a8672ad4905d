/*
 * Loads the template of a head plate and fills it from its owner's properties. updateAll runs the
 * single updates once the template has loaded and again when the plate becomes visible; several of
 * them here only answer whether the plate can be filled. The look of name and bar follows a
 * TopInfoState: PK for some seconds after EnterPkState, otherwise by team and kills. The timer
 * calls back into this object, so ReSet takes the callback off, and Destroy goes through ReSet
 * first.
 */
#include "world/presentation/plates/sp2dTopInfo.h"

#include "core/time/GameTimer.h"
#include "core/time/ServerClock.h"
#include "core/utility/Nodes.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/guild/GuildActivity.h"
#include "features/instances/InstanceMgr.h"
#include "features/team/UITeamMgr.h"
#include "protocol/Activities.h"
#include "protocol/Attributes.h"
#include "ui/widgets/UIUtility.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/Actor.h"
#include "world/actors/Property.h"
#include "world/presentation/plates/PlayerTopInfo.h"
#include "world/presentation/plates/TopTimeInfo.h"

namespace kelm {
namespace {

struct StateLook {
  Color name;
  std::string_view hpSprite;
};

// In the order of TopInfoState.
constexpr std::array<StateLook, 6> kStateLooks{{
    {kWhite, "common_renwxtl"},
    {{0.6f, 0.4f, 0.2f}, "common_renwxtl_3"},
    {{1, 0.8f, 0}, "common_renwxtl_1"},
    {kRed, "common_renwxtl_4"},
    {kWhite, "common_renwxtl_2"},
    {kGreen, "common_renwxtl"},
}};

constexpr float kPkSeconds = 5;
constexpr uint32_t kKillMode = 3;
constexpr uint32_t kMurdererKills = 3;

// Kills count only in mode 3: there 2 give yellow and 3 give red, while in another mode even 5
// leave the common look.
TopInfoState StateByKills(const Property& record) {
  if (record.pkKillingValue == 0 || record.pkModeId != kKillMode) return TopInfoState::Common;
  return record.pkKillingValue < kMurdererKills ? TopInfoState::Yellow : TopInfoState::Red;
}

}  // namespace

sp2dTopInfo::sp2dTopInfo() {
  gameObject()->SetName("Plate");
  set_visible(false);
  isGlobalScale = true;
  set_scale(kSignScale);
}

void sp2dTopInfo::OnInit() { SetPath("UI/Prefab/PlayerTopInfo"); }

bool sp2dTopInfo::OnLoadComplete(const Ref<Node>& model) {
  if (!sp2dActor::OnLoadComplete(model)) return false;
  monoTop = model->GetComponent<PlayerTopInfo>();
  m_lookKept = false;
  if (!monoTop) return false;
  Utility::SetLayer(model, LayerStatic::layerActor);
  // Must come before onInitShow, which turns the name back on, and before updateAll, which needs
  // the parts in a known state.
  monoTop->hideAll();
  onInitShow();
  // The target may have been released while the template was loading; its properties are not read
  // then.
  if (target && !target->isRelease()) updateAll();
  return true;
}

void sp2dTopInfo::onInitShow() { monoTop->nameObj->SetActive(true); }

void sp2dTopInfo::OnSetVisible(bool visible) {
  const Ptr<Property> record = actor() ? actor()->GetProperty() : nullptr;
  // Before the template has loaded updateAll does nothing, and OnLoadComplete makes up for it.
  if (visible && record && record->getConfig()) updateAll();
}

void sp2dTopInfo::ReSet() {
  m_lookKept = false;
  if (monoTop) monoTop->ReSet();
  if (std::exchange(isPking, false)) GameTimer::Inst().DelCallBack({this, &sp2dTopInfo::OutPkState});
}

void sp2dTopInfo::Destroy() {
  ReSet();
  sp2dActor::Destroy();
}

Ref<Actor> sp2dTopInfo::actor() const { return owner(); }

// The cast is done only when the target changes, and a target that is no actor is remembered as
// null. The result is a plain pointer that owns nothing and is good only as long as the target
// lives.
Actor* sp2dTopInfo::owner() const {
  if (m_ownerSeen != target) {
    m_ownerSeen = target;
    m_owner = dynamic_cast<Actor*>(target);
  }
  return m_owner;
}

Ref<TopTimeInfo> sp2dTopInfo::titleTime() const { return monoTop ? monoTop->titleTime : nullptr; }

bool sp2dTopInfo::CanFill() const { return monoTop && owner(); }

// Call only when CanFill holds, since the owner is not tested here. 30 of 120 gives 0.25, and a
// maximum of 0 gives 0 instead of a division by it. Nothing caps the result at 1.
float sp2dTopInfo::Fullness(AttrKey attribute, AttrKey maximum) const {
  const Property& record = *owner()->GetProperty();
  const uint32_t whole = record.GetAttr(maximum);
  return whole == 0 ? 0 : static_cast<float>(record.GetAttr(attribute)) / whole;
}

void sp2dTopInfo::updateAll() {
  if (!CanFill()) return;
  UpdateHp();
  UpdateName();
  UpdateNPC();
  UpdateTitle();
  UpdateUnion();
  SetGuildActivityNpcHeadTime();
  ShowEfx();
}

bool sp2dTopInfo::UpdateHp() { return CanFill(); }

bool sp2dTopInfo::UpdateName() { return CanFill(); }

bool sp2dTopInfo::UpdateNPC() { return CanFill(); }

bool sp2dTopInfo::UpdateTitle() { return CanFill(); }

bool sp2dTopInfo::UpdateUnion() { return CanFill(); }

void sp2dTopInfo::ShowBeatBack(bool) {}

void sp2dTopInfo::SetMonoTop(bool shown) {
  m_lookKept = false;
  if (monoTop) monoTop->Show(shown);
}

void sp2dTopInfo::SetCampIcon() { UIUtility::SetCampIcon(monoTop->campSign, owner()->GetProperty()->campID()); }

void sp2dTopInfo::SetTopInfoState(TopInfoState state) {
  m_lookKept = false;
  if (!CanFill()) return;
  // The state's number is the index, so the table must keep the order of the enum; at() throws for
  // a state without an entry instead of reading past the end.
  const StateLook& look = kStateLooks.at(static_cast<size_t>(state));
  const Ptr<Property>& record = owner()->GetProperty();
  monoTop->SetUpdateData(record ? std::string_view(record->name) : std::string_view(), look.name, look.hpSprite);
}

void sp2dTopInfo::SetDefaultView() {
  if (isPking || !CanFill()) return;
  SetPlainView(UITeamMgr::Inst().isTeamMember(owner()->GetActorId()));
}

void sp2dTopInfo::SetPlainView(bool teamMember) {
  if (!CanFill()) return;
  if (const std::optional<TopInfoState> state = PlainState(teamMember)) SetTopInfoState(*state);
}

// No value means that the PK look stands and must be left alone. Team membership goes before
// kills, so a team member with 3 kills still has the team's look.
std::optional<TopInfoState> sp2dTopInfo::PlainState(bool teamMember) const {
  if (isPking) return std::nullopt;
  return teamMember ? TopInfoState::Team : StateByKills(*owner()->GetProperty());
}

void sp2dTopInfo::EnterPkState() {
  if (!CanFill() || InstanceMgr::Inst().IsArenaInstance() || owner()->GetProperty()->pkKillingValue != 0) return;
  isPking = true;
  SetTopInfoState(TopInfoState::PK);
  // Taking off the earlier callback makes each new call start the five seconds again, where the
  // older one would end the state too soon.
  GameTimer::Inst().DelCallBack({this, &sp2dTopInfo::OutPkState});
  GameTimer::Inst().AddCallBack({this, &sp2dTopInfo::OutPkState}, kPkSeconds);
}

void sp2dTopInfo::OutPkState() {
  // Cleared first, because SetDefaultView does nothing while the flag is set.
  isPking = false;
  if (CanFill()) SetDefaultView();
}

void sp2dTopInfo::SetGuildActivityNpcHeadTime() {
  if (!actor() || !titleTime()) return;
  const uint64_t id = actor()->GetActorId();
  const Ptr<ActNpcStateProto> state = GuildActivity::Instance().GetNpcState(id);
  if (!state) return;
  // The floor of 0 keeps a start that lies ahead of the clock from lengthening the count-down.
  // With 300 seconds left at 1000, the plate shows 200 at 1100, and from 1300 on no count-down is
  // started.
  const int64_t elapsed =
      std::max<int64_t>(int64_t{ServerClock::CurTime()} - GuildActivity::Instance().GetNpcInitTime(id), 0);
  if (elapsed >= state->left_sec()) return;
  titleTime()->ShowData(state->left_sec() - elapsed, false, false, false);
  // Has to follow ShowData, which hides this sign.
  _tools::SetActive(titleTime()->TimeSign, true);
}

void sp2dTopInfo::ShowEfx() {
  if (!CanFill()) return;
  const enumSceneSpriteType kind = target->m_enumSceneType;
  if (kind != enumSceneSpriteType::PLAYER && kind != enumSceneSpriteType::REMOTEPLAYER) return;
  monoTop->SetEfx(owner()->GetProperty()->GetAttr(PlayerAttr::P_ATI_URGENTINTELL_QUALITY));
}

}  // namespace kelm
