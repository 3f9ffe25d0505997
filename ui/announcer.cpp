#include "announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QPalette>

namespace {

// The toolkit tells a plain widget as a filler; this one is a notification.
QAccessibleInterface* announcerAsNotification(const QString& className, QObject* object) {
    auto* announcer = qobject_cast<TAnnouncer*>(object);
    return className == u"TAnnouncer" && announcer != nullptr
               ? new QAccessibleWidget(announcer, QAccessible::Notification)
               : nullptr;
}

}  // namespace

TAnnouncer::TAnnouncer(QWidget* window) : QWidget(window), label_(new QLabel(this)) {
    static const bool toldAsNotifications = [] {
        QAccessible::installFactory(announcerAsNotification);
        return true;
    }();
    (void)toldAsNotifications;
    setObjectName(QStringLiteral("Announcer"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Nothing to see: the words are drawn in a transparent colour on no
    // background, in one pixel.
    QPalette clear = palette();
    clear.setColor(QPalette::WindowText, Qt::transparent);
    setPalette(clear);
    setGeometry(0, 0, 1, 1);
    label_->setGeometry(0, 0, 1, 1);
    hide();
}

QString TAnnouncer::words() const { return label_->text(); }

void TAnnouncer::announce(const QString& words) {
    label_->setText(words);
    setAccessibleName(words);
    // Hidden and shown again: the notification starts showing anew, and is
    // presented once more even with the same words.
    hide();
    show();
}
