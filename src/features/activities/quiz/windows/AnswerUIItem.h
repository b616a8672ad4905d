// One choice of a quiz question in its window: its lettered text, and the right or wrong mark of the server's
// judgement. Selecting the cell is choosing the answer.
#pragma once

#include <string>

#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class sp2dUILabel;

class AnswerUIItem : public BaseItem {
 public:
  void BindData(const Any& data) override;
  void SetSelected() override;
  void SetUnSelected() override;
  void showResult(bool right);

 private:
  void OnCreated() override;

  Ref<sp2dUILabel> m_info;
  Ref<Node> m_effectRight;
  Ref<Node> m_effectWrong;
  std::string rightString;
  std::string wrongString;
};

// The daily quiz's answer cell.
class DailyAnswerUIItem : public AnswerUIItem {};
// The world quiz's answer cell.
class WorldAnswerUIItem : public AnswerUIItem {};

}  // namespace kelm
