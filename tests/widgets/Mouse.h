#pragma once

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QMouseEvent>
#include <QWidget>
#include <utility>
#include <vector>

// Mouse input straight to a control, positions in the control's pixels (they may lie outside it,
// as they do for a control that holds the mouse).
namespace ovs::test {

inline void sendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button,
                      Qt::MouseButtons held) {
    QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

inline void press(QWidget* widget, QPoint at) {
    sendMouse(widget, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
}
inline void release(QWidget* widget, QPoint at) {
    sendMouse(widget, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}
inline void click(QWidget* widget, QPoint at) {
    press(widget, at);
    release(widget, at);
}
// A double click as the window system delivers it: the second press comes as a double click.
inline void doubleClick(QWidget* widget, QPoint at) {
    click(widget, at);
    sendMouse(widget, QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
    release(widget, at);
}
inline void move(QWidget* widget, QPoint at, Qt::MouseButtons held = Qt::NoButton) {
    sendMouse(widget, QEvent::MouseMove, at, Qt::NoButton, held);
}

// What the control shows now.
inline QImage shot(QWidget* widget) {
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

inline QByteArray PngBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A test picture for a game folder, as PNG bytes: bands of colour, each given with its length,
// from the top (Qt::Vertical: bands stacked) or from the left (Qt::Horizontal: side by side).
inline QByteArray BandsPng(Qt::Orientation stacking, int thickness,
                           const std::vector<std::pair<int, QColor>>& bands) {
    int length = 0;
    for (const auto& band : bands)
        length += band.first;
    QImage image = stacking == Qt::Vertical ? QImage(thickness, length, QImage::Format_RGB32)
                                            : QImage(length, thickness, QImage::Format_RGB32);
    int at = 0;
    for (const auto& [size, colour] : bands) {
        for (int i = at; i < at + size; ++i)
            for (int j = 0; j < thickness; ++j) {
                if (stacking == Qt::Vertical)
                    image.setPixelColor(j, i, colour);
                else
                    image.setPixelColor(i, j, colour);
            }
        at += size;
    }
    return PngBytes(image);
}
inline QByteArray SolidPng(int width, int height, QColor colour) {
    return BandsPng(Qt::Vertical, width, {{height, colour}});
}

} // namespace ovs::test
