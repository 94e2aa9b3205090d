// The floor of this stack for the start-up benchmark: the same picture in a window of the same
// size with two line edits, written as plainly as Qt allows.
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QWidget>

namespace {

class PictureWindow final : public QWidget {
public:
    PictureWindow() : picture_(QStringLiteral(":/night.jpg")) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawImage(0, 0, picture_);
    }

private:
    QImage picture_;
};

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    PictureWindow window;
    window.setWindowTitle(QStringLiteral("minimal"));
    window.resize(1016, 741);
    QLineEdit first(QStringLiteral("nothing here"), &window);
    first.setGeometry(56, 32, 81, 33);
    QLineEdit second(QStringLiteral("gone world"), &window);
    second.setGeometry(856, 664, 105, 49);
    window.show();
    return QApplication::exec();
}
