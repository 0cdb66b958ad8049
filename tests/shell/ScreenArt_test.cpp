// The pictures the build draws for the loading screen (in French and in English) and the
// stock-regulation panel, checked where the screens put their own texts on them.
#include "shell/ReguleArtLayout.h"
#include "shell/SplashArtLayout.h"
#include "widgets/KitArt.h"

#include <QColor>
#include <QImage>
#include <gtest/gtest.h>
#include <vector>

namespace ovs {
namespace {

// Game files are named with Windows separators, as loadingPictures builds them. Each backslash
// becomes a slash and the result is placed under the OVS_GAME_DIR folder given at build time, so
// "Lang\en\" plus a picture name ends up under OVS_GAME_DIR/Lang/en/.
QString gameFile(const QString& windowsPath) {
    return QStringLiteral(OVS_GAME_DIR "/") +
           QString(windowsPath).replace(QLatin1Char('\\'), QLatin1Char('/'));
}

// The loading pictures, French then English.
QStringList loadingPictures() {
    QStringList pictures;
    // The empty prefix gives the French pictures in the game folder itself and "Lang\en\" gives
    // the English ones. The list holds 2 × PictureCount paths, each PicturePattern filled with n
    // from 0.
    for (const char* language : {"", "Lang\\en\\"})
        for (int n = 0; n < SplashArtLayout::PictureCount; ++n)
            pictures << QLatin1String(language) + QString::fromLatin1(SplashArtLayout::PicturePattern).arg(n);
    return pictures;
}

// The brightest pixel of an area, 0 to 255.
int brightest(const QImage& image, const QRect& area) {
    int most = 0;
    // QRect's bottom() and right() are the last row and column inside it, hence the <= bounds.
    // QColor::value() is the largest of the red, green and blue parts.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            most = std::max(most, QColor(image.pixel(x, y)).value());
    return most;
}

TEST(ScreenArt, PicturesHaveTheirSizeAndStayDarkWhereTheScreensWrite) {
    struct Picture {
        QString path;
        QSize size;
        std::vector<QRect> texts;
    };
    std::vector<Picture> pictures;
    for (const QString& loading : loadingPictures())
        pictures.push_back(
            {loading,
             SplashArtLayout::Picture,
             {SplashArtLayout::Label2, SplashArtLayout::Label3, SplashArtLayout::Revisionlbl}});
    // The title area is shrunk by 40 pixels on the left and right and by 8 at the top and bottom
    // before it is checked.
    pictures.push_back({QString::fromLatin1(ReguleArtLayout::Background),
                        ReguleArtLayout::Panel,
                        {ReguleArtLayout::Title.adjusted(40, 8, -40, -8), ReguleArtLayout::Notice}});

    for (const Picture& picture : pictures) {
        const QImage image = ReadPicture(gameFile(picture.path));
        // ASSERT ends the test at the first wrong size, before brightest reads areas that could
        // fall outside a smaller picture.
        ASSERT_EQ(image.size(), picture.size) << picture.path.toStdString() << " is drawn by the build";
        for (const QRect& text : picture.texts)
            EXPECT_LT(brightest(image, text), 90) << picture.path.toStdString() << ": the text at "
                                                  << text.x() << "," << text.y() << " would not read";
    }
}

TEST(ScreenArt, NoLoadingPictureHoldsTheFadesKeyColour) {
    for (const QString& loading : loadingPictures()) {
        // The picture is converted to RGB32 so each scan line can be read as QRgb values. The
        // alpha byte is masked off below, so only the colour decides whether a pixel counts as
        // pure magenta.
        const QImage image = ReadPicture(gameFile(loading)).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(image.isNull()) << loading.toStdString();
        int magenta = 0;
        for (int y = 0; y < image.height(); ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x)
                magenta += (line[x] & 0xFFFFFF) == 0xFF00FF;
        }
        EXPECT_EQ(magenta, 0) << loading.toStdString();
    }
}

} // namespace
} // namespace ovs
