// The main window, offscreen, on 14.12.2024 under Russian settings: start
// state, Enter and the buttons, the failure message box, the zero reference,
// the labels' sizing, and the regional settings read again on a locale change.
#include "window_fixture.h"

#include "date_popup.h"
#include "test_main.h"
#include "test_support/settings.h"
#include "window_test_support/context_menu.h"
#include "window_test_support/message_boxes.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QPalette>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTestEventList>
#include <QTextCharFormat>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

// WCAG's relative luminance and contrast ratio (1:1 to 21:1).
double luminance(QRgb colour) {
    auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) +
           0.0722 * linear(qBlue(colour));
}

double contrast(QRgb a, QRgb b) {
    const double first = luminance(a);
    const double second = luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// The contrast of a caption as drawn: its background is the colour most of
// its pixels have, its text the pixel that stands out most from that.
double captionContrast(const QImage& picture) {
    std::map<QRgb, int> counts;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            ++counts[picture.pixel(x, y)];
        }
    }
    const QRgb background =
        std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
            return a.second < b.second;
        })->first;
    double best = 1.0;
    for (const auto& [colour, count] : counts) {
        best = std::max(best, contrast(colour, background));
    }
    return best;
}

QPalette darkDesktopPalette() {
    QPalette dark(QColor(0x35, 0x35, 0x35));  // light text on dark grey
    dark.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
    dark.setColor(QPalette::Text, Qt::white);
    return dark;
}

// The words of the context menu a control opens for a right click; the
// menu is closed again.
QStringList contextMenuWords(QWidget* control) {
    QMenu* menu = openContextMenu(control);
    if (menu == nullptr) {
        return {};
    }
    QStringList words;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator()) {
            words.append(actionWords(action));
        }
    }
    menu->close();
    return words;
}

// The box that shows an uncaught failure: the program's title, a stop
// icon, the message with its full stop, and one OK button.
void checkFailureBox(const ShownBox& shown, const QString& text) {
    QCOMPARE(shown.title, programTitle());
    QCOMPARE(shown.text, text);
    QCOMPARE(shown.icon, QMessageBox::Critical);
    QCOMPARE(shown.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

}  // namespace

class WindowTest : public WindowFixture {
    Q_OBJECT

private slots:
    void startState();
    void windowFrame();
    void centredAtFirstShowOnly();
    void failedReadKeepsOtherLabel_data();
    void failedReadKeepsOtherLabel();
    void incrementFieldTellsItsForms();
    void labelFitsCaptionWithLeftEdgeFixed_data();
    void labelFitsCaptionWithLeftEdgeFixed();
    void labelPaintsItsOwnBackground();
    void uncaughtFailureShowsMessageBoxAndGoesOn();
    void failureWhileCreatingIsShownAndWindowGoesOn();
    void zeroReferenceWithReadableFirstRow();
    void zeroReferenceWithUnreadableFirstRow();
    void settingsReadAgainOnLocaleChange();
    void contextMenusInRussian_data();
    void contextMenusInRussian();
    void accessibleNames_data();
    void accessibleNames();
    void designFontsAndTheirStandIn();
    void captionWidthsAsDesigned_data();
    void captionWidthsAsDesigned();
    void dateFitsItsField();
    void captionsReadableOnAnyPalette_data();
    void captionsReadableOnAnyPalette();
    void dateFieldsDescribeTheirDates_data();
    void dateFieldsDescribeTheirDates();
    void resultsDescribed_data();
    void resultsDescribed();
    void cutOffCaptionIsItsOwnDescription();
};

void WindowTest::startState() {
    QCOMPARE(form_->windowTitle(), programTitle());
    QCOMPARE(form_->MaskEdit1->fieldText(), kToday);
    QCOMPARE(form_->MaskEdit2->fieldText(), kToday);
    QCOMPARE(form_->MaskEdit3->fieldText(), kToday);
    QCOMPARE(form_->MaskEdit4->fieldText(), QStringLiteral("0"));
    QCOMPARE(form_->Label4->caption(), QStringLiteral("="));
    QCOMPARE(form_->Label8->caption(), QStringLiteral("="));
    QCOMPARE(QApplication::focusWidget(), form_->Button1);
    QCOMPARE(settings_.reads(), 1);
}

void WindowTest::windowFrame() {
    QCOMPARE(form_->size(), QSize(521, 226));
    QCOMPARE(form_->minimumSize(), form_->maximumSize());
    const Qt::WindowFlags flags = form_->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
}

void WindowTest::centredAtFirstShowOnly() {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QCOMPARE(form_->frameGeometry().center().x(), screen.center().x());
    QVERIFY(qAbs(form_->frameGeometry().center().y() - screen.center().y()) <= 1);

    form_->hide();
    form_->move(10, 20);
    form_->show();
    QCOMPARE(form_->pos(), QPoint(10, 20));
}

void WindowTest::failedReadKeepsOtherLabel_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("difference");
    QTest::addColumn<QString>("shifted");
    QTest::addColumn<bool>("bothInside");  // both labels wholly inside the window

    const QString previousShift = QStringLiteral("= 15.12.2024");
    QTest::newRow("first date cleared")
        << "MaskEdit1" << "" << "1 дата неверно записана!" << previousShift << true;
    QTest::newRow("second date 31.04") << "MaskEdit2" << "31.04.2024"
                                       << "2 дата неверно записана!" << previousShift << true;
    QTest::newRow("start date without year")
        << "MaskEdit3" << "14.12." << "= 0 дней" << "Дата неверно записана!" << true;
    // Longer than the room the design leaves; it runs past the edge.
    QTest::newRow("increment 1.5 under comma")
        << "MaskEdit4" << "1.5" << "= 0 дней" << "Приращение неверно записано!" << false;
}

