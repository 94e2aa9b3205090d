// Writes each image of an icon file as <folder>/<width>x<height>.png, for the desktop's icon
// theme: icon_to_png dorvanel.ico folder
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv); // the image plugins are found through it
    if (argc != 3) {
        std::fputs("usage: icon_to_png ICON FOLDER\n", stderr);
        return 2;
    }
    QImageReader reader(QString::fromLocal8Bit(argv[1]));
    const QDir folder(QString::fromLocal8Bit(argv[2]));
    int written = 0;
    do {
        const QImage image = reader.read();
        if (image.isNull())
            break;
        const QString name = QStringLiteral("%1x%2.png").arg(image.width()).arg(image.height());
        if (!image.save(folder.filePath(name), "PNG")) {
            std::fprintf(stderr, "icon_to_png: cannot write %s\n", qPrintable(name));
            return 1;
        }
        ++written;
    } while (reader.jumpToNextImage());
    if (written == 0) {
        std::fprintf(stderr, "icon_to_png: no image in %s: %s\n", argv[1],
                     qPrintable(reader.errorString()));
        return 1;
    }
    return 0;
}
