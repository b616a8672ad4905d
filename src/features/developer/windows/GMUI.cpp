/*
 * Fills two lists from the config tables and passes what is picked or typed to ChatMgr::RequestGM.
 * A picked command is only copied into the line, to be completed by hand, while a picked bundle
 * runs at once. The send button offers the line to RunLocally first; a line not handled there is
 * parsed as a CommandLine, checked for its number of arguments and sent.
 */
#include "features/developer/windows/GMUI.h"

#include "base/DateTime.h"
#include "base/Format.h"
#include "base/Text.h"
#include "config/tables/GMCommand.h"
#include "core/GlobalSettings.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/TextInput.h"
#include "features/bag/BagMgr.h"
#include "features/chat/ChatMgr.h"
#include "features/developer/DebugConsole.h"
#include "features/developer/GameDebug.h"
#include "features/tasks/TaskMgr.h"
#include "login/LoginMgr.h"
#include "ui/framework/AlertMgr.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(GMUI, IWin, FIELDS(m_Commands, m_Bundles, m_Line, m_Hint),
          HANDLERS(OnCommandPicked, OnBundlePicked, sendBtn_OnClick));
COMPONENT(GMCell, BaseItem, FIELDS(m_Name));

namespace {

template <class T>
List<Ptr<T>> RowsOf(const Table<T>& table) {
  List<Ptr<T>> rows;
  rows.AddAll(table.configs());
  return rows;
}

// "name,argument,argument"
struct CommandLine {
  // "add,5,2" becomes the name add with the arguments 5 and 2.
  explicit CommandLine(std::string_view line) : args(Split(line, ',')), name(args.RemoveAt(0)) {}
  void Send() const { ChatMgr::Inst().RequestGM(name, args); }

  // Must stay declared before `name`: members are initialised in this order, and `name` takes its
  // value out of `args`.
  List<std::string> args;
  std::string name;
};

}  // namespace

void GMUI::Open(const Ptr<IWinParam>& winParam) {
  // Checked before the base class opens the window, so without the flag the lists are not filled.
  if (!GlobalSettings::ShowLoginChange) return CloseWindow();
  IWin::Open(winParam);
  m_Commands->ShowNewItems(RowsOf(ConfigMgr::Inst().GMCommandGMCommand));
  m_Bundles->ShowNewItems(RowsOf(ConfigMgr::Inst().GMCommandCommon));
}

void GMUI::OnCommandPicked(const Ref<BaseItem>& cell) {
  const auto command = cell->Data<GMCommandGMCommandConfig>();
  // The leading @ is the form the chat input takes too; sendBtn_OnClick strips it again.
  m_Line->SetText('@' + command->Key);
  m_Hint->SetText(command->UIDes);
}

void GMUI::OnBundlePicked(const Ref<BaseItem>& cell) {
  const List<std::string> lines = cell->Data<GMCommandCommonConfig>()->Key;
  // The first line of a bundle may be a word that the client handles itself. Then nothing of the
  // bundle is sent. A bundle therefore needs at least one line.
  if (lines[0] == "ConsoleOpen" || lines[0] == "ConsoleClose") return DebugConsole::Show(lines[0] == "ConsoleOpen");
  if (lines[0] == "PrintTastConsole") return BagMgr::Inst().SetOpenTaskLog(true);
  if (lines[0] == "debug_mode") return Assets::ReleaseUnused();
  for (const std::string& line : lines) {
    if (!line.empty()) CommandLine(line).Send();
  }
}

void GMUI::sendBtn_OnClick() {
  const std::string line = TrimStart(Trim(m_Line->GetText()), "@");
  if (line.empty() || RunLocally(line)) return;
  const CommandLine command(line);
  const auto known =
      RowsOf(ConfigMgr::Inst().GMCommandGMCommand).Find([&](const auto& row) { return row->Key == command.name; });
  // A command that is not in the table, or whose ParamCount is 0, goes out unchecked. With a
  // ParamCount of 2, "add,5" has one argument and is refused.
  if (known && known->ParamCount != 0 && known->ParamCount != command.args.Count()) {
    return AlertMgr::Inst().Show(AlertType::MSG, "cmd error");
  }
  command.Send();
}

bool GMUI::RunLocally(const std::string& line) {
  const List<std::string> parts(Split(line, '='));
  // The number after "=" is a position counted from 0, so "PrintLastTime=1" shows the second
  // entry. A missing or unreadable number counts as 0.
  const size_t index = ParseUInt(parts.GetOr(1)).value_or(0);
  const LoginMgr& login = LoginMgr::Inst();
  // A place past the list says how long the list is.
  const auto beyond = [&](size_t count) { return Format("{0} is past the list of {1}", index, count); };
  if (parts[0] == "PrintLastTime") {
    const auto& moments = login.allLastTime;
    m_Hint->SetText(index < moments.size() ? DateTime::FromUnixSeconds(moments[index]).ToString()
                                           : beyond(moments.size()));
  } else if (parts[0] == "PrintLastData") {
    const auto& marks = login.allLastData;
    m_Hint->SetText(index < marks.size() ? std::to_string(marks[index]) : beyond(marks.size()));
  } else if (parts[0] == "ShowAllCanGetTask") {
    m_Hint->SetText(std::string("Every task shown as open: ") + (TaskMgr::FlipShowAllCanGetTask() ? "true" : "false"));
  } else if (parts[0] == "GameDebug") {
    const Ref<GameDebug> tuning = GameDebug::Attach();
    // "GameDebug=1,2" gives the values 1 and 2. A value that is missing or does not parse leaves
    // its setting alone, so plain "GameDebug" attaches the component and shows the current
    // settings.
    const List<std::string> values(Split(parts.GetOr(1), ','));
    if (const auto on = ParseUInt(values.GetOr(0))) tuning->autoTask = *on != 0;
    if (const auto seconds = ParseFloat(values.GetOr(1))) tuning->autoTime = *seconds;
    m_Hint->SetText(Format("autoTask {0} autoTime {1}", tuning->autoTask ? "on" : "off", tuning->autoTime));
  } else {
    // Tells the caller that the line is not a local one and should be sent.
    return false;
  }
  return true;
}

void GMCell::BindData(const Any& data) {
  BaseItem::BindData(data);
  // The cell serves both lists: a row that is not a single command is taken to be a bundle.
  const auto command = As<GMCommandGMCommandConfig>(data);
  m_Name->SetText(command ? command->btnDes : Cast<GMCommandCommonConfig>(data)->des);
}

}  // namespace kelm
