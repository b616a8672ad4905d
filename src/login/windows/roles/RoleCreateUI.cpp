/*
 * Lets the player pick a profession and a gender, then a name, and sends the request to create the
 * role. The two toggle groups hold what is being picked, while selVocationIndex and selGenderIndex
 * hold the last pair that was accepted. A change in either group runs SetRole() and then
 * ChangeRole(), which accepts the pair, switches the gender or puts the groups back. An accepted
 * pair goes out through m_showActor, and the next button is held until that figure's entrance is
 * over.
 */
#include "login/windows/roles/RoleCreateUI.h"

#include "base/Format.h"
#include "base/Text.h"
#include "config/ConfigMgr.h"
#include "config/lookups/SensitiveWords.h"
#include "config/tables/Randomname.h"
#include "config/tables/Role.h"
#include "core/utility/Collections.h"
#include "core/utility/Texts.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/TextInput.h"
#include "engine/toolkit/controls/ToggleGroup.h"
#include "login/LoginMgr.h"
#include "login/sdk/VorskSDKManager.h"
#include "login/windows/roles/CameraCtrolCreateActor.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/WhileShown.h"
#include "ui/framework/parts/SelIndex.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Lookups.h"
#include "ui/widgets/utility/NameRule.h"

namespace kelm {
namespace {

constexpr int kMsgNameWidth = 100002;
constexpr int kMsgCannotBeCreated = 100006;
constexpr int kMsgNameIsEmpty = 100211;
constexpr int kMsgNameIsForbidden = 100212;

constexpr int kMale = 1;
constexpr int kFemale = 2;
constexpr int kMinNameWidth = 4;
constexpr int kMaxNameWidth = 14;
constexpr int kMaxDrawnLength = 7;
constexpr int kMaxDraws = 100;

constexpr float kSettleSeconds = 0.1f;  // Until the input is where it will stay.
constexpr Vec3 kKeepAboveKeyboard{0, -38, 0};

RoleLibaray& Offered() { return *LoginMgr::Inst().CreateRoleLibrary(); }

Ptr<RoleData> FindOffered(int vocation, int gender) {
  for (const Ptr<RoleData>& role : Offered()) {
    if (role->m_vocation == vocation && role->m_gender == gender) return role;
  }
  return nullptr;
}

// The row whose id is the table's size is never drawn.
template <class T>
std::string DrawPart(const Table<T>& parts) {
  // An id without a row adds nothing to the name.
  const Row<T> part = parts.GetData(Utility::getRandData(1, parts.configs().Count()));
  return part ? part->name : "";
}

template <class... Tables>
std::string DrawName(const Tables&... tables) {
  // The fold runs from left to right, so the parts join in the order of the tables.
  std::string name;
  (name.append(DrawPart(tables)), ...);
  return Utf16Cut(name, kMaxDrawnLength);
}

}  // namespace

COMPONENT(RoleCreateUI, Component,
          FIELDS(m_vocationGroup, m_genderGroup, m_descObj, m_vocationSelObj, m_propertyObj, m_nameInputObj,
                 nameInputMoveObj, m_randomBtn, m_createBtn, m_retnBtn, nextBtn, lastBtn, selVocationObj,
                 selUserNameObj));

void RoleCreateUI::OnCreated() {
  m_randomBtn->clicked += {this, &RoleCreateUI::randomBtn_OnClick};
  m_createBtn->clicked += {this, &RoleCreateUI::createBtn_OnClick};
  m_retnBtn->clicked += {this, &RoleCreateUI::retnBtn_OnClick};
  nextBtn->clicked += {this, &RoleCreateUI::nextBtn_OnClick};
  lastBtn->clicked += {this, &RoleCreateUI::lastBtn_OnClick};
  m_vocationGroup->changed += {this, &RoleCreateUI::vocationGroup_OnChange};
  m_genderGroup->changed += {this, &RoleCreateUI::genderGroup_OnChange};
  m_nameInputObj->changed += {this, &RoleCreateUI::OnTextChange};
}

void RoleCreateUI::OnShown() {
  CameraCtrolCreateActor::NextButtonCheck(true);
  isFirst = true;
  // The panel may have been left at the name step, so this brings the profession step back.
  lastBtn_OnClick();
  LoadData();
  ResetData();
  ScheduleMove();
}

void RoleCreateUI::OnHidden() { move.Uninit(); }

void RoleCreateUI::LoadData() {
  // The library is filled once from the config, and later openings reuse its roles.
  if (Offered().GetItemCount() == 0) {
    for (const auto& born : ConfigMgr::Inst().RoleBorn.configs()) {
      const Ptr<RoleData> role = New<RoleData>();
      role->bornid = born->bornID;
      role->m_vocation = born->professionID;
      role->m_gender = born->gender;
      Offered().AddItem(role);
    }
  }
  roledata = Offered().GetItemAtIndex(0);
}

void RoleCreateUI::ResetData() {
  // This makes the first pair count as a change even if the groups already stand at 0. They may
  // report nothing in that case, so SetRole() and ChangeRole() are also called directly. If the
  // handlers have accepted the pair by then, ChangeRole() returns at once.
  selVocationIndex = kNoneYet;
  selGenderIndex = kNoneYet;
  m_vocationGroup->SetSelectedIndex(0);
  m_genderGroup->SetSelectedIndex(0);
  SetRole();
  ChangeRole();
}

int RoleCreateUI::ChosenVocation() const { return m_vocationGroup->SelectedIndex() + 1; }

int RoleCreateUI::ChosenGender() const { return m_genderGroup->SelectedIndex() + 1; }

void RoleCreateUI::SetRole() {
  // Without a match, roledata keeps the earlier role. Indexes 2 and 1, for example, look for
  // vocation 3 and gender 2.
  if (const Ptr<RoleData> role = FindOffered(ChosenVocation(), ChosenGender())) roledata = role;
}

bool RoleCreateUI::isVocationCreate(int vocation) {
  for (const Ptr<RoleData>& role : Offered()) {
    if (role->m_vocation == vocation && !role->LoginAvata().empty()) return true;
  }
  return false;
}

bool RoleCreateUI::isExistRole(int vocation, int gender) {
  const Ptr<RoleData> role = FindOffered(vocation, gender);
  return role && !role->LoginAvata().empty();
}

void RoleCreateUI::vocationGroup_OnChange() {
  SetRole();
  ChangeRole();
}

void RoleCreateUI::genderGroup_OnChange() {
  // This is taken first, because AcceptChoice() overwrites it. A refused gender is put back and
  // compares equal, so the name stays. After a real change a new name is drawn, but only while
  // isRandom is set, so that a typed one is not lost.
  const int genderBefore = selGenderIndex;
  SetRole();
  ChangeRole();
  if (m_genderGroup->SelectedIndex() != genderBefore && isRandom) randomBtn_OnClick();
}

// Setting a group's index here comes back to this method, through that group's handler.
void RoleCreateUI::ChangeRole() {
  const bool sameVocation = m_vocationGroup->SelectedIndex() == selVocationIndex;
  // This ends the round that begins when RefuseChoice() puts the groups back.
  if (sameVocation && m_genderGroup->SelectedIndex() == selGenderIndex) return;

  const int otherGender = ChosenGender() == kFemale ? kMale : kFemale;
  if (!isVocationCreate(ChosenVocation())) {
    RefuseChoice();
    // No new figure is coming, so the next button has nothing to wait for.
    CameraCtrolCreateActor::NextButtonCheck(false);
  } else if (isExistRole(ChosenVocation(), ChosenGender())) {
    AcceptChoice();
  } else if (!sameVocation && isExistRole(ChosenVocation(), otherGender)) {
    // Say a newly picked profession has an avatar for gender 2 only, while gender 1 is set. Index
    // 1 is selected here, the handler finds that role, and the nested call accepts it. If the
    // profession is unchanged, the player asked for this very gender, so the choice is refused
    // instead.
    m_genderGroup->SetSelectedIndex(otherGender - 1);
  } else {
    RefuseChoice();
  }
}

void RoleCreateUI::RefuseChoice() {
  AlertMgr::Inst().ShowMsg(kMsgCannotBeCreated);
  // The handlers run SetRole() as the groups go back, so roledata returns to the accepted role
  // too.
  m_genderGroup->SetSelectedIndex(selGenderIndex);
  m_vocationGroup->SetSelectedIndex(selVocationIndex);
}

void RoleCreateUI::AcceptChoice() {
  selVocationIndex = m_vocationGroup->SelectedIndex();
  selGenderIndex = m_genderGroup->SelectedIndex();
  ShowChoice();
  // This follows ShowChoice(), because showing the new role switches turning off. The wait is then
  // for the new entrance and is not ended by the state of the last figure.
  CameraCtrolCreateActor::NextButtonCheck(true);

  const std::string page = Format("CreateCharacter/Select_{0}_{1}", UIUtility::GetProfName(roledata->m_vocation),
                                  roledata->bornConfig()->xingbie.GetOr(0));
  VorskSDKManager::Inst().track().NormalTrack(page);
}

void RoleCreateUI::ShowChoice() {
  m_vocationSelObj->SetSelIndex(roledata->m_vocation - 1);
  m_propertyObj->SetSelIndex(roledata->m_vocation - 1);
  m_descObj->SetText(Utility::changeEnterString(roledata->Desc()));
  m_showActor(roledata);
}

void RoleCreateUI::nextBtn_OnClick() {
  // A tap while the figure still makes its entrance is kept by the camera's control, which takes it once it may.
  if (CameraCtrolCreateActor::HoldsNextBack()) return;
  selVocationObj->SetActive(false);
  selUserNameObj->SetActive(true);
  // Only the first visit to the name step draws a name; a later one keeps what is there.
  if (std::exchange(isFirst, false)) randomBtn_OnClick();
  ScheduleMove();
}

void RoleCreateUI::lastBtn_OnClick() {
  selVocationObj->SetActive(true);
  selUserNameObj->SetActive(false);
}

void RoleCreateUI::retnBtn_OnClick() {
  // The panel hides first, as the delegate may open the selection or close the whole view.
  SetActive(false);
  m_roleCreateRes();
}

void RoleCreateUI::ScheduleMove() { WhileShown::Of(this).After(kSettleSeconds, {this, &RoleCreateUI::InitMove}); }

// The position is read at this moment, which is why ScheduleMove() delays the call and
// nextBtn_OnClick() schedules it again once the name step is active.
void RoleCreateUI::InitMove() { move.Init(nameInputMoveObj, nameInputMoveObj->Position() + kKeepAboveKeyboard); }

std::string RoleCreateUI::GetRandomName() const {
  const ConfigMgr& tables = ConfigMgr::Inst();
  // The limit keeps the window from hanging if the restricted words rule out nearly every draw.
  // The name is then empty.
  for (int draw = 0; draw < kMaxDraws; ++draw) {
    const std::string name =
        ChosenGender() == kMale
            ? DrawName(tables.RandomnameManfirst, tables.RandomnameMansecond, tables.RandomnameManthird)
            : DrawName(tables.RandomnameWomanfirst, tables.RandomnameWomansecond, tables.RandomnameWomanthird);
    if (!Utility::ContainRestrict(name)) return name;
  }
  return {};
}

void RoleCreateUI::randomBtn_OnClick() {
  isRandom = true;
  m_nameInputObj->SetText(GetRandomName());
}

// The name stays as typed; Create says what a name may hold.
void RoleCreateUI::OnTextChange() { isRandom = m_nameInputObj->GetText().empty(); }

bool RoleCreateUI::OnInputChangedValidate(std::string_view name) {
  const int width = Utility::GetCharNum(name);
  // Both ends are included: widths 4 and 14 pass, 3 and 15 do not.
  return width >= kMinNameWidth && width <= kMaxNameWidth;
}

void RoleCreateUI::createBtn_OnClick() {
  const std::string name = m_nameInputObj->GetText();
  // The order decides the message: a forbidden name is reported as such whatever its width, and
  // only the last branch tells an empty name from the rest.
  if (Utility::IsForbiddenName(name)) {
    AlertMgr::Inst().ShowMsg(kMsgNameIsForbidden);
  } else if (UIUtility::IsWritableName(name) && OnInputChangedValidate(name)) {
    LoginMgr::Inst().RequestCreateRole(name, ChosenVocation(), ChosenGender());
  } else {
    AlertMgr::Inst().ShowMsg(name.empty() ? kMsgNameIsEmpty : kMsgNameWidth);
  }
}

}  // namespace kelm
