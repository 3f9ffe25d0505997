#include "window_fixture.h"

#include "calendar_folder.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTest>

QString accessibleDescription(QWidget* control) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    return accessible != nullptr ? accessible->text(QAccessible::Description) : QStringLiteral("?");
}

void WindowFixture::init() {
    // The production calendars' folder empty for each test: the test's own
    // (test_main.h), never the user's.
    const QString calendars = CalendarFolder::standardPath();
    QVERIFY2(QStandardPaths::isTestModeEnabled() || calendars.startsWith(QDir::tempPath()),
             qPrintable(calendars));
    QDir(calendars).removeRecursively();
    settings_ = TestSettings();
    form_ = std::make_unique<TForm1>(clock_, settings_.source());
    form_->show();
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
}

void WindowFixture::cleanup() { form_.reset(); }

void WindowFixture::pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWidget* target = QApplication::focusWidget();
    QVERIFY(target != nullptr);
    QTest::keyClick(target, key, modifiers);
}

void WindowFixture::focus(QWidget* control) {
    control->setFocus(Qt::OtherFocusReason);
    QCOMPARE(QApplication::focusWidget(), control);
}
