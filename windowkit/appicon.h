// The application's icon on its windows.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <string>

class QWidget;

namespace quarnix {

// Reads one picture file calmly: the picture, or nothing with `problem` set. Files are read
// only through it, so that a named pipe or a huge file standing where a picture should be
// costs at most the picture.
using picturereader =
    std::function<std::optional<QImage>(const std::string& path, std::string& problem)>;

// The pictures of the icon `name` that an icon theme holds, one a size, found by their names
// alone (nothing is opened): those of the player's theme, else those of its fallback theme or
// of hicolor, where applications install theirs. Of several at one size, the one in the folder
// the theme's search paths give first.
QStringList themeiconfiles(const QString& name);

// Runs `then` just after `first` has shown its first frame, for what the first frame does not
// need (the icon, the sound player).
void afterfirstframe(QWidget* first, std::function<void()> then);

// Gives every window the application's icon once `first` has shown its first frame: the icon
// theme's pictures of `name`, else the picture file `fallback`, each read by `read`. A file
// that cannot be read is left out, and the first such file is named on standard error; the
// game goes on, without an icon where none was read. Looking the icon up and readying each of
// its sizes for the window system takes longer than the rest of the start, and a window
// manager takes the icon as well a moment after the window appears.
void seticonafterfirstframe(QWidget* first, const QString& name, const QString& fallback,
                            picturereader read);

} // namespace quarnix