void WindowTest::failedReadKeepsOtherLabel() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, difference);
    QFETCH(QString, shifted);
    QFETCH(bool, bothInside);

    form_->MaskEdit4->setFieldText(QStringLiteral("1"));
    pressKey(Qt::Key_Return);
    QCOMPARE(form_->Label8->caption(), QStringLiteral("= 15.12.2024"));

    auto* edit = form_->findChild<TMaskEdit*>(field);
    QVERIFY(edit != nullptr);
    edit->setFieldText(text);
    pressKey(Qt::Key_Return);
    QCOMPARE(form_->Label4->caption(), difference);
    QCOMPARE(form_->Label8->caption(), shifted);
    if (bothInside) {
        QVERIFY(form_->rect().contains(form_->Label4->geometry()));
        QVERIFY(form_->rect().contains(form_->Label8->geometry()));
    }
}

// The increment field's tooltip lists its forms, the fraction with the
// decimal separator of the settings of the moment.
void WindowTest::incrementFieldTellsItsForms() {
    const QString russian = QStringLiteral("Дни: 10, -2,5; или 1 г 6 мес, 2 нед, 10 дн, 10 рд");
    QCOMPARE(form_->MaskEdit4->toolTip(), russian);
    QCOMPARE(accessibleDescription(form_->MaskEdit4), russian);

    settings_.change(calc::test::englishSettings());
#ifdef Q_OS_WIN
    SendMessageW(reinterpret_cast<HWND>(form_->winId()), WM_SETTINGCHANGE, 0,
                 reinterpret_cast<LPARAM>(L"intl"));
#else
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(qApp, &change);
#endif
    QCOMPARE(form_->MaskEdit4->toolTip(),
             QStringLiteral("Дни: 10, -2.5; или 1 г 6 мес, 2 нед, 10 дн, 10 рд"));
}

// Label8 after a long message, then the row's increment and, in one row, a
// larger font: the label fits its caption, with its left edge where it was.
void WindowTest::labelFitsCaptionWithLeftEdgeFixed_data() {
    QTest::addColumn<QString>("increment");
    QTest::addColumn<int>("fontPixels");  // 0: the design's font
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("pastTheEdge");

    QTest::newRow("long message runs past the edge")
        << "abc" << 0 << "Приращение неверно записано!" << true;
    QTest::newRow("shorter caption shrinks it") << "0" << 0 << "= 14.12.2024" << false;
    QTest::newRow("font change resizes it") << "0" << 30 << "= 14.12.2024" << false;
}

