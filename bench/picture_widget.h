#pragma once

#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>
#include <utility>

namespace dorvanel {

// The floor of a repaint: the minimal Qt widget, holding a picture and copying the parts asked
// for to the screen.
class PictureWidget final : public QWidget {
public:
    explicit PictureWidget(QImage picture) : picture_(std::move(picture)) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        for (const QRect& rect : event->region())
            painter.drawImage(rect, picture_, rect);
    }

private:
    QImage picture_;
};

} // namespace dorvanel
