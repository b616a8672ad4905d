/*
 * Turns the server's wheel data and the config tables into a points bar, counts, a ring of cells
 * and a spin. InitComponent fills the whole page, while InitInfo refreshes just the counts and
 * buttons, so OnShown can also hand it to WelfareData as the refresh callback. GoEvent sends the
 * draw request but moves nothing. Play, registered as LotteryPlay, reads the result and tweens the
 * wheel, and PlayOver then settles the angle and announces the win. Initialize has to come before
 * InitInfo, because it saves the label texts that serve as format templates.
 */
#include "features/welfare/pages/LotteryPanel.h"

#include <cmath>

#include "base/Format.h"
#include "base/Text.h"
#include "config/ConfigMgr.h"
#include "config/lookups/ConfigMgrEx.h"
#include "config/lookups/Texts.h"
#include "config/tables/Box.h"
#include "config/tables/Item.h"
#include "config/tables/Operate.h"
#include "core/utility/Texts.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/ProgressBar.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/BagItem.h"
#include "features/welfare/WelfareData.h"
#include "features/welfare/pages/PageParts.h"
#include "protocol/Records.h"
#include "protocol/Welfare.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Colors.h"
#include "ui/widgets/utility/Controls.h"
#include "ui/widgets/utility/Icons.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {

COMPONENT(LotteryTurnItem, Component, FIELDS(HL, BItem, LName));
COMPONENT(LotteryInfoItem, BaseItem, FIELDS(LInfo));
COMPONENT(LotteryPanel, SBasePanel,
          FIELDS(LDes, LTime, LCount, LDiamond, ProgressBar, BDes, BGet, BGo, TurnObject, LI, Block, DesPanel, LDesTemp,
                 LScoreTemp, Content, DesPanelMask, LProgress, TurnContent, TurnItemTemp, LTRCount, LGetLevel));

namespace {

constexpr int kMsgTime = 100892;
constexpr int kMsgWon = 100766;
constexpr int kMsgBindDiamonds = 100143;
constexpr int kMsgNoDraws = 101819;       // how draws are earned
constexpr int kCollectLevel = 130100200;  // the lowest level that collects the bound diamonds
constexpr int kCells = 12;
// Degrees taken by one cell, 360 / kCells, so the two constants have to change together.
constexpr float kSector = 30;
constexpr float kSpinSeconds = 5;

// Null until lottery data is there, so callers need a check. The pointer leads into the message
// that WelfareData holds, and callers fetch it afresh instead of keeping it.
const ProtoBuf::PointTurnTableInfo* Wheel() {
  const auto& data = WelfareData::Instance().LotteryInfoData;
  return data ? &data->act_info() : nullptr;
}

// The wheel's reward row, named by the page's condition text.
Row<OperateJiangliConfig> WheelRow() {
  const auto page = ConfigMgr::GetOperateHuodongCfg(WelfareData::Instance().LotteryId);
  return page ? ConfigMgr::GetOperateJiangliCfg(WelfarePages::FirstOf(page->tiaoJian)) : nullptr;
}

std::string Gold(std::string_view text) { return Format("[FFC45E]{0}[-]", text); }

}  // namespace

// --- A cell of the wheel.

void LotteryTurnItem::Init(int index, int itemId, int count, bool highlighted) {
  mIndex = index;
  HL->SetActive(highlighted);
  const auto item = ConfigMgr::GetItemItemCfg(itemId);
  // Hides the node but leaves its place on the wheel empty: cells are placed by index, so the
  // others do not close up.
  GetNode()->SetActive(static_cast<bool>(item));
  if (!item) return;
  BItem->BindData(WelfarePages::ShownItem(itemId, count));
}

// Puts the scale back to one every frame, so a scale set on the cell from elsewhere does not last
// past the next Update.
void LotteryTurnItem::Update() { GetNode()->SetLocalScale(mVone); }

// The wheel turns its cells, but a reward's picture and count are read upright, at rest and while it spins: after
// the frame's turn.
void LotteryTurnItem::LateUpdate() {
  const Ref<Node> slot = BItem->GetNode();
  // A node's world rotation is its parent's combined with its own, so the parent's inverse cancels
  // it: under a parent turned by 90 degrees the slot is set to -90.
  if (const Ref<Node> place = slot->Parent()) slot->SetLocalRotation(Inverse(place->Rotation()));
}

// --- A recent win.