void WindowTest::labelFitsCaptionWithLeftEdgeFixed() {
    QFETCH(QString, increment);
    QFETCH(int, fontPixels);
    QFETCH(QString, caption);
    QFETCH(bool, pastTheEdge);

    TLabel* label = form_->Label8;
    const QPoint topLeft = label->pos();
    form_->MaskEdit4->setFieldText(QStringLiteral("abc"));
    pressKey(Qt::Key_Return);
    form_->MaskEdit4->setFieldText(increment);
    pressKey(Qt::Key_Return);
    if (fontPixels != 0) {
        QFont larger = label->font();
        larger.setPixelSize(fontPixels);
        label->setFont(larger);
    }

    QCOMPARE(label->caption(), caption);
    QCOMPARE(label->pos(), topLeft);
    const int advance = label->fontMetrics().horizontalAdvance(caption);
    QVERIFY2(label->width() >= advance && label->width() <= advance + 1,
             qPrintable(QStringLiteral("%1 px wide for a caption of %2 px")
                            .arg(label->width())
                            .arg(advance)));
    QCOMPARE(label->x() + label->width() > form_->width(), pastTheEdge);
}

// A caption is opaque: drawn on a face of its own colour, nothing of the
// window's face shows through around its text.
void WindowTest::labelPaintsItsOwnBackground() {
    form_->Button1->click();
    TLabel* label = form_->Label4;
    QCOMPARE(label->caption(), QStringLiteral("= 0 дней"));
    const QColor face = form_->palette().color(QPalette::Window);
    QPalette own = label->palette();
    own.setColor(QPalette::Window, Qt::yellow);
    label->setPalette(own);

    const QImage picture = form_->grab(label->geometry()).toImage();
    QCOMPARE(picture.pixelColor(0, 0), QColor(Qt::yellow));
    QCOMPARE(picture.pixelColor(picture.width() - 1, picture.height() - 1), QColor(Qt::yellow));
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            QVERIFY2(picture.pixelColor(x, y) != face,
                     qPrintable(QStringLiteral("the window's face at %1, %2").arg(x).arg(y)));
        }
    }
}

void WindowTest::uncaughtFailureShowsMessageBoxAndGoesOn() {
    form_->MaskEdit1->setFieldText(QStringLiteral("14.01.2025"));
    form_->MaskEdit4->setFieldText(QStringLiteral("1e12"));
    MessageBoxAnswerer boxes;
    pressKey(Qt::Key_Return);

    QCOMPARE(boxes.shown().size(), 1);
    checkFailureBox(boxes.shown().first(), QStringLiteral("Invalid floating point operation."));
    // The difference was written before the failure; the shift row was not.
    QCOMPARE(form_->Label4->caption(), QStringLiteral("= 31 дней"));
    QCOMPARE(form_->Label8->caption(), QStringLiteral("="));

    // The program goes on: the window gets the keyboard back, with the focus
    // where it was, and the keys and the buttons still work.
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    QCOMPARE(QApplication::focusWidget(), form_->Button1);
    form_->MaskEdit4->setFieldText(QStringLiteral("1"));
    pressKey(Qt::Key_Return);
    QCOMPARE(form_->Label8->caption(), QStringLiteral("= 15.12.2024"));
    form_->MaskEdit4->setFieldText(QStringLiteral("-1e12"));
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    QCOMPARE(boxes.shown().size(), 2);
    QVERIFY(boxes.unexpected().isEmpty());
    QVERIFY(form_->isVisible());
}

// A clock beyond 9999 cannot give a start date: FormCreate fails at its
// first field. The failure is shown as any handler's, and the window goes
// on as far as FormCreate filled it.
void WindowTest::failureWhileCreatingIsShownAndWindowGoesOn() {
    const calc::test::FixedClock beyond(10000, 1, 1);
    MessageBoxAnswerer boxes;
    TForm1 window(beyond, settings_.source());

    QCOMPARE(boxes.shown().size(), 1);
    checkFailureBox(boxes.shown().first(), QStringLiteral("Invalid argument to date encode."));
    QCOMPARE(window.windowTitle(), programTitle());
    QCOMPARE(window.MaskEdit1->fieldText(), QStringLiteral("  .  .    "));
    QCOMPARE(window.MaskEdit3->fieldText(), QStringLiteral("  .  .    "));
    QCOMPARE(window.MaskEdit4->fieldText(), QStringLiteral("MaskEdit4"));

    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(window.Button1, Qt::Key_Return);
    QCOMPARE(window.Label4->caption(), QStringLiteral("1 дата неверно записана!"));
}

