// Widgets painted at a pixel ratio below 1 (QT_SCALE_FACTOR=0.5, say).
#pragma once

class QApplication;

namespace quarnix {

// Below a pixel ratio of 1 Qt paints a widget as if the ratio were 1 (its painter never
// scales down) but clips the painting to where the widget lies in device pixels: a window shows
// only the top-left corner of each widget, at twice its size at 0.5, and most widgets not at
// all. From here on every widget painted on a device below ratio 1 is drawn at that ratio, as
// Qt draws one above 1, and placed where it lies: the game's own widgets and Qt's (the menu
// bar and its menus, labels, buttons, lists, message boxes) alike, in every window.
void paintbelowratioone(QApplication& app);

} // namespace quarnix
