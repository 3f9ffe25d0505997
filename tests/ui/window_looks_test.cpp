// The main window's looks, offscreen, on 14.12.2024 under Russian settings:
// its frame and centring, the design's fonts and the captions' widths, the
// labels fitted to their captions and painting their own background, the
// captions' contrast on a light and a dark desktop, fresh and out of date, a
// date that fits its field, and every failure message read whole, wrapped
// where it does not fit on one line. ctest runs the captions' slots again at
// 200 % (QT_SCALE_FACTOR=2).
#include "window_fixture.h"

#include "test_main.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QPalette>
#include <QScreen>
#include <QTest>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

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

// The part of a window's picture where a control of it is, whatever the
// picture's pixels per logical pixel.
QImage pictureOf(const QImage& window, const QRect& place) {
    const qreal ratio = window.devicePixelRatio();
    return window.copy(QRect((QPointF(place.topLeft()) * ratio).toPoint(),
                             (QSizeF(place.size()) * ratio).toSize()));
}

// The background of a caption's picture, the colour most of its pixels have.
QRgb backgroundOf(const QImage& picture) {
    std::map<QRgb, int> counts;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            ++counts[picture.pixel(x, y)];
        }
    }
    return std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
               return a.second < b.second;
           })->first;
}

// The pixel of a caption's picture that stands out most from its background,
// the colour its text is drawn in.
QRgb inkOf(const QImage& picture) {
    const QRgb background = backgroundOf(picture);
    QRgb ink = background;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (contrast(picture.pixel(x, y), background) > contrast(ink, background)) {
                ink = picture.pixel(x, y);
            }
        }
    }
    return ink;
}

// The contrast of a caption as drawn: its text against its background.
double captionContrast(const QImage& picture) {
    return contrast(inkOf(picture), backgroundOf(picture));
}

// The lines of text a caption's picture shows: runs of pixel rows with ink
// on them, apart from the faintest edges of the glyphs.
int linesOfInk(const QImage& picture) {
    const QRgb background = backgroundOf(picture);
    int lines = 0;
    bool inLine = false;
    for (int y = 0; y < picture.height(); ++y) {
        bool ink = false;
        for (int x = 0; x < picture.width() && !ink; ++x) {
            ink = contrast(picture.pixel(x, y), background) > 1.5;
        }
        lines += ink && !inLine ? 1 : 0;
        inLine = ink;
    }
    return lines;
}

// The caption laid out at a width in its font, free to break anywhere where
// a word does not fit: each line as laid out, with its trailing space.
QStringList linesAtWidth(const QString& text, const QFont& font, int width) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    QStringList lines;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines.append(text.mid(line.textStart(), line.textLength()));
    }
    layout.endLayout();
    return lines;
}

QPalette darkDesktopPalette() {
    QPalette dark(QColor(0x35, 0x35, 0x35));  // light text on dark grey
    dark.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
    dark.setColor(QPalette::Text, Qt::white);
    return dark;
}

}  // namespace

class WindowLooksTest : public WindowFixture {
    Q_OBJECT

private slots:
    void windowFrame();
    void centredAtFirstShowOnly();
    void labelFitsCaptionWithLeftEdgeFixed_data();
    void labelFitsCaptionWithLeftEdgeFixed();
    void labelPaintsItsOwnBackground();
    void designFontsAndTheirStandIn();
    void captionWidthsAsDesigned_data();
    void captionWidthsAsDesigned();
    void dateFitsItsField();
    void captionsReadableOnAnyPalette_data();
    void captionsReadableOnAnyPalette();
    void failureCaptionsReadWhole_data();
    void failureCaptionsReadWhole();
    void wrappedCaptionIsItsOwnDescription();
};

void WindowLooksTest::windowFrame() {
    QCOMPARE(form_->size(), QSize(521, 226));
    QCOMPARE(form_->minimumSize(), form_->maximumSize());
    const Qt::WindowFlags flags = form_->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
}

void WindowLooksTest::centredAtFirstShowOnly() {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QCOMPARE(form_->frameGeometry().center().x(), screen.center().x());
    QVERIFY(qAbs(form_->frameGeometry().center().y() - screen.center().y()) <= 1);

    form_->hide();
    form_->move(10, 20);
    form_->show();
    QCOMPARE(form_->pos(), QPoint(10, 20));
}

// Label8 after a long message, wrapped, then a result and, in one row, a
// larger font: the label fits its caption on one line again, with its left
// edge where it was.
void WindowLooksTest::labelFitsCaptionWithLeftEdgeFixed_data() {
    QTest::addColumn<QString>("increment");
    QTest::addColumn<int>("fontPixels");  // 0: the design's font
    QTest::addColumn<QString>("caption");

    QTest::newRow("shorter caption shrinks it") << "0" << 0 << "= 14.12.2024";
    QTest::newRow("font change resizes it") << "0" << 30 << "= 14.12.2024";
}

