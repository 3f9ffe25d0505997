#include "accessible_popups.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QApplication>
#include <QList>
#include <QMenu>
#include <QWidget>

namespace {

QList<QWidget*> shownPopups() {
    QList<QWidget*> popups;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->windowType() == Qt::Popup &&
            qobject_cast<QMenu*>(widget) == nullptr) {
            popups.append(widget);
        }
    }
    return popups;
}

class ApplicationWithPopups : public QAccessibleApplication {
public:
    int childCount() const override {
        return QAccessibleApplication::childCount() + static_cast<int>(shownPopups().size());
    }

    QAccessibleInterface* child(int index) const override {
        const int windows = QAccessibleApplication::childCount();
        if (index < windows) {
            return QAccessibleApplication::child(index);
        }
        const QList<QWidget*> popups = shownPopups();
        const qsizetype popup = index - windows;
        return popup < popups.size() ? QAccessible::queryAccessibleInterface(popups.at(popup))
                                     : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        const int window = QAccessibleApplication::indexOfChild(child);
        if (window >= 0 || child == nullptr) {
            return window;
        }
        const qsizetype popup = shownPopups().indexOf(qobject_cast<QWidget*>(child->object()));
        return popup < 0 ? -1 : QAccessibleApplication::childCount() + static_cast<int>(popup);
    }
};

QAccessibleInterface* applicationWithPopups(const QString& /*className*/, QObject* object) {
    return object == qApp ? new ApplicationWithPopups : nullptr;
}

}  // namespace

void showPopupsToScreenReaders() { QAccessible::installFactory(applicationWithPopups); }
