// The program's icon: the sizes the window offers, MAINICON itself at 32x32
// and drawings of the same picture at the others; and the icon theme's PNG
// files, drawn from the same scalable picture (SUTOMER_ICON_DIR). The
// drawing must keep MAINICON's shapes and colours, to within a MAINICON
// pixel where an edge of the drawing meets the steps of the pixel art.
#include "main_icon.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace {

constexpr QRgb transparent = 0;

// MAINICON's colours, transparency included.
std::vector<QRgb> paletteOf(const QImage& icon) {
    std::vector<QRgb> palette;
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x) {
            const QRgb colour = qAlpha(icon.pixel(x, y)) < 128 ? transparent : icon.pixel(x, y);
            if (std::find(palette.begin(), palette.end(), colour) == palette.end()) {
                palette.push_back(colour);
            }
        }
    }
    return palette;
}

// The colour of the palette nearest to a drawn pixel, which may be a blend
// at an edge.
QRgb nearest(const std::vector<QRgb>& palette, QRgb pixel) {
    if (qAlpha(pixel) < 128) return transparent;
    QRgb best = transparent;
    int bestDistance = 1 << 30;
    for (const QRgb colour : palette) {
        if (colour == transparent) continue;
        const int r = qRed(pixel) - qRed(colour), g = qGreen(pixel) - qGreen(colour),
                  b = qBlue(pixel) - qBlue(colour);
        if (r * r + g * g + b * b < bestDistance) {
            bestDistance = r * r + g * g + b * b;
            best = colour;
        }
    }
    return best;
}

QImage argb(const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32); }

}  // namespace

class IconTest : public QObject {
    Q_OBJECT

private slots:
    void windowOffersEachSizeUnscaled_data();
    void windowOffersEachSizeUnscaled();
    void size32IsMainIcon();
    void drawingKeepsTheShapes_data();
    void drawingKeepsTheShapes();
    void drawingKeepsTheAreasAndColours_data();
    void drawingKeepsTheAreasAndColours();
    void smallSizesKeepTheStripes_data();
    void smallSizesKeepTheStripes();
};

namespace {

// The sizes drawn from the scalable picture that are large enough for each
// MAINICON pixel to be a patch of the drawing.
void addDrawnSizes() {
    QTest::addColumn<int>("size");
    for (const int size : {128, 256}) {
        QTest::newRow(QByteArray::number(size)) << size;
    }
}

QImage themeIcon(int size) {
    return QImage(QStringLiteral(SUTOMER_ICON_DIR "/%1.png").arg(size));
}

// MAINICON and the theme's icon drawn at a size from the scalable picture,
// with MAINICON's colours and how many drawn pixels one of its pixels spans.
struct Drawing {
    explicit Drawing(int size)
        : icon(argb(mainIconImage())), drawn(argb(themeIcon(size))), palette(paletteOf(icon)),
          scale(size / 32) {}
    QImage icon;
    QImage drawn;
    std::vector<QRgb> palette;
    int scale;
};

}  // namespace

void IconTest::windowOffersEachSizeUnscaled_data() {
    QTest::addColumn<int>("size");
    for (const int size : {16, 24, 32, 48, 64}) {
        QTest::newRow(QByteArray::number(size)) << size;
    }
}

// Up to 64 pixels, a task bar at 200 %; each size but 32 is the theme's.
void IconTest::windowOffersEachSizeUnscaled() {
    QFETCH(int, size);
    const QIcon icon = mainIcon();
    QVERIFY(icon.availableSizes().contains(QSize(size, size)));
    const QImage offered = argb(icon.pixmap(QSize(size, size)).toImage());
    QCOMPARE(offered.size(), QSize(size, size));
    if (size != 32) QCOMPARE(offered, argb(themeIcon(size)));
}

void IconTest::size32IsMainIcon() {
    QCOMPARE(argb(mainIcon().pixmap(QSize(32, 32)).toImage()), argb(mainIconImage()));
    QCOMPARE(argb(themeIcon(32)), argb(mainIconImage()));
}

void IconTest::drawingKeepsTheShapes_data() { addDrawnSizes(); }
void IconTest::drawingKeepsTheAreasAndColours_data() { addDrawnSizes(); }

