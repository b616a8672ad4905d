// Tells the player something: in a dialog with one or two buttons, or in a floating message. A new one replaces the
// one that is shown. Texts come by message id, with arguments for their "xxx" placeholders, or as they are.
//
//   AlertMgr::Inst().ShowMsg(kMsgNeedsLevel, level);
//   AlertMgr::Inst().Show(AlertType::CANCELANDOK, kMsgReallyLeave, {this, &GuildUI::OnLeaveAnswered}, guildName);
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "base/Format.h"
#include "base/Math.h"
#include "core/IModule.h"
#include "core/ISingleton.h"
#include "ui/framework/alerts/AlertTypes.h"

namespace kelm {

class AlertMapNav;
enum class enumMapFindCrossType;
enum class RichTextSpecialIcon;

class AlertMgr : public ISingleton<AlertMgr>, public IModule {
 public:
  using AlertCallback = kelm::AlertCallback;
  using Arguments = std::span<const FormatArg>;

  // By message id. The row gives the title and a sound as well.

  template <class... Args>
  void ShowMsg(int configId, const Args&... args) {
    Show(AlertType::MSG, configId, nullptr, args...);
  }
  void Show(AlertType alertType, int configId);
  template <class... Args>
  void Show(AlertType alertType, int configId, AlertCallback callback, const Args&... args) {
    ShowList(alertType, configId, callback, Gathered{FormatArg(args)...});
  }
  template <class... Args>
  void Show(AlertReturnType alertType1, AlertReturnType alertType2, int configId, AlertCallback callback,
            bool isShowClose, const Args&... args) {
    ShowList(alertType1, alertType2, configId, callback, isShowClose, true, Gathered{FormatArg(args)...});
  }
  template <class... Args>
  void Show(AlertReturnType alertType1, AlertReturnType alertType2, int configId, AlertCallback callback,
            bool isShowClose, bool closeByOther, const Args&... args) {
    ShowList(alertType1, alertType2, configId, callback, isShowClose, closeByOther, Gathered{FormatArg(args)...});
  }
  // For arguments that are gathered at run time.
  void ShowList(AlertType alertType, int configId, AlertCallback callback, Arguments args);
  void ShowList(AlertReturnType alertType1, AlertReturnType alertType2, int configId, AlertCallback callback,
                bool isShowClose, bool closeByOther, Arguments args);

  // By text. A floating message drops the title and the callback.

  void Show(AlertType alertType, std::string_view sContent);
  void Show(AlertType alertType, std::string_view title, std::string_view sContent, AlertCallback callback = nullptr,
            AlertReturnType timeType = AlertReturnType::NONE, int leftTime = 0);
  void Show(AlertReturnType alertType1, AlertReturnType alertType2, std::string_view title, std::string_view sContent,
            AlertCallback callback, AlertReturnType timeType = AlertReturnType::NONE, int leftTime = 0,
            bool isShowClose = false, bool closeByOther = true);
  // These fill the text's placeholders and undo its escapes.
  template <class... Args>
  void Show(AlertType alertType, std::string_view content, AlertCallback callback, const Args&... args) {
    ShowList(alertType, content, callback, Gathered{FormatArg(args)...});
  }
  void Show(AlertType alertType, std::string_view content, std::nullptr_t);
  void ShowList(AlertType alertType, std::string_view content, AlertCallback callback, Arguments args);

  // A server's return code, as its row of the error table says. These end the busy indicator, and give the text.

  template <std::convertible_to<FormatArg>... Args>
  std::string ShowSrvRtnError(int codeId, const Args&... args) {
    return ShowSrvRtnErrorList(codeId, nullptr, Gathered{FormatArg(args)...});
  }
  template <class... Args>
  std::string ShowSrvRtnError(int codeId, AlertCallback callback, const Args&... args) {
    return ShowSrvRtnErrorList(codeId, callback, Gathered{FormatArg(args)...});
  }
  std::string ShowSrvRtnErrorList(int codeId, AlertCallback callback, Arguments args);
  // Always as a floating message.
  void ShowSrvRtnErrorMsg(int codeId);

  // Special forms.

  void ShowMoneyNoEnough(RichTextSpecialIcon moneyType);
  // By the number of a CurrencyType.
  void ShowMoneyNoEnough(int moneyType);
  // For developers only.
  void ShowEditor(std::string_view sContent);
  void ShowRoleDel(std::string_view title, std::string_view sContent, std::string_view rolename,
                   AlertCallback callback);
  void ShowInstanceRelive(int instanceid);
  void ShowMapNav(std::string_view mapName, int sceneId, Vec3 mapPoint, enumMapFindCrossType crossType,
                  ThroughType throughType, int targetId, AlertCallback callback = nullptr, int flyReelNum = 0,
                  int coastReelNum = 0);

  // Writes nothing for a type that has no buttons.
  void GetAlertRetnType(AlertType alertType, AlertReturnType& type1, AlertReturnType& type2) const;

  bool Init() override;

  // False keeps the dialog open when other windows open. It is true again once the dialog has closed.
  bool CanCloseByOther = true;

 private:
  using Gathered = std::initializer_list<FormatArg>;

  Ptr<AlertMapNav> m_mapNav;
};

}  // namespace kelm
