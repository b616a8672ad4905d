/*
 * Shows a rating change on a single pop-up that is loaded on demand. Show either restarts the
 * loaded pop-up or keeps the values and loads the template, whose callback passes them to Init.
 * Init fills the labels and starts the routine that counts up or down and then hides the node,
 * which stays loaded for the next change.
 */
#include "features/emblems/UIFightPower.h"

#include <algorithm>

#include "base/Checked.h"
#include "base/Color.h"
#include "base/Format.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "resources/ResMgr.h"
#include "ui/framework/overlays/UIprefab.h"
#include "ui/widgets/layout/UITable.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Icons.h"
#include "world/presentation/audio/AudioMgr.h"
#include "world/scene/SceneMgr.h"

namespace kelm {

COMPONENT(UIFightPower, Component, FIELDS(table, before, after, sign), OPTIONAL(waitTime, showTime));

namespace {

constexpr char kTemplate[] = "UI/Prefab/UIFightPower";
constexpr int kRiseSound = 580140311;
// Changes closer together than this show as one, from the first old value.
constexpr double kMergeSeconds = 1.0;
constexpr Color kRisingColor = Color::FromBytes(78, 255, 203, 255);
constexpr Color kFallingColor = Color::FromBytes(255, 56, 56, 255);
constexpr const char* kArrowIcon[2] = {"common_zhanljt", "common_zhanljt1"};

Ref<UIFightPower> s_inst;
bool s_loading = false;
uint32_t s_loadStart = 0;
// The newest value while the template loads.
uint32_t s_dest = 0;

void OnLoaded(const std::string&, const Any& resource) {
  // Cleared before the node is checked, so that after a failed load the next change tries again.
  s_loading = false;
  const Ref<Node> node = As<Node>(resource);
  if (!node) return;
  node->SetParent(UIprefab::get(UIprefab::fightPowerHolder));
  s_inst = node->GetComponent<UIFightPower>();
  if (s_inst) s_inst->Init(s_loadStart, s_dest);
}

}  // namespace

void UIFightPower::Show(uint32_t oldRating, uint32_t newRating) {
  // The first value after a login is no change.
  if (oldRating == 0 || oldRating == newRating) return;
  // A change inside an instance is dropped, not kept for later.
  if (SceneMgr::Inst().IsDuplicate()) return;
  if (newRating > oldRating) AudioMgr::Inst().PlayAudioUI(kRiseSound);
  if (s_inst) {
    s_inst->GetNode()->SetActive(true);
    s_inst->Init(oldRating, newRating);
    return;
  }
  // While the load runs, later calls move only the end value: 100 to 120 and then 120 to 150
  // reaches Init as 100 to 150.
  s_dest = newRating;
  if (s_loading) return;
  s_loading = true;
  s_loadStart = oldRating;
  ResMgr::Inst().Load(ABType::Prefab, kTemplate, OnLoaded);
}

void UIFightPower::Init(uint32_t start, uint32_t end) {
  const double now = Clock::RealTime();
  // A negative lastTime means nothing was shown yet. Each call renews the time, so a run of quick
  // changes keeps its first start value however long it lasts.
  if (lastTime >= 0 && now - lastTime < kMergeSeconds) start = from;
  from = start;
  to = end;
  lastTime = now;
  s_inst = Ref<UIFightPower>(this);
  const bool rises = from < to;
  after->SetColor(rises ? kRisingColor : kFallingColor);
  UIUtility::SetCommonIcon(sign, kArrowIcon[rises ? 0 : 1]);
  before->SetText(ToText(from));
  after->SetText(ToText(to));
  table->Reposition();
  // An older count still running would write to the same label and hide the pop-up too early.
  StopAllRoutines();
  StartRoutine(ScrollNum());
}

Routine UIFightPower::ScrollNum() {
  // Converted before subtracting, because unsigned values would wrap on a fall; 150 to 100 has to
  // give -50.
  const double span = static_cast<double>(to) - static_cast<double>(from);
  for (float t = 0; t < showTime;) {
    t += Clock::DeltaTime();
    const double shown = from + span * std::min(t / showTime, 1.0f);
    after->SetText(ToText(TruncateTo<int64_t>(RoundHalfEven(shown))));
    co_await WaitFrame();
  }
  // Sets the exact end value, also when showTime is 0 and the loop never runs.
  after->SetText(ToText(to));
  co_await WaitSeconds(waitTime);
  GetNode()->SetActive(false);
}

}  // namespace kelm