void LotteryInfoItem::BindData(const Any& data, int index) {
  BaseItem::BindData(data, index);
  const auto win = As<ProtoBuf::PointTurnPlayerInfo>(data);
  if (!win) return;
  // The template is saved at the first bind only. SetText below overwrites the label, so a row
  // bound again would otherwise find no placeholders left.
  if (LInfoStr.empty()) LInfoStr = LInfo->GetText();
  std::string prize;
  const auto item = win->item_id() != 0 ? ConfigMgr::GetItemItemCfg(static_cast<int>(win->item_id())) : nullptr;
  // An item id of 0 marks a win of bound diamonds. A nonzero id that the item table lacks gives an
  // empty prize text, not the diamonds text.
  if (win->item_id() != 0) {
    prize = item ? UIUtility::HandlerQuilityTxt(item->itemQuality, item->name) : std::string();
  } else {
    prize = Format("[FFC45E]{0}[-] {1}", win->bind_diamond(), Utility::getMsgContentFromId(kMsgBindDiamonds));
  }
  LInfo->SetText(Format(LInfoStr, Gold(win->name()), prize));
}

void LotteryInfoItem::SetSelected() {}
void LotteryInfoItem::SetUnSelected() {}

// --- The page.

void LotteryPanel::Initialize() {
  // These texts hold the placeholders and must be read before InitInfo and InitComponent write
  // filled-in texts over them.
  LCountStr = LCount->GetText();
  LDiamondStr = LDiamond->GetText();
  LGetLevelStr = LGetLevel->GetText();
}

void LotteryPanel::OnShown() {
  WelfareData& welfare = WelfareData::Instance();
  welfare.FreshLotteryInfo = {this, &LotteryPanel::InitInfo};
  welfare.LotteryPlay = {this, &LotteryPanel::Play};
}

void LotteryPanel::OnHidden() {
  WelfareData& welfare = WelfareData::Instance();
  // The callbacks are single slots in shared data. If another object has taken one since, hiding
  // this page must not clear it.
  if (welfare.FreshLotteryInfo.BelongsTo(this)) welfare.FreshLotteryInfo = nullptr;
  if (welfare.LotteryPlay.BelongsTo(this)) welfare.LotteryPlay = nullptr;
}

// With no points per draw the bar stays empty and the points are shown against 0, without a division.
void LotteryPanel::InitComponent() {
  WelfareData& welfare = WelfareData::Instance();
  const auto* wheel = Wheel();
  const auto row = WheelRow();
  // A negative upNu becomes 0 here, as the cast would turn it into a huge unsigned number.
  const uint32_t perDraw = row && row->upNu > 0 ? static_cast<uint32_t>(row->upNu) : 0;
  const uint32_t points = wheel ? wheel->cur_point() : 0;
  // The bar shows the points left over after whole draws: 250 points at 100 per draw give 50/100.
  // The draws themselves come from the server's own count in InitInfo.
  const uint32_t progress = perDraw > 0 ? points % perDraw : points;
  ProgressBar->SetValue(perDraw > 0 ? static_cast<float>(progress) / static_cast<float>(perDraw) : 0.0f);
  LProgress->SetText(Format("{0}/{1}", progress, perDraw));

  LTime->SetText(Utility::getMsgContentFromId(kMsgTime));
  LDes->SetText(WelfarePages::Description(welfare.LotteryId));
  LGetLevel->SetText(Format(LGetLevelStr, ConfigMgrEx::GetConstant(kCollectLevel)));
  InitInfo();

  LI->selIndex = 0;
  const auto& list = welfare.LotteryListData;
  LI->BindData(list ? list->player_info() : List<ProtoBuf::PointTurnPlayerInfo>());
  LI->Show();

  // Angle, tween and Block are reset together. A spin still running would go on turning the object
  // after the reset, and Block would stay up if that spin's PlayOver did not come.
  mCurrentAngle = 0;
  mTargetAngle = 0;
  Tween::Stop(TurnObject);
  TurnObject->SetLocalEuler({0, 0, 0});
  Block->SetActive(false);
  DesPanel->SetActive(false);

  // Removing before adding leaves one handler however often the page is filled; a second one would
  // run the event twice per click.
  DesPanelMask->clicked -= {this, &LotteryPanel::DesPanelEvent};
  DesPanelMask->clicked += {this, &LotteryPanel::DesPanelEvent};
  BDes->clicked -= {this, &LotteryPanel::ShowDesPanel};
  BDes->clicked += {this, &LotteryPanel::ShowDesPanel};
  InitTurnContent();
}

