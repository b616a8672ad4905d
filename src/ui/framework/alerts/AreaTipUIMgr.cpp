/*
 * Shows a banner for the current area and fades it out in timed steps. Open reads the area from
 * SceneLogic, works out whose it is, lays out and colours the parts, then starts the fade.
 * FadeStep closes the window when its steps are used up, and Close cancels the pending calls. The
 * static intoNewMap chooses the taller layout and is cleared only after a banner has been laid
 * out.
 */
#include "ui/framework/alerts/AreaTipUIMgr.h"

#include "base/Format.h"
#include "config/tables/Area.h"
#include "config/tables/Map.h"
#include "config/tables/Msg.h"
#include "core/motion/Transitions.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/camp/CampMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/scene/SceneLogic.h"
#include "world/scene/SceneMgr.h"

namespace kelm {

COMPONENT(AreaTipUIMgr, IWin, FIELDS(m_bgLeft, m_bgRight, m_mapName, m_campBelong, m_areaName, m_bgs, m_DisplayTime));

namespace {

struct Belonging {
  Color32 color;
  int wordsId;
};

// These index kBelongings and m_bgs alike, so the order must be the same in all three.
enum { kNeutral, kOwnCamp, kOtherCamp };
constexpr Belonging kBelongings[] = {{{238, 222, 49}, 100700}, {{25, 251, 25}, 100698}, {{252, 25, 25}, 100699}};

struct Shape {
  float nameY;
  float height;
};

constexpr Shape kShortBanner{148, 80};
constexpr Shape kTallBanner{120, 134};
constexpr float kFadeStepsPerSecond = 10;

std::string BelongingWords(int belonging) {
  const auto row = ConfigMgr::GetMsgMsgCfg(kBelongings[belonging].wordsId);
  return Format("({0})", row ? row->content : "");
}

}  // namespace

void AreaTipUIMgr::Open(const Ptr<IWinParam>& winParam) {
  const auto area = SceneLogic::Inst().nowArea;
  if (!area || area->conf->showType == 0) {
    UIMgr::Inst().Close(WinID::AreaTip);
    return;
  }
  // A showType of 0 means no banner, and the rest are camp ids moved up by one: 1 gives camp 0,
  // which is neutral, and 3 gives camp 2.
  const int camp = area->conf->showType - 1;
  const int belonging = GetAreaBelong(camp);
  const auto map = SceneMgr::Inst().mapConfig;

  LayOut();
  for (int i = 0; i < m_bgs.Count(); ++i) m_bgs[i]->SetActive(i == belonging);
  m_mapName->SetText(map ? map->mapName : "");
  m_campBelong->SetText(BelongingWords(belonging));
  m_areaName->SetText(area->conf->name);
  for (const auto& label : {m_areaName, m_mapName, m_campBelong}) label->SetColor(GetCampDistinguishColor(camp));

  // This may close a banner that is still fading, so it runs before IWin::Open; the other way
  // round it would close the one just opened.
  TweenFadeOut(m_DisplayTime);
  IWin::Open(winParam);
  // LayOut has read the flag by now. The early return above leaves it set, so the map's name waits
  // for the first area that has a banner.
  intoNewMap = false;
}

void AreaTipUIMgr::Close() {
  ReSet();
  IWin::Close();
}

void AreaTipUIMgr::ReSet() { CancelAllCalls(); }

void AreaTipUIMgr::LayOut() {
  const Shape shape = intoNewMap ? kTallBanner : kShortBanner;
  m_mapName->SetActive(intoNewMap);
  m_campBelong->SetActive(intoNewMap);
  m_areaName->SetActive(true);
  m_areaName->GetNode()->SetLocalY(shape.nameY);
  for (const Ref<Sprite>& half : {m_bgLeft, m_bgRight}) {
    half->SetDimensions({m_bgLeft->Dimensions().x, shape.height});
    // The last fade left the halves nearly transparent.
    half->SetAlpha(1);
  }
}

int AreaTipUIMgr::GetAreaBelong(int areaCampId) const {
  const int ownCamp = CampMgr::Inst().CampID();
  // A player without a camp sees every area as neutral, even one that belongs to a camp.
  if (areaCampId == 0 || ownCamp == 0) return kNeutral;
  return areaCampId == ownCamp ? kOwnCamp : kOtherCamp;
}

Color AreaTipUIMgr::GetCampDistinguishColor(int areaCampId) const {
  return kBelongings[GetAreaBelong(areaCampId)].color;
}

void AreaTipUIMgr::TweenFadeOut(float r) {
  if (IsCallPending({this, &AreaTipUIMgr::FadeStep})) UIMgr::Inst().Close(WinID::AreaTip);
  if (r < 0) return;
  m_TweenFadeOut_c = 0;
  // Counts steps, not seconds: 4 seconds make 40 steps, one each tenth of a second.
  m_TweenFadeOut_max = r * kFadeStepsPerSecond;
  CallRepeating(1 / kFadeStepsPerSecond, 1 / kFadeStepsPerSecond, {this, &AreaTipUIMgr::FadeStep});
}

void AreaTipUIMgr::FadeStep() {
  // The test comes before the division by the step count inside the easing, so a fade of 0 seconds
  // closes on its first step.
  if (m_TweenFadeOut_c >= m_TweenFadeOut_max) {
    UIMgr::Inst().Close(WinID::AreaTip);
    return;
  }
  // The quadratic ease fades slowly at first: at step 20 of 40 alpha is 1 - 0.25 = 0.75, and at
  // step 39 about 0.05.
  const float alpha = 1 - Transitions::quad_easeIn(m_TweenFadeOut_c++, 0, 1, m_TweenFadeOut_max);
  const List<Ref<Graphic>> parts = {m_bgLeft, m_bgRight, m_mapName, m_campBelong, m_areaName};
  for (const Ref<Graphic>& part : parts) part->SetAlpha(alpha);
}

}  // namespace kelm
