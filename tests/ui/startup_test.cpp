// Start-up pieces: the application object's title and its handling of a
// failure that leaves an event handler, and the check for a display made
// before the application object exists.
#include "application.h"
#include "main_icon.h"
#include "platform.h"

#include "calc/calc.h"
#include "test_main.h"
#include "window_test_support/message_boxes.h"

#include <QImage>
#include <QTest>
#include <QTimer>

#include <set>
#include <string>
#include <vector>

namespace {

[[noreturn]] void failingCommand() { throw calc::EMathError("Arithmetic overflow"); }

// Fails in its event handler, as a command does: run as the window runs its
// handlers, or straight from the event's dispatch.
class FailingObject : public QObject {
public:
    explicit FailingObject(bool asHandler) : asHandler_(asHandler) {}

    bool event(QEvent* event) override {
        if (event->type() != QEvent::User) {
            return QObject::event(event);
        }
        if (asHandler_) {
            TApplication::runHandler(failingCommand);
        } else {
            failingCommand();
        }
        return true;
    }

private:
    bool asHandler_;
};

// Sets or clears an environment variable for one scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const QByteArray& value) : name_(name) {
        had_ = qEnvironmentVariableIsSet(name);
        old_ = qgetenv(name);
        if (value.isNull()) {
            qunsetenv(name);
        } else {
            qputenv(name, value);
        }
    }
    ~ScopedEnv() {
        if (had_) {
            qputenv(name_, old_);
        } else {
            qunsetenv(name_);
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    bool had_ = false;
    QByteArray old_;
};

}  // namespace

class StartupTest : public QObject {
    Q_OBJECT

private slots:
    void titleNamesMessageBoxes();
    void iconIs32By32In16ColoursWithTransparency();
    void fullStop_data();
    void fullStop();
    void failureLeavingHandlerIsShownAndProgramGoesOn_data();
    void failureLeavingHandlerIsShownAndProgramGoesOn();
    void failureOutsideDispatchGoesToCaller();
    void missingDisplay_data();
    void missingDisplay();
};

// The application as the program's entry makes it: titled with programTitle(), which
// captions the message boxes, and a change of title captions the next one.
void StartupTest::titleNamesMessageBoxes() {
    auto* application = qobject_cast<TApplication*>(qApp);
    QVERIFY(application != nullptr);
    QVERIFY(!QApplication::windowIcon().isNull());
    MessageBoxAnswerer boxes;
    application->showFailure("Ошибка");
    application->setTitle(QStringLiteral("Другое"));
    application->showFailure("Ошибка");
    application->setTitle(programTitle());

    QCOMPARE(boxes.shown().size(), 2);
    QCOMPARE(boxes.shown().at(0).title, programTitle());
    QCOMPARE(boxes.shown().at(1).title, QStringLiteral("Другое"));
}

void StartupTest::iconIs32By32In16ColoursWithTransparency() {
    const QImage icon = mainIconImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(icon.size(), QSize(32, 32));
    std::set<QRgb> colours;
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x) {
            const QRgb pixel = icon.pixel(x, y);
            QVERIFY2(qAlpha(pixel) == 0 || qAlpha(pixel) == 255, "a mask, not a blend");
            if (qAlpha(pixel) != 0) {
                colours.insert(pixel);
            }
        }
    }
    QVERIFY(colours.size() <= 15);  // and transparency: 16 in all
    for (const QPoint corner : {QPoint(0, 0), QPoint(31, 0), QPoint(31, 31)}) {
        QCOMPARE(qAlpha(icon.pixel(corner)), 0);
    }
    QVERIFY(colours.count(qRgb(0x00, 0x80, 0x80)) == 1);  // teal
    QVERIFY(colours.count(qRgb(0xFF, 0xFF, 0x00)) == 1);  // yellow
}

void StartupTest::fullStop_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");

    QTest::newRow("letter") << "Invalid floating point operation"
                            << "Invalid floating point operation.";
    QTest::newRow("Cyrillic letter") << "Ошибка" << "Ошибка.";
    QTest::newRow("digit") << "at 45640" << "at 45640.";
    QTest::newRow("slash sorts above") << "a/" << "a/.";
    QTest::newRow("full stop already") << "Done." << "Done.";
    QTest::newRow("exclamation sorts below") << "Стоп!" << "Стоп!";
    QTest::newRow("hyphen sorts below") << "a-" << "a-";
    QTest::newRow("blank sorts below") << "a " << "a ";
    QTest::newRow("empty") << "" << "";
}

