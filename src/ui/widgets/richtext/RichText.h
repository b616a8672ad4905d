// Lays a marked-up text out in lines below its node: labels, emoji and links that can be tapped.
//
// RichMarkup.h describes the markup. In a template it is the `<richtext>` element. A tap on a link raises
// `UI_RichTextBindEvent_Event`, which RichTextManager passes on by the link's type.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Geometry.h"
#include "engine/scene/Component.h"
#include "ui/widgets/richtext/RichTextConfig.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

class RichTextObj;
struct RichItem;

class RichText : public Component {
 public:
  const std::string& GetText() const { return m_Text; }
  // Lays the text out at once, if it is another.
  void SetText(std::string_view text);
  // Lays it out again, after the settings have changed.
  void Refresh(bool donow = true);

  // What the lines take up. They run rightwards and downwards from one line gap below the node.
  Vec2 Size() const { return m_size; }
  int LineCount() const { return m_lineCount; }

  // The settings.
  float m_Width = 200;
  Pivot m_pivot = Pivot::TopLeft;        // of each label
  Pivot m_ConentPivot = Pivot::TopLeft;  // the point of the block that stays where the node first was
  float m_LineGrap = 3;
  float m_WordGrap = 0;
  Color m_NormalColor = kWhite;
  int m_SpaceX = 0;
  int m_SpaceY = 0;
  FontType m_NormalFontType = FontType::common;
  UILabelFontStyle m_NormalBold = UILabelFontStyle::Normal;
  bool isNotSendMessage = false;  // taps on links raise no event

 private:
  void OnCreated() override;
  void OnCopied(const Component& original) override;
  void OnDestroyed() override;
  void OnClickUnderline(const Ref<Node>& link);
  void Parser();
  Ref<Node> Take(const RichItem& item);
  void AddText(const RichItem& item);
  void AddPicture(const RichItem& item);
  void AddUnderline(const RichItem& item, const Ref<sp2dUILabel>& label);
  void DoContentPivot();
  void Cleanup();

  std::string m_Text;
  List<Ptr<RichTextObj>> m_objects;
  List<Ref<Node>> m_copiedObjects;  // what a deep copy brought along of the original's layout
  Vec2 m_size{0, 0};
  int m_lineCount = 0;
  bool m_parsed = false;
  std::optional<Vec3> m_origin;
};

}  // namespace kelm