void LotteryPanel::InitInfo() {
  const auto* wheel = Wheel();
  const uint32_t draws = wheel ? wheel->draw_reward_count() : 0;
  const uint32_t diamonds = wheel ? wheel->bind_diamond() : 0;
  LCount->SetText(Format(LCountStr, draws));
  LDiamond->SetText(Format(LDiamondStr, diamonds));
  LTRCount->SetText(LCount->GetText());

  // Taken off unconditionally and put back only when there is something to collect, so a button
  // that turns grey also loses its handler from an earlier refresh.
  BGet->clicked -= {this, &LotteryPanel::GetEvent};
  const auto self = GameData::playerProperty();
  // Without player data the level counts as not reached: the level hint shows and Collect is grey.
  const bool ofTheLevel = self && static_cast<int>(self->level()) >= ConfigMgrEx::GetConstant(kCollectLevel);
  // The level is the reason for a grey Collect only below it; above, an empty pool is.
  LGetLevel->GetNode()->SetActive(!ofTheLevel);
  const bool collect = ofTheLevel && diamonds != 0;
  UIUtility::SetPressable(BGet, collect);
  if (collect) BGet->clicked += {this, &LotteryPanel::GetEvent};

  // Grey with no draws, but a tap on it then says how draws are earned.
  BGo->clicked -= {this, &LotteryPanel::GoEvent};
  BGo->clicked += {this, &LotteryPanel::GoEvent};
  // Greys the pictures alone and leaves the button clickable. Inactive sprites are included, and
  // the same loop restores the colours once there are draws.
  for (const auto& sprite : BGo->GetNode()->GetComponentsInChildren<Sprite>(Inactive::Include)) {
    sprite->SetGrey(draws == 0);
  }
}

void LotteryPanel::InitTurnContent() {
  // The cells are made once; while TurnContent has children, later calls leave them as they are.
  if (TurnContent->ChildCount() > 0) return;
  const auto row = WheelRow();
  List<int> highlighted;
  // The table counts positions from 1 and the cells from 0, so "1,7" highlights cells 0 and 6.
  for (const int position : Utility::SplitToInts(row ? row->tiaoJian : std::string())) highlighted.Add(position - 1);
  const auto self = GameData::playerProperty();
  const auto box =
      row && self ? ConfigMgrEx::GetBoxSonEx(row->jiangLi, self->prof(), self->sex(), self->level()) : nullptr;
  for (int k = 0; k < kCells; ++k) {
    const Ref<Node> cell = TurnItemTemp->Instantiate(TurnContent);
    cell->SetLocalPosition({0, 0, -0.1f});
    // Cell 3, for example, stands at 90 degrees. Play relies on this same spacing to find the
    // angle of a grid position.
    cell->SetLocalEuler({0, 0, kSector * static_cast<float>(k)});
    cell->SetActive(true);
    // A missing box, or one with fewer entries than cells, passes id 0 and count 1 for the rest.
    // An entry whose minNum holds no number also counts as 1.
    const bool has = box && box->item.HasIndex(k);
    const int id = has ? WelfarePages::FirstOf(box->item[k].id) : 0;
    const int count = has ? WelfarePages::FirstOf(box->item[k].minNum, 1) : 1;
    cell->GetComponent<LotteryTurnItem>()->Init(k, id, count, highlighted.Contains(k));
  }
}