void WindowLooksTest::labelFitsCaptionWithLeftEdgeFixed() {
    QFETCH(QString, increment);
    QFETCH(int, fontPixels);
    QFETCH(QString, caption);

    TLabel* label = form_->Label8;
    const QPoint topLeft = label->pos();
    form_->MaskEdit4->setFieldText(QStringLiteral("abc"));
    pressKey(Qt::Key_Return);
    QVERIFY(label->isWrapped());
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
    QVERIFY(!label->isWrapped());
    QCOMPARE(label->height(), label->sizeHint().height());
    QVERIFY(form_->rect().contains(label->geometry()));
}

// A caption is opaque: drawn on a face of its own colour, nothing of the
// window's face shows through around its text.
void WindowLooksTest::labelPaintsItsOwnBackground() {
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

// Without the design's family on the machine, every control is drawn in its
// metric-compatible stand-in, at the design's pixel heights (−19 and −11 at
// 96 dpi), and the application's own font stays the desktop's (message boxes
// and context menus use it).
void WindowLooksTest::designFontsAndTheirStandIn() {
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
void WindowLooksTest::captionWidthsAsDesigned_data() {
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

void WindowLooksTest::captionWidthsAsDesigned() {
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
// under a light and under a dark desktop palette, measured on its picture;
// the results in the design's red, or, once their fields have changed, in a
// neutral grey of at least 4.5:1.
void WindowLooksTest::captionsReadableOnAnyPalette_data() {
    QTest::addColumn<QPalette>("desktop");
    QTest::addColumn<bool>("outOfDate");
    QTest::newRow("light") << QPalette(QColor(0xEF, 0xEF, 0xEF)) << false;
    QTest::newRow("dark") << darkDesktopPalette() << false;
    QTest::newRow("light, results out of date") << QPalette(QColor(0xEF, 0xEF, 0xEF)) << true;
    QTest::newRow("dark, results out of date") << darkDesktopPalette() << true;
}

void WindowLooksTest::captionsReadableOnAnyPalette() {
    QFETCH(QPalette, desktop);
    QFETCH(bool, outOfDate);
    const QPalette before = QApplication::palette();
    QApplication::setPalette(desktop);
    TForm1 window(clock_, settings_.source());
    window.Button1->click();  // results in both result labels
    if (outOfDate) {
        window.MaskEdit1->setFieldText(QStringLiteral("01.01.2030"));
        window.MaskEdit4->setFieldText(QStringLiteral("10"));
    }
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage picture = window.grab().toImage();
    QApplication::setPalette(before);

    for (const TLabel* label : {window.Label1, window.Label2, window.Label3, window.Label4,
                                window.Label5, window.Label6, window.Label7, window.Label8}) {
        const QImage caption = pictureOf(picture, label->geometry());
        const double ratio = captionContrast(caption);
        qInfo("%s \"%s\": %.2f:1", qPrintable(label->objectName()),
              qPrintable(label->caption()), ratio);
        QVERIFY2(ratio >= 3.0, qPrintable(QStringLiteral("%1 at %2:1")
                                              .arg(label->objectName())
                                              .arg(ratio, 0, 'f', 2)));
        if (label == window.Label4 || label == window.Label8) {
            const QRgb ink = inkOf(caption);
            if (outOfDate) {
                QVERIFY2(qRed(ink) == qGreen(ink) && qGreen(ink) == qBlue(ink) && ratio >= 4.5,
                         qPrintable(QColor(ink).name()));
            } else {
                QCOMPARE(QColor(ink), QColor(Qt::red));
            }
        }
    }
}

// Each message of the core shown in its row, and the longest results: the
// caption whole, on lines broken at its spaces only (a layout free to break
// anywhere needs no other break at the label's width), every line shown,
// inside the window's margins and over no other control; a result on one
// line.
void WindowLooksTest::failureCaptionsReadWhole_data() {
    QTest::addColumn<QStringList>("fields");  // MaskEdit1..MaskEdit4; empty: as they are
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("result");

    QTest::newRow("1 дата неверно записана!")
        << QStringList{"31.04.2024", "", "", ""} << "Label4" << "1 дата неверно записана!"
        << false;
    QTest::newRow("2 дата неверно записана!")
        << QStringList{"", "31.04.2024", "", ""} << "Label4" << "2 дата неверно записана!"
        << false;
    QTest::newRow("Дата неверно записана!")
        << QStringList{"", "", "14.12.", ""} << "Label8" << "Дата неверно записана!" << false;
    QTest::newRow("Приращение неверно записано!")
        << QStringList{"", "", "", "abc"} << "Label8" << "Приращение неверно записано!" << false;
    QTest::newRow("Рабочие дни известны с 2013 по 9999 год!")
        << QStringList{"", "", "01.01.2012", "1 рд"} << "Label8"
        << "Рабочие дни известны с 2013 по 9999 год!" << false;
    QTest::newRow("the widest difference")
        << QStringList{"01.01.0001", "31.12.9999", "", ""} << "Label4" << "= -3652058 дней"
        << true;
    QTest::newRow("the widest date") << QStringList{"", "", "31.12.9999", "1"} << "Label8"
                                     << "= 01.01.10000" << true;
}

void WindowLooksTest::failureCaptionsReadWhole() {
    QFETCH(QStringList, fields);
    QFETCH(QString, label);
    QFETCH(QString, caption);
    QFETCH(bool, result);

    const QList<TMaskEdit*> edits = {form_->MaskEdit1, form_->MaskEdit2, form_->MaskEdit3,
                                     form_->MaskEdit4};
    for (qsizetype i = 0; i < edits.size(); ++i) {
        if (!fields.at(i).isEmpty()) {
            edits.at(i)->setFieldText(fields.at(i));
        }
    }
    form_->Button1->click();
    const auto* shown = form_->findChild<TLabel*>(label);
    QVERIFY(shown != nullptr);
    QCOMPARE(shown->caption(), caption);

    const QRect place = shown->geometry();
    const QRect inside = form_->rect().marginsRemoved(QMargins(8, 8, 8, 8));
    QVERIFY2(inside.contains(place), qPrintable(QStringLiteral("at %1, %2, %3 x %4")
                                                    .arg(place.x())
                                                    .arg(place.y())
                                                    .arg(place.width())
                                                    .arg(place.height())));
    for (const QWidget* other : form_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (other != shown && !other->isWindow() && !other->isHidden()) {
            QVERIFY2(!other->geometry().intersects(place), qPrintable(other->objectName()));
        }
    }

    const QImage picture = form_->grab().toImage();
    // Run at 200 % by ctest: drawn at that scale indeed.
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
        QCOMPARE(picture.devicePixelRatio(), qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
    }
    const QStringList lines =
        linesAtWidth(caption, shown->font(), shown->contentsRect().width());
    qInfo("%s at %d %%: %s", qPrintable(label), qRound(picture.devicePixelRatio() * 100),
          qPrintable(lines.join(QLatin1Char('|'))));
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        QVERIFY2(lines.at(i).endsWith(u' '), qPrintable(lines.join(QLatin1Char('|'))));
    }
    QVERIFY(shown->contentsRect().height() >= lines.size() * shown->fontMetrics().height());
    QCOMPARE(linesOfInk(pictureOf(picture, place)), lines.size());
    if (result) {
        QCOMPARE(lines.size(), 1);
        QVERIFY(!shown->isWrapped());
    }
}

// A date fits its field whole, with room for the cursor after it: nothing
// scrolls out at the left.
void WindowLooksTest::dateFitsItsField() {
    TMaskEdit* field = form_->MaskEdit1;
    field->setFieldText(QStringLiteral("28.08.2088"));  // wide digits
    focus(field);
    field->end(false);
    const QRect cursor = field->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    QVERIFY2(cursor.right() < field->width() - 2, "the cursor after the date is cut off");
    QCOMPARE(field->cursorPositionAt(QPoint(4, field->height() / 2)), 0);
}

// A failure caption wrapped onto more lines has its whole text on one as its
// tooltip and accessible description, until a result that fits replaces it.
void WindowLooksTest::wrappedCaptionIsItsOwnDescription() {
    const QString message = QStringLiteral("Приращение неверно записано!");
    form_->MaskEdit4->setFieldText(QStringLiteral("abc"));
    form_->Button1->click();
    TLabel* label = form_->Label8;
    QCOMPARE(label->caption(), message);
    QVERIFY(label->isWrapped());
    QCOMPARE(label->toolTip(), message);
    QCOMPARE(accessibleDescription(label), message);

    // A message that fits says nothing more.
    form_->MaskEdit1->setFieldText(QStringLiteral("31.04.2024"));
    form_->Button1->click();
    QCOMPARE(form_->Label4->caption(), QStringLiteral("1 дата неверно записана!"));
    QVERIFY(!form_->Label4->isWrapped());
    QCOMPARE(form_->Label4->toolTip(), QString());

    form_->MaskEdit1->setFieldText(kToday);
    form_->MaskEdit4->setFieldText(QStringLiteral("1"));
    form_->Button1->click();
    QCOMPARE(label->caption(), QStringLiteral("= 15.12.2024"));
    QCOMPARE(label->toolTip(), QStringLiteral("воскресенье, 15 декабря 2024 г.; нерабочий день — срок истекает пн 16.12.2024"));
}

int main(int argc, char* argv[]) { return runWindowTest<WindowLooksTest>(argc, argv); }

#include "window_looks_test.moc"
