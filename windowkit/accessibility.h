// What screen readers find in the game's windows: the controls a player uses, named, and
// none of the frames and empty labels that are only there to be looked at.
#pragma once

#include <QAccessibleWidget>
#include <QList>

class QLabel;
class QObject;
class QString;
class QWidget;

namespace quarnix {

// Marks a widget as decoration that screen readers pass by.
void markdecorative(QWidget* widget);
bool isdecorative(const QObject* object);

// Marks a widget whose children include decoration, so that screen readers are shown its
// other children only. Marked before any child is added: Qt settles on a widget's interface
// as soon as a child appears.
void markholdsdecoration(QWidget* widget);
bool holdsdecoration(const QWidget* widget);

// Marks a label whose text screen readers find beside its accessible name (the score beside
// "Score"): its interface gives the text as a text of its own. Marked before the label is
// first shown to a screen reader.
void markreadabletext(QLabel* label);
// Tells screen readers that a marked label's text went from `before` to `now`: one event for a
// change that may have taken many steps on the screen.
void telltextchange(QLabel& label, const QString& before, const QString& now);

// A widget's interface whose children are its child widgets less the decorative and the hidden
// ones. Windows with an interface of their own build it on this one.
class withoutdecoration : public QAccessibleWidget {
  public:
    withoutdecoration(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

  private:
    QList<QWidget*> shown() const;
};

// Installs the interface of the widgets marked as holding decoration. Once, after the
// application object is made.
void installaccessibility();

} // namespace quarnix
