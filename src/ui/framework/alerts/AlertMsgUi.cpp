#include "ui/framework/alerts/AlertMsgUi.h"

#include "core/utility/Texts.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/SubtreeBounds.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/sprites/SlicedSprite.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/alerts/AlertParam.h"
#include "ui/framework/effects/UIEffectMgr.h"
#include "ui/framework/overlays/UIprefab.h"
#include "ui/framework/screen/ClearPlace.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(AlertMsgUi, IWin, FIELDS(txtMesh), OPTIONAL(damageSpriteObj, damageLabelObj));

namespace {

// A message lives three seconds, and a long one, such as a rule for a name, longer: time enough to read it. It is
// wholly seen from the end of its fade-in to the start of its fade-out.
constexpr float kLifeSeconds = 3;
constexpr float kLongestLifeSeconds = 8;
constexpr float kReadingSeconds = 1;
constexpr float kSecondsPerByte = 0.05f;
constexpr float kFadeInSeconds = 0.5f;
constexpr float kFadeOutSeconds = 0.6f;
// A message ages by the real time of each frame, but by no more than this in one: a slow frame, such as the one that
// first loads it, must not carry it past its fade unseen.
constexpr float kLongestStep = Clock::kMaxDeltaTime;

float BackgroundWidth(size_t bytes) {
  constexpr size_t minLenth = 16;
  constexpr size_t maxLenth = 80;
  constexpr size_t sizeAdd = 10;
  constexpr size_t addLenth = 40;
  return std::clamp(bytes, minLenth, maxLenth) * sizeAdd + addLenth;
}

// The windows of the screen's centre column that a message would cover at its own place: an instance's result, and the
// narration's band. The notices of that column are asked of their manager, the change of the fight power, which a
// refusal often comes with, of its holder, and on the login screen the buttons of its forms.
constexpr WinID kKeptClear[] = {WinID::InstanceResult, WinID::VoiceOver};
constexpr const char* kSlotRows[] = {"Potions", "RandomScroll", "Treasure"};

float AlphaAfter(float seconds, float life) {
  return Clamp01(std::min(seconds / kFadeInSeconds, (life - seconds) / kFadeOutSeconds));
}

float LifeOf(std::string_view text) {
  return std::clamp(kReadingSeconds + kSecondsPerByte * static_cast<float>(text.size()), kLifeSeconds,
                    kLongestLifeSeconds);
}

}  // namespace

void AlertMsgUi::Open(const Ptr<IWinParam>& winParam) { Show(Cast<MsgParam>(winParam)->content); }

void AlertMsgUi::Close() {}

bool AlertMsgUi::Init() {
  m_homeY = GetNode()->LocalPosition().y;
  return IWin::Init();
}

void AlertMsgUi::Register() { Restart(); }

void AlertMsgUi::Show(std::string_view content) {
  SetActive(true);
  txtMesh->SetText(Utility::changeEnterString(content));
  m_life = LifeOf(txtMesh->GetText());
  m_slotRows.Clear();
  if (const Ref<IWin> main = UIMgr::Inst().GetWin(WinID::Main)) {
    for (const char* row : kSlotRows) {
      if (const Ref<Node> found = main->GetNode()->FindInTree(row)) m_slotRows.Add(found);
    }
  }
  if (const auto background = As<SlicedSprite>(damageSpriteObj)) {
    background->SetDimensions({BackgroundWidth(txtMesh->GetText().size()), background->Dimensions().y});
  }
  Restart();
}

void AlertMsgUi::Hide() {
  SetActive(false);
  callback();
}

void AlertMsgUi::Restart() {
  m_age = 0;
  Fade();
}

// A message keeps its place when nothing of the centre column stands there; otherwise it takes the nearest place just
// above or below one of them that clears them all and stays on the screen, or keeps its own when there is none.
void AlertMsgUi::KeepClear() {
  constexpr float kGap = 6;
  const Ref<Node> node = GetNode();
  const Ref<Node> space = node->Parent();
  if (!space) return;
  List<Bounds> others;
  const auto add = [&](const Node& other) {
    const Bounds drawn = SubtreeBounds(other, *space);
    if (drawn.size.x > 0 && drawn.size.y > 0) others.Add(drawn);
  };
  for (const Ref<Node>& notice : UIEffectMgr::Inst().ShownFloatTips()) add(*notice);
  // Nor a button of an open window that the player may tap next, as the notices do.
  others.AddAll(ShownWindowButtons(*space));
  for (const WinID id : kKeptClear) {
    if (const Ref<IWin> window = UIMgr::Inst().GetWin(id); window && window->GetNode()->IsActiveInHierarchy()) {
      add(*window->GetNode());
    }
  }
  if (const Ref<Node> power = UIprefab::root()->FindChild(UIprefab::fightPowerHolder)) add(*power);
  // The quick-use row over the chat: a refusal of a potion or a skill must not hide the slots it speaks of.
  for (const Ref<Node>& row : m_slotRows) {
    if (row && row->IsActiveInHierarchy()) add(*row);
  }
  // The login screen's forms stand where a message would, and a refusal of what was typed must leave them seen.
  if (const Ref<IWin> login = UIMgr::Inst().GetWin(WinID::UILogin); login && login->GetNode()->IsActiveInHierarchy()) {
    for (const Ref<Button>& button : login->GetNode()->GetComponentsInChildren<Button>()) {
      if (button->IsShown()) add(*button->GetNode());
    }
  }
  const float shift = node->LocalPosition().y - m_homeY;
  Bounds home = SubtreeBounds(*node, *space);
  home.center.y -= shift;
  node->SetLocalY(m_homeY + ClearShift(home, others.View(), kGap));
}

void AlertMsgUi::Update() {
  m_age += std::min(Clock::UnscaledDeltaTime(), kLongestStep);
  if (m_age >= m_life) return Hide();
  Fade();
}

void AlertMsgUi::Fade() {
  KeepClear();
  const float alpha = AlphaAfter(static_cast<float>(m_age), m_life);
  if (damageLabelObj) damageLabelObj->SetAlpha(alpha);
  if (damageSpriteObj) damageSpriteObj->SetAlpha(alpha);
}

}  // namespace kelm
