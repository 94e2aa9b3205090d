// The floor of this stack for the start-up benchmark: the same picture in a window of the same
// size with two line edits, written as plainly as Qt allows. It takes only the stored settings'
// data from dorvanel, none of its code.
#include "window_settings.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QWidget>

namespace {

class PictureWindow final : public QWidget {
public:
    PictureWindow() : picture_(QString::fromUtf8(dorvanel::kDorvanelWindow.picture)) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawImage(0, 0, picture_);
    }

private:
    QImage picture_;
};

QLineEdit* addField(const dorvanel::TextFieldSettings& settings, QWidget& window) {
    const dorvanel::PixelRect bounds = dorvanel::toPixels(settings.bounds);
    auto* field = new QLineEdit(QString::fromUtf8(settings.text), &window);
    field->setGeometry(bounds.left, bounds.top, bounds.width, bounds.height);
    return field;
}

} // namespace

int main(int argc, char** argv) {
    using dorvanel::kDorvanelWindow;
    QApplication application(argc, argv);
    PictureWindow window;
    window.setWindowTitle(QStringLiteral("minimal"));
    const dorvanel::PixelRect client = dorvanel::toPixels(kDorvanelWindow.client);
    window.resize(client.width, client.height);
    for (const dorvanel::TextFieldSettings& field : kDorvanelWindow.fields)
        addField(field, window);
    window.show();
    return QApplication::exec();
}
