#pragma once

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <utility>

namespace ovs {

// A picture of the game folder (a Windows-style path under the program folder) that a control draws
// at `size`. Controls ask once and keep what they get: the file is read once for every control that
// shows it, and read again only when it has changed. When the file is missing, unreadable or of
// another size, the control still needs a face: `standIn` draws one (a wrong size is also reported
// on the terminal, naming the file).
QPixmap GamePicture(const QString& windowsPath, QSize size, const std::function<QPixmap()>& standIn);

// Starts reading these pictures of the game folder on worker threads, for a screen that will ask
// for them after other work: GamePicture takes each from there, when it is read.
void ReadPicturesAhead(const QStringList& windowsPaths);

// A picture a control keeps: loaded the first time it is drawn.
class KeptPicture {
public:
    explicit KeptPicture(std::function<QPixmap()> load) : load_(std::move(load)) {}
    const QPixmap& get() {
        if (pixmap_.isNull()) pixmap_ = load_();
        return pixmap_;
    }

private:
    std::function<QPixmap()> load_;
    QPixmap pixmap_;
};

// Reads a picture whatever its file name says: game pictures may carry the game's own extensions.
QImage ReadPicture(const QString& path);

// A stand-in picture: `draw` paints, antialiased, on a transparent pixmap of that size.
QPixmap DrawnPicture(int width, int height, const std::function<void(QPainter&)>& draw);

// The second press of a double click: the game's controls count a double click as one click, so
// that press is not a press for them.
inline bool IsSecondPressOfDoubleClick(const QMouseEvent* event) {
    return event->type() == QEvent::MouseButtonDblClick;
}

// A click as the screens know it: the left button pressed and then released over the control. A
// double click is one click.
class ClickTracker {
public:
    void press(const QMouseEvent* event) {
        pressed_ = event->button() == Qt::LeftButton && !IsSecondPressOfDoubleClick(event);
    }
    // True when this release completes a click.
    bool release(const QWidget* control, const QMouseEvent* event) {
        const bool clicked = pressed_ && control->rect().contains(event->position().toPoint());
        pressed_ = false;
        return clicked;
    }

private:
    bool pressed_ = false;
};

// A control whose Enabled is its own property and QWidget's at once: writing either one, also
// through a QWidget*, gives the same result. The control redraws or re-arms in enabledChanged(),
// which runs at every write, even of the same value.
template <class Base> class OwnEnabled : public Base {
public:
    using Base::Base;

    bool Enabled() const { return enabled_; }
    void setEnabled(bool enabled) {
        enabled_ = enabled;
        Base::setEnabled(enabled);
        enabledChanged();
    }

protected:
    virtual void enabledChanged() {}
    void changeEvent(QEvent* event) override {
        Base::changeEvent(event);
        // Only the control's own flag counts, not a parent disabled around it.
        const bool enabled = !this->testAttribute(Qt::WA_ForceDisabled);
        if (event->type() == QEvent::EnabledChange && enabled != enabled_) setEnabled(enabled);
    }

private:
    bool enabled_ = true;
};

// A fixed window onto a sprite sheet: the sheet is drawn shifted by an offset in twips, so that
// one of its cells shows (the switch and the lamp).
class SpriteWindow : public OwnEnabled<QWidget> {
    Q_OBJECT
public:
    // The sheet's shift against the window, in twips (0 or negative).
    QPoint SheetOffset() const { return offset_; }

protected:
    // `sheet` loads the sheet picture, once, when the window is first drawn.
    SpriteWindow(int widthTwips, int heightTwips, std::function<QPixmap()> sheet, QWidget* parent);
    void showCell(QPoint offset);
    void paintEvent(QPaintEvent* event) override;

private:
    QPoint offset_;
    KeptPicture sheet_;
};

} // namespace ovs
