// The application's icon on its windows.
#pragma once

#include <QString>

class QWidget;

namespace quarnix {

// Gives every window the application's icon, the icon theme's `name` or else the picture file
// `fallback`, once `first` has shown its first frame. Looking the icon up in the theme and
// readying each of its sizes for the window system takes longer than the rest of the start,
// and a window manager takes the icon as well a moment after the window appears.
void seticonafterfirstframe(QWidget* first, const QString& name, const QString& fallback);

} // namespace quarnix
