// What screen readers find in the game's windows: the controls a player uses, named, and
// none of the frames and empty labels that are only there to be looked at.
#pragma once

class QWidget;

namespace quarnix {

// Marks a widget whose children include decoration (see markdecorative), so that screen
// readers are shown its other children only. Marked before any child is added: Qt settles on
// a widget's interface as soon as a child appears.
void markholdsdecoration(QWidget* widget);
bool holdsdecoration(const QWidget* widget);

// Installs the interfaces that leave decorative widgets (see markdecorative) out of their
// parents' children, and that describe the board with the score. Once, after the application
// object is made.
void installaccessibility();

} // namespace quarnix
