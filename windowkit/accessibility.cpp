/*
 * Marks widgets through dynamic properties and installs an accessible-interface factory that reads
 * those marks whenever Qt asks for an object's interface. A label marked as readable text gets a
 * static-text interface that reports the label's current text. A widget marked as holding
 * decoration gets a withoutdecoration interface, whose child list is filtered again on every
 * query.
 */
#include "accessibility.h"

#include <QAccessibleTextInterface>
#include <QLabel>
#include <QWidget>

namespace quarnix {

namespace {
// Each mark is one of these property names set to true; an unset property reads as false through
// toBool.
const char* const decorative = "quarnixdecorative";
const char* const holdsdecorative = "quarnixholdsdecoration";
const char* const readabletext = "quarnixreadabletext";

// A label as static text whose text is its own, not its accessible name.
class labeltext final : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit labeltext(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        // Handing out this object for the text interface is what lets screen readers read the
        // label's text through the methods below.
        return type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this)
                                                  : QAccessibleWidget::interface_cast(type);
    }

    // The text cannot be selected and has no caret, so every selection and cursor query reports
    // zero, and the setters do nothing.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    // Offsets index the label's current text: for "12345", start 2 and end 5 give mid(2, 3), which
    // is "345".
    QString text(int start, int end) const override { return shown().mid(start, end - start); }
    using QAccessibleWidget::text;
    int characterCount() const override { return static_cast<int>(shown().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // Reports one run over the whole text, from 0 to characterCount(), with no attributes.
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

  private:
    // Reads the label's text on each call, so a new value is seen without building a new
    // interface.
    QString shown() const { return static_cast<const QLabel*>(widget())->text(); }
};
} // namespace

void markreadabletext(QLabel* label) {
    label->setProperty(readabletext, true);
}

void telltextchange(QLabel& label, const QString& before, const QString& now) {
    // Skipped when the text is unchanged or no accessibility client is listening.
    if (now != before && QAccessible::isActive()) {
        // Offset 0 with both whole texts reports the change as one replacement of the entire text.
        QAccessibleTextUpdateEvent changed(&label, 0, before, now);
        QAccessible::updateAccessibility(&changed);
    }
}

void markdecorative(QWidget* widget) {
    widget->setProperty(decorative, true);
}

bool isdecorative(const QObject* object) {
    return object->property(decorative).toBool();
}

void markholdsdecoration(QWidget* widget) {
    widget->setProperty(holdsdecorative, true);
}

bool holdsdecoration(const QWidget* widget) {
    return widget->property(holdsdecorative).toBool();
}

int withoutdecoration::childCount() const {
    return static_cast<int>(shown().size());
}

// The index counts only the shown children; an index outside 0 to childCount() minus 1 gives null.
QAccessibleInterface* withoutdecoration::child(int index) const {
    const QList<QWidget*> children = shown();
    return index >= 0 && index < children.size()
               ? QAccessible::queryAccessibleInterface(children[index])
               : nullptr;
}

int withoutdecoration::indexOfChild(const QAccessibleInterface* child) const {
    // Gives -1 for a null child and for an object that is decoration, hidden, or not a child.
    return child != nullptr ? static_cast<int>(shown().indexOf(child->object())) : -1;
}

QList<QWidget*> withoutdecoration::shown() const {
    QList<QWidget*> children;
    // Only direct children are listed, in Qt's child order.
    for (QObject* object : widget()->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        // A control hidden until it has something to say is not there for screen readers.
        if (child != nullptr && !child->isWindow() && !child->isHidden() && !isdecorative(child)) {
            children << child;
        }
    }
    return children;
}

namespace {

QAccessibleInterface* interfacefor(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    // Labels are checked first, so a marked label gets the text interface even if it is also
    // marked as holding decoration.
    if (auto* label = qobject_cast<QLabel*>(object);
        label != nullptr && label->property(readabletext).toBool()) {
        return new labeltext(label);
    }
    if (widget == nullptr || !holdsdecoration(widget)) {
        return nullptr; // another factory's, or Qt's own interface
    }
    // A top-level window is given the dialog role; any other widget is given the client role.
    return new withoutdecoration(widget,
                                 widget->isWindow() ? QAccessible::Dialog : QAccessible::Client);
}

} // namespace

void installaccessibility() {
    QAccessible::installFactory(interfacefor);
}

} // namespace quarnix
