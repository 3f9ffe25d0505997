// A keyboard storm on the main window, offscreen, on 14.12.2024 under Russian
// settings: 20,000 random key presses (fewer where SUTOMER_STORM_EVENTS says
// so) with a fixed seed (digits, ".", letters, signs, Tab, Shift+Tab, Enter,
// Escape, Space, Delete, Backspace, arrows, Home, End) and pastes of random
// texts of up to 100,000 characters, in batches. After each batch the date
// fields still hold the DD.MM.YYYY form, the result labels hold texts the
// program writes, the focus is still in the window, and Enter then shows
// exactly what the core computes from the fields. Every message box that
// appears is answered with OK.
#include "Unit1.h"
#include "application.h"

#include "test_support/captions.h"
#include "test_support/fixed_clock.h"
#include "test_support/string_form.h"
#include "test_main.h"
#include "window_test_support/message_boxes.h"
#include "window_test_support/test_settings.h"

#include <QClipboard>
#include <QRegularExpression>
#include <QTest>

#include <cstdint>
#include <random>
#include <string>

namespace {

constexpr int kEvents = 20000;
constexpr int kBatch = 200;

// The number of key presses: kEvents, or SUTOMER_STORM_EVENTS where a run
// of the same storm, shorter, is enough (under Wine the window and the core
// agree as they do natively, and only the platform's part differs).
int stormEvents() {
    bool ok = false;
    const int events = qEnvironmentVariableIntValue("SUTOMER_STORM_EVENTS", &ok);
    return ok && events > 0 ? events : kEvents;
}

// The storm's random choices; std::mt19937 gives the same numbers everywhere.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : engine_(seed) {}
    int below(int n) { return static_cast<int>(engine_() % static_cast<std::uint32_t>(n)); }
    QChar from(QStringView chars) { return chars.at(below(static_cast<int>(chars.size()))); }

private:
    std::mt19937 engine_;
};

// A pasted text: mostly short, one in ten from 1,000 to 100,000 characters.
QString randomPaste(Dice& dice) {
    static constexpr QStringView kChars = u"0123456789012345678901234567890123456789..,,--++eE  "
                                          u"abcxyzABCXYZдатаЯ_/:;\t\n";
    const int length = dice.below(10) == 0 ? 1000 + dice.below(99001) : 1 + dice.below(40);
    QString text;
    text.reserve(length);
    for (int i = 0; i < length; ++i) text.append(dice.from(kChars));
    return text;
}

// A text that makes a field readable: a date's eight digits (the mask puts
// in the dots) for a date field, an increment for the plain one.
QString readableText(Dice& dice, bool dateField) {
    if (dateField) {
        return QStringLiteral("%1%2%3")
            .arg(1 + dice.below(28), 2, 10, QChar(u'0'))
            .arg(1 + dice.below(12), 2, 10, QChar(u'0'))
            .arg(dice.below(4) == 0 ? 1 + dice.below(9999) : 1900 + dice.below(200), 4, 10,
                 QChar(u'0'));
    }
    // Some go beyond the dates the writer can write: a message box.
    static const QStringList kIncrements = {
        QStringLiteral("31"),   QStringLiteral("-14"),   QStringLiteral("0,5"),
        QStringLiteral("-0,5"), QStringLiteral("1e12"),  QStringLiteral("-45640"),
        QStringLiteral("3e6"),  QStringLiteral("1e400"), QStringLiteral("2958465"),
        QStringLiteral("-1e6"), QStringLiteral("1,5e3"), QStringLiteral("7"),
        QStringLiteral("5e7"),  QStringLiteral("-1e12"), QStringLiteral("-5e9")};
    return kIncrements.at(dice.below(static_cast<int>(kIncrements.size())));
}

// Sends one random key, a paste, or a run of keys to whichever control has
// the focus. Returns how many key events it sent.
int sendRandomKeys(Dice& dice, QWidget* window) {
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr) target = window;
    const auto click = [target](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(target, key, modifiers);
        return 1;
    };
    const auto type = [target](QChar c) {
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
        return 1;
    };
    static constexpr Qt::Key kMoves[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up,
                                         Qt::Key_Down, Qt::Key_Home,  Qt::Key_End};

    int roll = dice.below(100);
    if ((roll -= 15) < 0) {
        // Home, Shift+End selects the whole field; the text replaces it.
        const auto* edit = qobject_cast<TMaskEdit*>(target);
        const QString text = readableText(dice, edit == nullptr || edit->isMasked());
        click(Qt::Key_Home);
        click(Qt::Key_End, Qt::ShiftModifier);
        for (const QChar c : text) type(c);
        return 2 + static_cast<int>(text.size());
    }
    if ((roll -= 25) < 0) return type(dice.from(u"0123456789"));
    if ((roll -= 6) < 0) return type(u'.');
    if ((roll -= 5) < 0) return type(dice.from(u"abcdefghijklmnopqrstuvwxyzABCXYZдатаЯ"));
    if ((roll -= 4) < 0) return type(dice.from(u",-+eE"));
    if ((roll -= 9) < 0) return click(Qt::Key_Tab);
    if ((roll -= 5) < 0) return click(Qt::Key_Backtab, Qt::ShiftModifier);
    if ((roll -= 4) < 0) return click(Qt::Key_Return);
    if ((roll -= 1) < 0) return click(Qt::Key_Enter, Qt::KeypadModifier);
    if ((roll -= 3) < 0) return click(Qt::Key_Escape);
    if ((roll -= 3) < 0) return click(Qt::Key_Space);
    if ((roll -= 4) < 0) return click(Qt::Key_Delete);
    if ((roll -= 5) < 0) return click(Qt::Key_Backspace);
    if ((roll -= 8) < 0) return click(kMoves[dice.below(6)]);
    QGuiApplication::clipboard()->setText(randomPaste(dice));
    return click(Qt::Key_V, Qt::ControlModifier);
}