void WindowTest::zeroReferenceWithReadableFirstRow() {
    form_->MaskEdit2->setFieldText(QStringLiteral("01.12.2024"));
    form_->Button2->click();
    QCOMPARE(form_->MaskEdit3->fieldText(), QStringLiteral("30.12.1899"));
    QCOMPARE(form_->MaskEdit4->fieldText(), QStringLiteral("45640"));
    QCOMPARE(form_->Label4->caption(), QStringLiteral("= 13 дней"));
    QCOMPARE(form_->Label8->caption(), QStringLiteral("= ") + kToday);
}

void WindowTest::zeroReferenceWithUnreadableFirstRow() {
    form_->MaskEdit4->setFieldText(QStringLiteral("3"));
    form_->Button1->click();
    QCOMPARE(form_->Label8->caption(), QStringLiteral("= 17.12.2024"));

    form_->MaskEdit1->setFieldText(QStringLiteral("14.13.2024"));
    form_->Button2->click();
    QCOMPARE(form_->MaskEdit3->fieldText(), QStringLiteral("30.12.1899"));
    QCOMPARE(form_->MaskEdit4->fieldText(), QStringLiteral("45640"));
    QCOMPARE(form_->Label4->caption(), QStringLiteral("1 дата неверно записана!"));
    QCOMPARE(form_->Label8->caption(), QStringLiteral("= 17.12.2024"));
}

void WindowTest::settingsReadAgainOnLocaleChange() {
    form_->MaskEdit4->setFieldText(QStringLiteral("1,5"));
    form_->Button1->click();
    QCOMPARE(form_->Label8->caption(), QStringLiteral("= 15.12.2024"));

    // The user switches to English settings, and the system announces it:
    // on Linux Qt tells the application, which passes it on to every window;
    // Windows tells each window in a message of its own.
    settings_.change(calc::test::englishSettings());
#ifdef Q_OS_WIN
    SendMessageW(reinterpret_cast<HWND>(form_->winId()), WM_SETTINGCHANGE, 0,
                 reinterpret_cast<LPARAM>(L"intl"));
#else
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(qApp, &change);
#endif
    QCOMPARE(settings_.reads(), 2);

    form_->Button1->click();
    QCOMPARE(form_->Label8->caption(), QStringLiteral("Приращение неверно записано!"));
    form_->MaskEdit4->setFieldText(QStringLiteral("1.5"));
    form_->Button1->click();
    QCOMPARE(form_->Label8->caption(), QStringLiteral("= 15.12.2024"));
}

// What a screen reader hears of each control: its name, and which button is
// the default one that Enter presses.
void WindowTest::accessibleNames_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("defaultButton");
    QTest::newRow("MaskEdit1") << "MaskEdit1" << "1 дата" << false;
    QTest::newRow("MaskEdit2") << "MaskEdit2" << "2 дата" << false;
    QTest::newRow("MaskEdit3") << "MaskEdit3" << "Дата" << false;
    QTest::newRow("MaskEdit4") << "MaskEdit4" << "Приращение" << false;
    QTest::newRow("Button1") << "Button1" << "Вычислить" << true;
    QTest::newRow("Button2") << "Button2" << "Нулевой отсчет" << false;
    QTest::newRow("Label4") << "Label4" << "= 0 дней" << false;
    QTest::newRow("Label8") << "Label8" << "= 14.12.2024" << false;
}

void WindowTest::accessibleNames() {
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(bool, defaultButton);
    form_->Button1->click();  // gives the result labels their captions
    auto* target = form_->findChild<QWidget*>(control);
    QVERIFY(target != nullptr);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(target);
    QVERIFY(accessible != nullptr);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    QCOMPARE(bool(accessible->state().defaultButton), defaultButton);
}

