#pragma once

#include <QString>
#include <QtGlobal>

// The moving pieces of the widget kit, without pixels. Every length is in twips.
namespace ovs {

// BarreH / BarreV: a long strip swept to and fro behind a short frame.
class SweepStrip {
public:
    static constexpr int StripLength = 45000;
    static constexpr int Thickness = 120;
    static constexpr int Step = 100;

    void reset() {
        position_ = 0;
        direction_ = -1;
    }
    // One step; the direction turns once the strip has gone past either end, so it overshoots by at
    // most one step.
    void tick(int frameLength) {
        position_ += direction_ * Step;
        if (position_ < -(StripLength - frameLength) || position_ > 0) direction_ = -direction_;
    }
    int position() const { return position_; }
    int direction() const { return direction_; }

private:
    int position_ = 0;
    int direction_ = -1;
};

// CtrlMsgBox: a label that enters at the control's right edge and crosses it once to the left.
class MessageScroll {
public:
    static constexpr int Step = 80;

    // A new text replaces the one scrolling and starts again from the right edge.
    void start(const QString& text, int textWidth, int controlWidth) {
        text_ = text;
        width_ = textWidth;
        left_ = controlWidth;
        visible_ = true;
    }
    // One step left. True when the text has just left the control: it is then cleared and hidden.
    bool tick(int controlWidth) {
        left_ -= Step;
        if (left_ >= -width_) return false;
        left_ = controlWidth;
        text_.clear();
        width_ = 0;
        visible_ = false;
        return true;
    }
    const QString& text() const { return text_; }
    int left() const { return left_; }
    int width() const { return width_; }
    bool visible() const { return visible_; }

private:
    QString text_;
    int left_ = 0;
    int width_ = 0;
    bool visible_ = false;
};

// VerticalBarre: where the arrows, the track and the thumb stand in a bar of a given height.
struct ScrollbarGeometry {
    static constexpr int HautWidth = 90;
    static constexpr int HautHeight = 105;
    static constexpr int BasWidth = 90;
    static constexpr int BasHeight = 120;
    static constexpr int CurseurWidth = 60;
    static constexpr int CurseurHeight = 240;
    static constexpr int Gap = 30;
    // The pointer holds the thumb this far below its top.
    static constexpr int Grip = 60;

    int height = 0;

    int basTop() const { return height - BasHeight; }
    int trackTop() const { return HautHeight + Gap; }
    int trackHeight() const { return height - BasHeight - HautHeight - 2 * Gap; }
    // How far the thumb can travel; none in a bar too short for it.
    int travel() const { return qMax(0, trackHeight() - CurseurHeight); }

    // Where `value` stands between `min` and `max`, from 0 to 1. A value outside the range pins the
    // thumb to the nearer end, and an empty range (max = min) keeps it at the top.
    static double fraction(qint16 value, qint16 min, qint16 max);
    int thumbTop(double fraction) const;
    // The value for a thumb dragged by a pointer at `y`: the whole travel maps onto min..max
    // (0..100 with the bar's defaults), rounded half to even.
    qint16 valueAt(int y, qint16 min, qint16 max) const;
};

} // namespace ovs
