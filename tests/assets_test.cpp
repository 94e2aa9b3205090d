// The picture and the icon as the program will find them: compiled in as resources.
#include "picture_likeness.h"

#include <QByteArray>
#include <QColor>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace {

QByteArray resource(const char* path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    return file.readAll();
}

unsigned bigEndian(const QByteArray& bytes, qsizetype at, int size) {
    unsigned value = 0;
    for (int i = 0; i < size; ++i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// The segments before the image data, by marker; a marker may come more than once.
std::multimap<unsigned, QByteArray> jpegSegments(const QByteArray& file) {
    std::multimap<unsigned, QByteArray> segments;
    qsizetype at = 2;
    while (at + 4 <= file.size() && static_cast<unsigned char>(file[at]) == 0xFF) {
        const unsigned marker = static_cast<unsigned char>(file[at + 1]);
        const unsigned length = bigEndian(file, at + 2, 2);
        segments.emplace(marker, file.mid(at + 4, length - 2));
        if (marker == 0xDA)
            break;
        at += 2 + length;
    }
    return segments;
}

QByteArray only(const std::multimap<unsigned, QByteArray>& segments, unsigned marker) {
    EXPECT_EQ(segments.count(marker), 1U) << "marker " << std::hex << marker;
    const auto found = segments.find(marker);
    return found == segments.end() ? QByteArray() : found->second;
}

TEST(NightPhotograph, IsABaselineJpegWithTheEditorsSegments) {
    const QByteArray file = resource(":/night.jpg");
    EXPECT_GE(file.size(), 500'000);
    EXPECT_LE(file.size(), 1'000'000);
    ASSERT_TRUE(file.startsWith("\xFF\xD8"));
    const auto segments = jpegSegments(file);

    const QByteArray jfif = only(segments, 0xE0);
    ASSERT_GE(jfif.size(), 12);
    EXPECT_TRUE(jfif.startsWith(QByteArray("JFIF\0", 5)));
    EXPECT_EQ(bigEndian(jfif, 5, 2), 0x0102U); // version 1.02
    EXPECT_EQ(bigEndian(jfif, 7, 1), 1U);      // dots per inch
    EXPECT_EQ(bigEndian(jfif, 8, 2), 72U);
    EXPECT_EQ(bigEndian(jfif, 10, 2), 72U);

    EXPECT_TRUE(only(segments, 0xE2).startsWith(QByteArray("ICC_PROFILE\0", 12)));
    const QByteArray xmp = only(segments, 0xE1);
    EXPECT_TRUE(xmp.startsWith(QByteArray("http://ns.adobe.com/xap/1.0/\0", 29)));
    EXPECT_TRUE(xmp.contains("xmp:CreatorTool=\"dorvanel make_assets"));
    const QByteArray resources = only(segments, 0xED);
    EXPECT_TRUE(resources.startsWith(QByteArray("Photoshop 3.0\0", 14)));
    EXPECT_TRUE(resources.contains("8BIM"));

    EXPECT_EQ(bigEndian(only(segments, 0xDD), 0, 2), 128U); // a restart per row of blocks

    EXPECT_EQ(segments.count(0xC2), 0U) << "progressive";
    const QByteArray frame = only(segments, 0xC0);
    ASSERT_EQ(frame.size(), 6 + 3 * 3);
    EXPECT_EQ(bigEndian(frame, 0, 1), 8U);
    EXPECT_EQ(bigEndian(frame, 1, 2), 768U);
    EXPECT_EQ(bigEndian(frame, 3, 2), 1024U);
    EXPECT_EQ(bigEndian(frame, 5, 1), 3U);
    for (int component = 0; component < 3; ++component)
        EXPECT_EQ(bigEndian(frame, 6 + 3 * component + 1, 1), 0x11U) << "subsampled";
}

class NightPhotographPixels : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        picture_ = QImage(":/night.jpg").convertToFormat(QImage::Format_RGB32);
    }
    static void TearDownTestSuite() { picture_ = {}; }

    // Share of the pixels in a rectangle that pass a test.
    template <typename Test>
    static double share(int left, int top, int width, int height, Test test) {
        int passed = 0;
        for (int y = top; y < top + height; ++y) {
            for (int x = left; x < left + width; ++x)
                passed += test(QColor(picture_.pixel(x, y))) ? 1 : 0;
        }
        return static_cast<double>(passed) / (width * height);
    }

    static bool dark(const QColor& c) { return c.red() < 40 && c.green() < 40 && c.blue() < 40; }
    static bool orange(const QColor& c) {
        return c.red() > 170 && c.green() > 50 && c.green() < 190 && c.blue() < 90;
    }
    static bool floodlit(const QColor& c) { return c.red() > 120 && c.red() >= c.blue(); }

    static double meanRed(int left, int top, int width, int height) {
        double sum = 0;
        for (int y = top; y < top + height; ++y) {
            for (int x = left; x < left + width; ++x)
                sum += qRed(picture_.pixel(x, y));
        }
        return sum / (width * height);
    }

    static inline QImage picture_;
};

TEST_F(NightPhotographPixels, IsMostlyNight) {
    ASSERT_EQ(picture_.size(), QSize(1024, 768));
    const double darkShare = share(0, 0, 1024, 768, dark);
    EXPECT_GE(darkShare, 0.75);
    EXPECT_LE(darkShare, 0.85);
    EXPECT_GT(share(0, 0, 400, 300, dark), 0.99) << "the sky at the top left";
}

// The tower stands right of centre on the bottom edge, lit from below: the light on its wall
// falls off with height, and the sky beside it stays dark.
TEST_F(NightPhotographPixels, HasAFloodlitTowerRightOfCentre) {
    EXPECT_GT(share(640, 700, 40, 68, floodlit), 0.9);
    const double base = meanRed(615, 680, 15, 40);
    const double middle = meanRed(615, 450, 15, 40);
    const double top = meanRed(615, 330, 15, 20);
    EXPECT_GT(base, middle);
    EXPECT_GT(middle, top);
    EXPECT_GT(top, 60);
    EXPECT_LT(share(400, 250, 40, 500, floodlit), 0.01);
}

// The second text field covers 856..961 x 664..713: the right-hand part of the imprint lies
// under it, the left-hand part shows.
TEST_F(NightPhotographPixels, HasTheDateImprintPartlyUnderTheSecondField) {
    EXPECT_GT(share(856, 664, 105, 49, orange), 0.05);
    EXPECT_GT(share(780, 664, 76, 49, orange), 0.05);
    EXPECT_LT(share(0, 0, 560, 768, orange), 0.0005);
}

// The poster's photograph is the window's drawn at four times the size, not enlarged: averaged
// back down it is the window's photograph, and it holds detail finer than the window's pixels,
// which an enlargement of the window's photograph cannot.
TEST(PrintPhotograph, IsTheWindowsPhotographWithFinerDetail) {
    const QImage print = QImage(":/night-print.jpg").convertToFormat(QImage::Format_RGB32);
    const QImage window = QImage(":/night.jpg").convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(print.size(), window.size() * 4);
    EXPECT_GE(dorvanel::psnr(dorvanel::averagedDown(print, 4), window), 32);

    // What a picture holds beyond its own size's averaged-down, enlarged-again self.
    const auto fineDetail = [](const QImage& picture) {
        const QImage coarse =
            dorvanel::averagedDown(picture, 4)
                .scaled(picture.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        return dorvanel::psnr(picture, coarse);
    };
    const QImage enlarged =
        window.scaled(print.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Lower is more detail: the enlargement is nearly all coarse.
    EXPECT_LT(fineDetail(print) + 6, fineDetail(enlarged));
}

TEST(Icon, HoldsAPyramidAt32And16Pixels) {
    EXPECT_EQ(resource(":/dorvanel.ico").size(), 1078);
    QImageReader reader(":/dorvanel.ico");
    ASSERT_EQ(reader.imageCount(), 2);
    std::vector<QSize> sizes;
    do {
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
        ASSERT_TRUE(image.hasAlphaChannel());
        const int n = image.width();
        sizes.push_back(image.size());
        EXPECT_EQ(qAlpha(image.pixel(0, n - 1)), 0) << "the ground is transparent";
        EXPECT_EQ(qAlpha(image.pixel(n - 1, 0)), 0);
        const QColor middle = image.pixelColor(n / 2 - 2, n * 2 / 3);
        EXPECT_EQ(middle.alpha(), 255);
        EXPECT_EQ(middle.red(), middle.blue()) << "grey";
    } while (reader.jumpToNextImage());
    EXPECT_EQ(sizes, (std::vector<QSize>{QSize(32, 32), QSize(16, 16)}));
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv); // image format plugins are found through it
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