void WindowTest::contextMenusInRussian_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QStringList>("words");
    const QStringList field = {"Отменить действие", "Повторить действие", "Вырезать",
                               "Копировать", "Вставить", "Удалить", "Выделить всё"};
    QTest::newRow("date field") << "MaskEdit1" << field + QStringList{"Календарь…", "Сегодня"};
    QTest::newRow("increment field") << "MaskEdit4" << field;
    QTest::newRow("difference") << "Label4" << QStringList{"Копировать", "Выделить всё"};
    QTest::newRow("shifted date") << "Label8" << QStringList{"Копировать", "Выделить всё"};
}

void WindowTest::contextMenusInRussian() {
    QFETCH(QString, control);
    QFETCH(QStringList, words);
    auto* target = form_->findChild<QWidget*>(control);
    QVERIFY(target != nullptr);
    QCOMPARE(contextMenuWords(target), words);
}

// Without the design's family on the machine, every control is drawn in its
// metric-compatible stand-in, at the design's pixel heights (−19 and −11 at
// 96 dpi), and the application's own font stays the desktop's (message boxes
// and context menus use it).
void WindowTest::designFontsAndTheirStandIn() {
    if (QFontDatabase::families().contains(QStringLiteral("MS Sans Serif"))) {
        QSKIP("the design's own font is installed here");
    }
    const QFont before = QApplication::font();
    const TForm1 other(clock_, settings_.source());
    QCOMPARE(QApplication::font(), before);

    QCOMPARE(QFontInfo(other.Button2->font()).family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(QFontInfo(other.Button2->font()).pixelSize(), 11);
    for (const QWidget* control : std::initializer_list<const QWidget*>{
             other.Label1, other.Label8, other.Button1, other.MaskEdit1, other.MaskEdit4}) {
        QCOMPARE(QFontInfo(control->font()).family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(QFontInfo(control->font()).pixelSize(), 19);
    }
}

// Each caption against the width the design gives it at 96 dpi, within 6 %
// and at least 2 px.
void WindowTest::captionWidthsAsDesigned_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("designWidth");
    QTest::newRow("Label1 1 дата:") << "Label1" << 62;
    QTest::newRow("Label2 2 дата:") << "Label2" << 62;
    QTest::newRow("Label3 -") << "Label3" << 6;
    QTest::newRow("Label4 =") << "Label4" << 11;
    QTest::newRow("Label5 Дата:") << "Label5" << 49;
    QTest::newRow("Label6 Приращение:") << "Label6" << 118;
    QTest::newRow("Label7 +") << "Label7" << 11;
    QTest::newRow("Label8 =") << "Label8" << 11;
}

void WindowTest::captionWidthsAsDesigned() {
    QFETCH(QString, label);
    QFETCH(int, designWidth);
    QCOMPARE(form_->logicalDpiX(), 96);
    const auto* caption = form_->findChild<TLabel*>(label);
    QVERIFY(caption != nullptr);
    const double tolerance = std::max(2.0, 0.06 * designWidth);
    QVERIFY2(std::abs(caption->width() - designWidth) <= tolerance,
             qPrintable(QStringLiteral("%1 is %2 px wide, the design %3 px")
                            .arg(label)
                            .arg(caption->width())
                            .arg(designWidth)));
}

// Every caption at least 3:1 against its own background, on a window built
// under a light and under a dark desktop palette, measured on its picture.
void WindowTest::captionsReadableOnAnyPalette_data() {
    QTest::addColumn<QPalette>("desktop");
    QTest::newRow("light") << QPalette(QColor(0xEF, 0xEF, 0xEF));
    QTest::newRow("dark") << darkDesktopPalette();
}

void WindowTest::captionsReadableOnAnyPalette() {
    QFETCH(QPalette, desktop);
    const QPalette before = QApplication::palette();
    QApplication::setPalette(desktop);
    TForm1 window(clock_, settings_.source());
    window.Button1->click();  // results in both result labels
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage picture = window.grab().toImage();
    QApplication::setPalette(before);

    for (const TLabel* label : {window.Label1, window.Label2, window.Label3, window.Label4,
                                window.Label5, window.Label6, window.Label7, window.Label8}) {
        const double ratio = captionContrast(picture.copy(label->geometry()));
        qInfo("%s \"%s\": %.2f:1", qPrintable(label->objectName()),
              qPrintable(label->caption()), ratio);
        QVERIFY2(ratio >= 3.0, qPrintable(QStringLiteral("%1 at %2:1")
                                              .arg(label->objectName())
                                              .arg(ratio, 0, 'f', 2)));
    }
}

// A date fits its field whole, with room for the cursor after it: nothing
// scrolls out at the left.
void WindowTest::dateFitsItsField() {
    TMaskEdit* field = form_->MaskEdit1;
    field->setFieldText(QStringLiteral("28.08.2088"));  // wide digits
    focus(field);
    field->end(false);
    const QRect cursor = field->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    QVERIFY2(cursor.right() < field->width() - 2, "the cursor after the date is cut off");
    QCOMPARE(field->cursorPositionAt(QPoint(4, field->height() / 2)), 0);
}

// While a date field holds a valid date, its tooltip and accessible
// description say it in words; otherwise it has none. Typing updates it.
void WindowTest::dateFieldsDescribeTheirDates_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");   // assigned
    QTest::addColumn<QString>("typed");  // then typed from the first position
    QTest::addColumn<QString>("words");
    const QString none;
    QTest::newRow("today at start") << "MaskEdit1" << QString() << QString()
                                    << "суббота, 14 декабря 2024 г.";
    QTest::newRow("the example") << "MaskEdit2" << "16.12.2026" << QString()
                                 << "среда, 16 декабря 2026 г.";
    QTest::newRow("short year through the window")
        << "MaskEdit3" << "01.03.25" << QString() << "суббота, 1 марта 2025 г.";
    QTest::newRow("first date") << "MaskEdit1" << "01.01.0001" << QString()
                                << "понедельник, 1 января 1 г.";
    QTest::newRow("no 31 April") << "MaskEdit2" << "31.04.2024" << QString() << none;
    QTest::newRow("month missing") << "MaskEdit3" << "14.  .2024" << QString() << none;
    QTest::newRow("typed to a valid date") << "MaskEdit1" << "31.04.2024" << "30"
                                           << "вторник, 30 апреля 2024 г.";
    QTest::newRow("typed to an invalid one") << "MaskEdit2" << "29.02.2024" << "2902.2023"
                                             << none;
}