bool isDateField(const QString& text) {
    static const QRegularExpression form(QStringLiteral("^[0-9 ]{2}\\.[0-9 ]{2}\\.[0-9 ]{4}$"));
    return form.match(text).hasMatch();
}

// What a result label may hold between two calculations.
bool isDifferenceCaption(const QString& caption) {
    const std::string text = caption.toStdString();
    return text == "=" || calc::test::isDifference(text) || calc::test::isDifferenceMessage(text);
}

bool isShiftedDateCaption(const QString& caption) {
    const std::string text = caption.toStdString();
    return text == "=" || calc::test::isShiftedDate(text) || calc::test::isShiftedDateMessage(text);
}

}  // namespace

class StormTest : public QObject {
    Q_OBJECT

private slots:
    void keyboardStorm();

private:
    void checkWindow(TForm1& form, const MessageBoxAnswerer& boxes, int sent);

    const calc::test::FixedClock clock_{2024, 12, 14};
};

void StormTest::checkWindow(TForm1& form, const MessageBoxAnswerer& boxes, int sent) {
    const QString where = QStringLiteral(" after %1 keys").arg(sent);
    for (TMaskEdit* field : {form.MaskEdit1, form.MaskEdit2, form.MaskEdit3}) {
        QVERIFY2(isDateField(field->fieldText()),
                 qPrintable(field->objectName() + " holds '" + field->fieldText() + "'" + where));
    }
    QVERIFY2(isDifferenceCaption(form.Label4->caption()), qPrintable(form.Label4->caption() + where));
    QVERIFY2(isShiftedDateCaption(form.Label8->caption()), qPrintable(form.Label8->caption() + where));
    QVERIFY2(form.isVisible(), qPrintable("the window is hidden" + where));
    QTRY_VERIFY2(form.isAncestorOf(QApplication::focusWidget()),
                 qPrintable("the focus left the window" + where));

    // Enter shows what the core makes of the fields as they are now.
    calc::test::StringForm expected;
    for (calc::Field field : {calc::Field::FirstDate, calc::Field::SecondDate,
                              calc::Field::StartDate, calc::Field::Increment}) {
        expected.setFieldText(field, form.fieldText(field));
    }
    expected.results = {form.Label4->caption().toStdString(), form.Label8->caption().toStdString()};
    QString failure;
    try {
        calc::calculate(expected, form.regionalSettings(), clock_);
    } catch (const calc::Exception& e) {
        failure = QString::fromStdString(TApplication::withFullStop(e.what()));
    }
    const qsizetype boxesBefore = boxes.shown().size();
    QTest::keyClick(form.MaskEdit1, Qt::Key_Return);
    QCOMPARE(form.Label4->caption().toStdString(), expected.results[0]);
    QCOMPARE(form.Label8->caption().toStdString(), expected.results[1]);
    if (failure.isEmpty()) {
        QCOMPARE(boxes.shown().size(), boxesBefore);
    } else {
        QCOMPARE(boxes.shown().size(), boxesBefore + 1);
        QCOMPARE(boxes.shown().last().title, programTitle());
        QCOMPARE(boxes.shown().last().text, failure);
    }
    QVERIFY2(boxes.unexpected().isEmpty(), qPrintable(boxes.unexpected().join(u' ') + where));
}

void StormTest::keyboardStorm() {
    TestSettings settings;
    TForm1 form(clock_, settings.source());
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    MessageBoxAnswerer boxes;

    Dice dice(20241214);
    int sent = 0;
    const int events = stormEvents();
    while (sent < events) {
        for (const int end = sent + kBatch; sent < end;) {
            sent += sendRandomKeys(dice, &form);
            // What the event loop does between two keys of a user, such as
            // giving the window back the keyboard after a message box.
            QCoreApplication::processEvents();
        }
        checkWindow(form, boxes, sent);
        if (QTest::currentTestFailed()) return;
    }
    // The fixed seed reaches the uncaught failure: dates beyond the writer.
    QVERIFY2(!boxes.shown().isEmpty(), "no message box appeared during the storm");
    for (const ShownBox& box : boxes.shown()) {
        QVERIFY2(box.title == programTitle() && (box.text == u"Invalid floating point operation." ||
                                              box.text == u"Arithmetic overflow."),
                 qPrintable(box.title + u'|' + box.text));
    }
    qInfo("%d keys, %lld message boxes answered", sent, static_cast<long long>(boxes.shown().size()));
}

int main(int argc, char* argv[]) { return runWindowTest<StormTest>(argc, argv); }

#include "storm_test.moc"
