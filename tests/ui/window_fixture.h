// What the main window's test programs share: a window made for each test
// function with a fixed clock (14.12.2024, noon) and Russian settings, shown
// and active, and the helpers that drive it. Each program's test class
// derives from WindowFixture and keeps its own helpers to itself.
#pragma once

#include "Unit1.h"

#include "test_support/fixed_clock.h"
#include "window_test_support/test_settings.h"

#include <QObject>
#include <QString>

#include <memory>

class QWidget;

// The date fields' text at the start: the fixed clock's date.
inline const QString kToday = QStringLiteral("14.12.2024");

// What a screen reader is told of a control besides its name.
QString accessibleDescription(QWidget* control);

class WindowFixture : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

protected:
    void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void focus(QWidget* control);

    calc::test::FixedClock clock_{calc::LocalTime{2024, 12, 14, 12, 0, 0, 0}};
    TestSettings settings_;
    std::unique_ptr<TForm1> form_;
};
