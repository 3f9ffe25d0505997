#include "message_boxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

MessageBoxAnswerer::MessageBoxAnswerer(QMessageBox::StandardButton answer) : answer_(answer) {
    QCoreApplication::instance()->installEventFilter(this);
}

MessageBoxAnswerer::~MessageBoxAnswerer() {
    QCoreApplication::instance()->removeEventFilter(this);
}

bool MessageBoxAnswerer::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->isWindow() && widget->isModal()) {
            // A modal window is shown just before its event loop starts;
            // the answer waits for that loop, as a user's click would.
            QMetaObject::invokeMethod(
                this, [this, modal = QPointer<QWidget>(widget)] { answer(modal); },
                Qt::QueuedConnection);
        }
    }
    return false;
}

void MessageBoxAnswerer::answer(QWidget* modal) {
    if (modal == nullptr || !modal->isVisible()) {
        return;
    }
    auto* box = qobject_cast<QMessageBox*>(modal);
    QAbstractButton* button = nullptr;
    if (box != nullptr) {
        button = answer_ == QMessageBox::NoButton ? static_cast<QAbstractButton*>(box->defaultButton())
                                                  : box->button(answer_);
    }
    if (button == nullptr) {
        unexpected_.append(QString::fromLatin1(modal->metaObject()->className()));
        modal->close();
        return;
    }
    const auto standard = [box](QAbstractButton* b) {
        return b != nullptr ? box->standardButton(b) : QMessageBox::NoButton;
    };
    shown_.append({box->windowTitle(), box->text(), box->icon(), box->standardButtons(),
                   box->informativeText(), standard(static_cast<QAbstractButton*>(box->defaultButton())),
                   standard(box->escapeButton())});
    button->click();
}