void StartupTest::fullStop() {
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(QString::fromStdString(TApplication::withFullStop(message.toStdString())), shown);
}

void StartupTest::failureLeavingHandlerIsShownAndProgramGoesOn_data() {
    QTest::addColumn<bool>("asHandler");
    QTest::newRow("from a handler") << true;
    QTest::newRow("from the dispatch") << false;
}

void StartupTest::failureLeavingHandlerIsShownAndProgramGoesOn() {
    QFETCH(bool, asHandler);
    MessageBoxAnswerer boxes;
    FailingObject failing(asHandler);
    QEvent event(QEvent::User);
    QCOMPARE(QCoreApplication::sendEvent(&failing, &event), asHandler);
    QCOMPARE(boxes.shown().size(), 1);
    const ShownBox shown = boxes.shown().first();
    QCOMPARE(shown.title, programTitle());
    QCOMPARE(shown.text, QStringLiteral("Arithmetic overflow."));
    QCOMPARE(shown.icon, QMessageBox::Critical);
    QCOMPARE(shown.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));

    // Posted events still flow afterwards.
    bool delivered = false;
    QTimer::singleShot(0, qApp, [&] { delivered = true; });
    QCoreApplication::processEvents();
    QVERIFY(delivered);
}

void StartupTest::failureOutsideDispatchGoesToCaller() {
    QVERIFY_THROWS_EXCEPTION(calc::EMathError, TApplication::runHandler(failingCommand));
    QVERIFY(QApplication::activeModalWidget() == nullptr);
}

void StartupTest::missingDisplay_data() {
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("wayland");
    QTest::addColumn<QByteArray>("platform");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("missing");

    const QByteArray unset;
    QTest::newRow("nothing set") << unset << unset << unset << QStringList() << true;
    QTest::newRow("empty DISPLAY") << QByteArray("") << unset << unset << QStringList() << true;
    QTest::newRow("xcb without DISPLAY")
        << unset << unset << QByteArray("xcb") << QStringList() << true;
    QTest::newRow("DISPLAY") << QByteArray(":0") << unset << unset << QStringList() << false;
    QTest::newRow("WAYLAND_DISPLAY")
        << unset << QByteArray("wayland-0") << unset << QStringList() << false;
    QTest::newRow("offscreen platform")
        << unset << unset << QByteArray("offscreen") << QStringList() << false;
    QTest::newRow("wayland without WAYLAND_DISPLAY")
        << unset << unset << QByteArray("wayland") << QStringList() << true;
    QTest::newRow("-platform argument")
        << unset << unset << unset << QStringList{"-platform", "vnc"} << false;
    QTest::newRow("--platform argument")
        << unset << unset << unset << QStringList{"--platform", "vnc"} << false;
}

void StartupTest::missingDisplay() {
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, wayland);
    QFETCH(QByteArray, platform);
    QFETCH(QStringList, arguments);
    QFETCH(bool, missing);

    const ScopedEnv displayEnv("DISPLAY", display);
    const ScopedEnv waylandEnv("WAYLAND_DISPLAY", wayland);
    const ScopedEnv platformEnv("QT_QPA_PLATFORM", platform);
    std::vector<std::string> storage{"sutomer"};
    for (const QString& argument : arguments) {
        storage.push_back(argument.toStdString());
    }
    std::vector<char*> argv;
    for (std::string& argument : storage) {
        argv.push_back(argument.data());
    }

    const auto message = missingDisplayMessage(static_cast<int>(argv.size()), argv.data());
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
    QCOMPARE(message.has_value(), missing);
    if (missing) {
        QVERIFY(message->find("xvfb-run") != std::string::npos);
    }
#else
    Q_UNUSED(missing);
    QVERIFY(!message.has_value());
#endif
}

int main(int argc, char* argv[]) { return runWindowTest<StartupTest>(argc, argv); }

#include "startup_test.moc"