void WindowTest::dateFieldsDescribeTheirDates() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, typed);
    QFETCH(QString, words);
    auto* edit = form_->findChild<TMaskEdit*>(field);
    QVERIFY(edit != nullptr);
    if (!text.isNull()) {
        edit->setFieldText(text);
    }
    if (!typed.isNull()) {
        focus(edit);
        edit->setCursorPosition(0);
        QTest::keyClicks(edit, typed);
    }
    QCOMPARE(edit->toolTip(), words);
    QCOMPARE(accessibleDescription(edit), words);
}

// After each calculation the results' tooltips and accessible descriptions:
// the difference broken down, the shifted date in words; none for a
// message that fits the window, a date before 01.01.0001, or a shift that
// failed with a message box. A first calculation gives both results words to lose.
void WindowTest::resultsDescribed_data() {
    QTest::addColumn<QStringList>("fields");  // MaskEdit1..MaskEdit4
    QTest::addColumn<QString>("difference");
    QTest::addColumn<QString>("shifted");
    QTest::addColumn<bool>("messageBox");
    const QString before = QStringLiteral("воскресенье, 15 декабря 2024 г.");  // 14.12.2024 + 1
    QTest::newRow("the example") << QStringList{"16.12.2026", "30.11.2023", "14.12.2024", "2"}
                                 << "3 года 16 дней; 158 недель 6 дней; 753 рабочих дня"
                                 << "понедельник, 16 декабря 2024 г." << false;
    QTest::newRow("negative") << QStringList{"30.11.2023", "16.12.2026", "14.12.2024", "1"}
                              << "-3 года -16 дней; -158 недель -6 дней; -753 рабочих дня" << before
                              << false;
    QTest::newRow("negative under a week: said once")
        << QStringList{"11.12.2024", "14.12.2024", "14.12.2024", "1"} << "-3 дня; -2 рабочих дня"
        << before << false;
    QTest::newRow("zero") << QStringList{"14.12.2024", "14.12.2024", "14.12.2024", "0"}
                          << "0 дней" << "суббота, 14 декабря 2024 г." << false;
    QTest::newRow("five-digit year") << QStringList{"14.12.2024", "14.12.2024", "31.12.9999", "1"}
                                     << "0 дней" << "суббота, 1 января 10000 г." << false;
    QTest::newRow("before 01.01.0001") << QStringList{"14.12.2024", "14.12.2024", "01.01.0001", "-1"}
                                       << "0 дней" << QString() << false;
    QTest::newRow("first date fails, shift untouched")
        << QStringList{"31.04.2024", "14.12.2024", "14.12.2024", "5"} << QString() << before << false;
    // The one message longer than the room the window leaves: cut off at the
    // window's edge, it is its own description.
    QTest::newRow("increment fails") << QStringList{"14.12.2024", "14.12.2024", "14.12.2024", "abc"}
                                     << "0 дней" << "Приращение неверно записано!" << false;
    QTest::newRow("shift fails past the writer's range")
        << QStringList{"14.12.2024", "14.12.2024", "14.12.2024", "1e12"} << "0 дней" << QString()
        << true;
}