// The patch of the drawing under each MAINICON pixel is mostly of that
// pixel's colour or of a neighbour's.
void IconTest::drawingKeepsTheShapes() {
    QFETCH(int, size);
    const Drawing drawing(size);
    QCOMPARE(drawing.drawn.size(), QSize(size, size));
    const auto& [icon, drawn, palette, scale] = drawing;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            std::map<QRgb, int> patch;
            for (int v = 0; v < scale; ++v) {
                for (int u = 0; u < scale; ++u) {
                    ++patch[nearest(palette, drawn.pixel(x * scale + u, y * scale + v))];
                }
            }
            const QRgb got = std::max_element(patch.begin(), patch.end(), [](const auto& a, const auto& b) {
                                 return a.second < b.second;
                             })->first;
            bool found = false;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const QPoint at(x + dx, y + dy);
                    found = found || (icon.rect().contains(at) && nearest(palette, icon.pixel(at)) == got);
                }
            }
            QVERIFY2(found, qPrintable(QStringLiteral("MAINICON pixel (%1, %2) is drawn as #%3")
                                           .arg(x).arg(y).arg(got, 8, 16, QLatin1Char('0'))));
        }
    }
}

// Each colour covers about as much of the drawing as of MAINICON, mostly in
// exactly MAINICON's colour (blends are edges).
void IconTest::drawingKeepsTheAreasAndColours() {
    QFETCH(int, size);
    const Drawing drawing(size);
    QCOMPARE(drawing.drawn.size(), QSize(size, size));
    const auto& [icon, drawn, palette, scale] = drawing;
    std::map<QRgb, double> want, got, exact;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) want[nearest(palette, icon.pixel(x, y))] += 1;
    }
    const double pixelArea = 1.0 / (scale * scale);  // of a drawn pixel, in MAINICON pixels
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const QRgb pixel = drawn.pixel(x, y);
            const QRgb colour = nearest(palette, pixel);
            got[colour] += pixelArea;
            if (colour == transparent ? qAlpha(pixel) == 0 : pixel == colour) exact[colour] += pixelArea;
        }
    }
    for (const QRgb colour : palette) {
        const QString name = QStringLiteral("#%1").arg(colour, 8, 16, QLatin1Char('0'));
        QVERIFY2(std::abs(got[colour] - want[colour]) <= std::max(0.15 * want[colour], 3.0),
                 qPrintable(QStringLiteral("%1 covers %2 MAINICON pixels, not about %3")
                                .arg(name).arg(got[colour]).arg(want[colour])));
        QVERIFY2(exact[colour] >= 0.5 * want[colour],
                 qPrintable(QStringLiteral("%1 is drawn exactly over only %2 of %3 MAINICON pixels")
                                .arg(name).arg(exact[colour]).arg(want[colour])));
    }
}

void IconTest::smallSizesKeepTheStripes_data() {
    QTest::addColumn<int>("size");
    for (const int size : {16, 32}) {
        QTest::newRow(QByteArray::number(size)) << size;
    }
}

// Down the middle of the column, below its black cap, the theme's icon
// alternates between MAINICON's red and white, five red bands and four
// white ones as at 32 pixels: not one blended bar.
void IconTest::smallSizesKeepTheStripes() {
    QFETCH(int, size);
    const QImage icon = argb(mainIconImage());
    const QImage drawn = argb(themeIcon(size));
    QCOMPARE(drawn.size(), QSize(size, size));
    const std::vector<QRgb> palette = paletteOf(icon);
    const QRgb red = qRgb(0xC0, 0, 0);
    const QRgb white = qRgb(0xFF, 0xFF, 0xFF);
    const int x = 6 * size / 32;  // the column's middle, 6.5 of 32
    QString bands;
    for (int y = 13 * size / 32; y < 31 * size / 32; ++y) {
        const QRgb pixel = drawn.pixel(x, y);
        // Near the colour itself, not merely nearer it than to the others.
        const QRgb colour = nearest(palette, pixel);
        const int r = qRed(pixel) - qRed(colour), g = qGreen(pixel) - qGreen(colour),
                  b = qBlue(pixel) - qBlue(colour);
        const bool close = r * r + g * g + b * b < 40 * 40;
        const QChar band = !close ? u'?' : colour == red ? u'r' : colour == white ? u'w' : u'-';
        if (bands.isEmpty() || bands.back() != band) bands += band;
    }
    QCOMPARE(bands, QStringLiteral("rwrwrwrwr"));
}

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    IconTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "icon_test.moc"
