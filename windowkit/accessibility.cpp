#include "accessibility.h"

#include <QWidget>

namespace quarnix {

namespace {
const char* const decorative = "quarnixdecorative";
const char* const holdsdecorative = "quarnixholdsdecoration";
} // namespace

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

QAccessibleInterface* withoutdecoration::child(int index) const {
    const QList<QWidget*> children = shown();
    return index >= 0 && index < children.size()
               ? QAccessible::queryAccessibleInterface(children[index])
               : nullptr;
}

int withoutdecoration::indexOfChild(const QAccessibleInterface* child) const {
    return child != nullptr ? static_cast<int>(shown().indexOf(child->object())) : -1;
}

QList<QWidget*> withoutdecoration::shown() const {
    QList<QWidget*> children;
    for (QObject* object : widget()->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (child != nullptr && !child->isWindow() && !isdecorative(child)) {
            children << child;
        }
    }
    return children;
}

namespace {

QAccessibleInterface* interfacefor(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr || !holdsdecoration(widget)) {
        return nullptr; // another factory's, or Qt's own interface
    }
    return new withoutdecoration(widget,
                                 widget->isWindow() ? QAccessible::Dialog : QAccessible::Client);
}

} // namespace

void installaccessibility() {
    QAccessible::installFactory(interfacefor);
}

} // namespace quarnix
