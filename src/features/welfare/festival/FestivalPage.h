// The base of the festival window's pages: while a page is shown it is the festival manager's redraw, so that a
// change notice from the server rebuilds what the player sees; with it go what the pages share: a button's label,
// a text of the activity texts, and the time window of an offer that the player opens himself.
#pragma once

#include <cstdint>
#include <string>

#include "ui/framework/SBasePanel.h"

namespace kelm {

class Button;
class sp2dUILabel;

class FestivalPage : public SBasePanel {
 public:
  // Builds the page again after a merged change notice; most pages simply build anew.
  virtual void Refresh();

  // The label that shows a button's text: its first, shown or not.
  static Ref<sp2dUILabel> LabelOf(const Ref<Button>& button);
  // A text of the activity texts by id; empty when the table lacks it.
  static std::string ActivityText(int id);

  // How long an offer that the player opened may still be taken: it lasts `length` seconds from its opening
  // (the last second excluded), and never beyond the end of the festival on screen.
  struct OfferTime {
    bool open = false;
    uint32_t left = 0;  // seconds, while open
    uint32_t now = 0;   // the server time it was taken at
  };
  static OfferTime Offer(uint64_t openTime, uint32_t length);
  // The end of the festival on screen, in server seconds; 0 when it has none that reads as a time.
  static int64_t FestivalEnd();

 protected:
  void OnShown() override;
  void OnHidden() override;
  // The rush-buy page takes the stock updates as well.
  bool alsoStock = false;
};

}  // namespace kelm
