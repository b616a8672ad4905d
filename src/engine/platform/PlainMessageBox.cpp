/*
 * Shows a text and an OK button over its own connection to the X server, and blocks the caller in
 * its own event loop until the box is dismissed. The size is worked out once from the text, before
 * the window is created. Drawing and hit testing take the button's place from the same methods of
 * Box, so they agree on where it is.
 */
#include "engine/platform/PlainMessageBox.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "base/Text.h"

// After our own headers: the desktop's define words such as None and Status.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

namespace kelm {
namespace {

constexpr int kMargin = 16;
constexpr int kButtonWidth = 80;
constexpr int kButtonHeight = 26;
constexpr int kNarrowest = 240;
constexpr char kButton[] = "OK";

struct Box {
  Display* display;
  Window window;
  GC gc;
  XFontStruct* font;
  std::vector<std::string> lines;
  int width;
  int height;

  int LineHeight() const { return font->ascent + font->descent + 2; }
  int TextWidth(const std::string& line) const { return XTextWidth(font, line.data(), static_cast<int>(line.size())); }
  int ButtonLeft() const { return (width - kButtonWidth) / 2; }
  int ButtonTop() const { return height - kMargin - kButtonHeight; }

  // Paints everything anew, since the server need not keep a window's contents once it has been
  // covered.
  void Draw() const {
    XClearWindow(display, window);
    // X places text by its baseline, not its top, so the first line starts an ascent below the
    // margin.
    int baseline = kMargin + font->ascent;
    for (const std::string& line : lines) {
      XDrawString(display, window, gc, kMargin, baseline, line.data(), static_cast<int>(line.size()));
      baseline += LineHeight();
    }
    XDrawRectangle(display, window, gc, ButtonLeft(), ButtonTop(), kButtonWidth, kButtonHeight);
    // The size of the array counts the terminating zero, which must not be drawn.
    const int labelWidth = XTextWidth(font, kButton, sizeof kButton - 1);
    // Centres the label's full height, not its baseline. With ascent 11 and descent 2 the baseline
    // is (26 + 11 - 2) / 2 = 17 below the button's top, which leaves 6 pixels above the text and 7
    // below.
    XDrawString(display, window, gc, ButtonLeft() + (kButtonWidth - labelWidth) / 2,
                ButtonTop() + (kButtonHeight + font->ascent - font->descent) / 2, kButton, sizeof kButton - 1);
    XFlush(display);
  }

  bool IsOnButton(int x, int y) const {
    // Both far edges count, because XDrawRectangle draws its right and bottom lines at left +
    // width and top + height.
    return x >= ButtonLeft() && x <= ButtonLeft() + kButtonWidth && y >= ButtonTop() &&
           y <= ButtonTop() + kButtonHeight;
  }
};

}  // namespace

bool ShowPlainMessageBox(const std::string& title, const std::string& text) {
  // Closes the connection on every return, also when the font is not found.
  const std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), XCloseDisplay);
  if (!display) return false;
  XFontStruct* font = XLoadQueryFont(display.get(), "fixed");
  if (!font) return false;
  const int screen = DefaultScreen(display.get());
  Box box{display.get(), 0, nullptr, font, Split(text, '\n'), kNarrowest, 0};
  for (const std::string& line : box.lines) box.width = std::max(box.width, box.TextWidth(line) + 2 * kMargin);
  // Margins above the text, between text and button, and below the button. One line of height 15
  // gives 16 + 15 + 16 + 26 + 16 = 89.
  box.height = kMargin + static_cast<int>(box.lines.size()) * box.LineHeight() + kMargin + kButtonHeight + kMargin;
  // Lines are not wrapped, so a box may be wider than the screen; it then starts at the left edge
  // rather than outside it.
  const int left = std::max(0, (DisplayWidth(display.get(), screen) - box.width) / 2);
  const int top = std::max(0, (DisplayHeight(display.get(), screen) - box.height) / 3);
  box.window = XCreateSimpleWindow(display.get(), RootWindow(display.get(), screen), left, top, box.width, box.height,
                                   1, BlackPixel(display.get(), screen), WhitePixel(display.get(), screen));
  XStoreName(display.get(), box.window, title.c_str());
  // Asks the window manager to send a message when the player closes the window. Otherwise it may
  // cut the connection, and Xlib then ends the whole program.
  Atom closing = XInternAtom(display.get(), "WM_DELETE_WINDOW", False);
  XSetWMProtocols(display.get(), box.window, &closing, 1);
  // Chosen before the window is mapped, or the first Expose could be missed and the box stay
  // blank.
  XSelectInput(display.get(), box.window, ExposureMask | ButtonReleaseMask | KeyPressMask);
  box.gc = XCreateGC(display.get(), box.window, 0, nullptr);
  XSetForeground(display.get(), box.gc, BlackPixel(display.get(), screen));
  XSetFont(display.get(), box.gc, font->fid);
  XMapRaised(display.get(), box.window);
  XFlush(display.get());

  for (bool open = true; open;) {
    XEvent event;
    XNextEvent(display.get(), &event);
    // The count tells how many Expose events are still to follow; drawing on the last one is
    // enough.
    if (event.type == Expose && event.xexpose.count == 0) box.Draw();
    if (event.type == ButtonRelease) open = !box.IsOnButton(event.xbutton.x, event.xbutton.y);
    if (event.type == KeyPress) {
      const KeySym key = XLookupKeysym(&event.xkey, 0);
      open = key != XK_Return && key != XK_KP_Enter && key != XK_Escape && key != XK_space;
    }
    if (event.type == ClientMessage && static_cast<Atom>(event.xclient.data.l[0]) == closing) open = false;
  }
  // These need the connection, which closes only when the function returns.
  XFreeGC(display.get(), box.gc);
  XDestroyWindow(display.get(), box.window);
  XFreeFont(display.get(), font);
  return true;
}

}  // namespace kelm