void WindowTest::resultsDescribed() {
    QFETCH(QStringList, fields);
    QFETCH(QString, difference);
    QFETCH(QString, shifted);
    QFETCH(bool, messageBox);

    form_->MaskEdit1->setFieldText(QStringLiteral("15.12.2024"));
    form_->MaskEdit4->setFieldText(QStringLiteral("1"));
    form_->Button1->click();
    QCOMPARE(form_->Label4->toolTip(), QStringLiteral("1 день; 0 рабочих дней"));
    QCOMPARE(form_->Label8->toolTip(), QStringLiteral("воскресенье, 15 декабря 2024 г."));

    const QList<TMaskEdit*> edits = {form_->MaskEdit1, form_->MaskEdit2, form_->MaskEdit3,
                                     form_->MaskEdit4};
    for (qsizetype i = 0; i < edits.size(); ++i) {
        edits.at(i)->setFieldText(fields.at(i));
    }
    MessageBoxAnswerer boxes;
    QTest::mouseClick(form_->Button1, Qt::LeftButton);  // a dispatch, for the message box
    QCOMPARE(boxes.shown().size(), messageBox ? 1 : 0);
    QCOMPARE(form_->Label4->toolTip(), difference);
    QCOMPARE(accessibleDescription(form_->Label4), difference);
    QCOMPARE(form_->Label8->toolTip(), shifted);
    QCOMPARE(accessibleDescription(form_->Label8), shifted);
}

// A failure caption the window cuts off has its whole text as its tooltip
// and accessible description, until a result that fits replaces it.
void WindowTest::cutOffCaptionIsItsOwnDescription() {
    const QString message = QStringLiteral("Приращение неверно записано!");
    form_->MaskEdit4->setFieldText(QStringLiteral("abc"));
    form_->Button1->click();
    TLabel* label = form_->Label8;
    QCOMPARE(label->caption(), message);
    QVERIFY(label->x() + label->width() > form_->width());
    QCOMPARE(label->toolTip(), message);
    QCOMPARE(accessibleDescription(label), message);

    // A message that fits says nothing more.
    form_->MaskEdit1->setFieldText(QStringLiteral("31.04.2024"));
    form_->Button1->click();
    QCOMPARE(form_->Label4->caption(), QStringLiteral("1 дата неверно записана!"));
    QVERIFY(form_->rect().contains(form_->Label4->geometry()));
    QCOMPARE(form_->Label4->toolTip(), QString());

    form_->MaskEdit1->setFieldText(kToday);
    form_->MaskEdit4->setFieldText(QStringLiteral("1"));
    form_->Button1->click();
    QCOMPARE(label->caption(), QStringLiteral("= 15.12.2024"));
    QCOMPARE(label->toolTip(), QStringLiteral("воскресенье, 15 декабря 2024 г."));
}

int main(int argc, char* argv[]) { return runWindowTest<WindowTest>(argc, argv); }

#include "window_test.moc"
