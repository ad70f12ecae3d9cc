/*
 * Gives assistive tools a view of marked widgets that leaves their decorative children out. A
 * widget marked with markholdsdecoration is given, by the factory that installaccessibility
 * registers, an interface listing only its child widgets that are neither windows nor decorative.
 * The widget named "board" also reports the score label's text as its description. Unmarked
 * widgets get Qt's own interfaces.
 */
#include "accessibility.h"

#include "controls.h"

#include <QAccessibleWidget>
#include <QLabel>

namespace quarnix {

bool holdsdecoration(const QWidget* widget) {
    return widget->property("quarnixholdsdecoration").toBool();
}

namespace {

// A widget's interface whose children are its child widgets less the decorative ones.
class withoutdecoration : public QAccessibleWidget {
  public:
    withoutdecoration(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    // The list is rebuilt on each call, so counts and indexes follow the widget's children as they
    // are now, in children() order.
    int childCount() const override { return static_cast<int>(shown().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> children = shown();
        return index >= 0 && index < children.size()
                   ? QAccessible::queryAccessibleInterface(children[index])
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // A decorative child is not in the list, so indexOf gives -1 for it.
        return child != nullptr ? static_cast<int>(shown().indexOf(child->object())) : -1;
    }

  private:
    QList<QWidget*> shown() const {
        QList<QWidget*> children;
        for (QObject* object : widget()->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            // Child widgets that are windows of their own, such as dialogs, are left out.
            if (child != nullptr && !child->isWindow() && !isdecorative(child)) {
                children << child;
            }
        }
        return children;
    }
};

// The board: its name, and the score as its description.
class boardinterface final : public withoutdecoration {
  public:
    explicit boardinterface(QWidget* widget) : withoutdecoration(widget, QAccessible::Client) {}

    QString text(QAccessible::Text kind) const override {
        if (kind != QAccessible::Description) {
            return withoutdecoration::text(kind);
        }
        // findChild searches all descendants, not only direct children.
        const auto* score = widget()->findChild<QLabel*>(QStringLiteral("Label1"));
        const QString text = score != nullptr ? score->text() : QString();
        // A missing or empty label gives "No game dealt yet"; a label reading 120 gives "Score:
        // 120".
        return text.isEmpty() ? QStringLiteral("No game dealt yet")
                              : QStringLiteral("Score: %1").arg(text);
    }
};

QAccessibleInterface* interfacefor(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr || !holdsdecoration(widget)) {
        return nullptr; // Qt's own interface
    }
    if (widget->objectName() == QLatin1String("board")) {
        return new boardinterface(widget);
    }
    // A marked top-level window is presented as a dialog.
    return new withoutdecoration(widget,
                                 widget->isWindow() ? QAccessible::Dialog : QAccessible::Client);
}

} // namespace

void markholdsdecoration(QWidget* widget) {
    widget->setProperty("quarnixholdsdecoration", true);
}

void installaccessibility() {
    QAccessible::installFactory(interfacefor);
}

} // namespace quarnix