void LotteryPanel::ShowDesPanel() {
  // The lines are built anew at each opening, so the old ones go first or they would pile up.
  for (const auto& child : Content->Children()) child->Destroy();
  const auto* wheel = Wheel();
  const int ways = wheel ? wheel->data().Count() : 0;
  for (int i = 0; i < ways; ++i) {
    const auto& way = wheel->data()[i];
    const auto row = ConfigMgr::GetOperateJifenCfg(static_cast<int>(way.id()));
    // A way that the table lacks is skipped, but i still advances, so its place in the grid stays
    // empty.
    if (!row) continue;
    std::string line = Format("{0}.{1}", row->id, row->shuoMing);
    const std::string points = ToText(row->jiFen);
    // Two more spaces after one-digit points make up for the missing digit, so the brackets
    // roughly line up with those of longer numbers.
    const std::string shape = points.size() == 1 ? "  ({0}/{1})" : "({0}/{1})";
    std::string score = Format("+{0} {1}", points, Format(shape, way.cur_param(), row->canShu));
    // Green marks a way whose progress has reached its goal. The goal is raised to at least 0
    // before the cast, as a negative one would become a huge unsigned number and never be reached.
    if (way.cur_param() >= static_cast<uint32_t>(std::max(row->canShu, 0))) {
      line = Format("[00FF00]{0}[-]", line);
      score = Format("[00FF00]{0}[-]", score);
    }
    // Four lines fill a column before the next begins. For i = 5 that is column 1, row 1: y is 22,
    // the text stands at x = 20 and the score at x = 190.
    const float column = static_cast<float>(i / 4);
    const float y = static_cast<float>(i % 4) * -24.0f + 46.0f;
    const Ref<Node> lineNode = LDesTemp->Instantiate(Content);
    lineNode->GetComponent<sp2dUILabel>()->SetText(line);
    lineNode->SetLocalPosition({column * 290 - 270, y, 0});
    lineNode->SetActive(true);
    const Ref<Node> scoreNode = LScoreTemp->Instantiate(Content);
    scoreNode->GetComponent<sp2dUILabel>()->SetText(score);
    scoreNode->SetLocalPosition({column * 290 - 100, y, 0});
    scoreNode->SetActive(true);
  }
  DesPanel->SetActive(true);
  WelfarePages::Track("WelfareAnouncement/LuckWheel/DetailsButton");
}

void LotteryPanel::DesPanelEvent() { DesPanel->SetActive(false); }

void LotteryPanel::GetEvent() {
  WelfareData::Instance().LotteryBindDiamondReq();
  WelfarePages::Track("WelfareAnouncement/LuckWheel/ClaimPDO");
}

void LotteryPanel::GoEvent() {
  const auto* wheel = Wheel();
  // The grey look of the button does not stop clicks, so this check is what keeps a request from
  // going out without a draw.
  if (!wheel || wheel->draw_reward_count() == 0) return AlertMgr::Inst().ShowMsg(kMsgNoDraws);
  WelfareData::Instance().LotteryDoReq();
  WelfarePages::Track("WelfareAnouncement/LuckWheel/LuckDrawButton");
}

// A position outside the wheel moves nothing: the page only takes the new counts.
void LotteryPanel::Play() {
  const auto& result = WelfareData::Instance().LotteryResultData;
  if (!result || result->grid_pos().IsEmpty() || result->grid_pos().First() >= static_cast<uint32_t>(kCells)) {
    return InitInfo();
  }
  // Stays active until PlayOver, or until InitComponent resets the page.
  Block->SetActive(true);
  TurnObject->SetLocalEuler({0, 0, -mCurrentAngle});
  // Eight full turns plus the middle of the winning sector: position 3 gives 2880 + 90 + 15 = 2985
  // degrees. The angle is absolute, not added to the current one, so the wheel stops at the right
  // cell wherever it started.
  mTargetAngle = mRound * 360 + (static_cast<float>(result->grid_pos().First()) * kSector + kSector / 2);
  Tween::RotateTo(
      TurnObject, {0, 0, -mTargetAngle},
      {.time = kSpinSeconds, .ease = Ease::InOutCubic, .local = true, .onComplete = {this, &LotteryPanel::PlayOver}});
}

void LotteryPanel::PlayOver() {
  // Drops the full turns, 2985 becoming 105, so the next spin starts from the resting angle and
  // again has about eight turns ahead of it.
  mCurrentAngle = std::fmod(mTargetAngle, 360.0f);
  TurnObject->SetLocalEuler({0, 0, -mCurrentAngle});
  // Lowering Block and refreshing the counts come before the early returns below, so a result with
  // no item, or with one that the table lacks, still frees the page and skips just the message.
  Block->SetActive(false);
  InitInfo();
  const auto& result = WelfareData::Instance().LotteryResultData;
  if (!result || result->item_info().IsEmpty()) return;
  const auto& won = result->item_info().First();
  const auto item = ConfigMgr::GetItemItemCfg(static_cast<int>(won.item_id()));
  if (!item) return;
  AlertMgr::Inst().ShowMsg(kMsgWon, UIUtility::HandlerQuilityTxt(item->itemQuality, item->name));
}

}  // namespace kelm
