#pragma once

#include "runtime/Timer.h"
#include "widgets/KitArt.h"
#include "widgets/KitLogic.h"

#include <QPixmap>
#include <QWidget>

namespace ovs {

// The one-line news ticker: a text set by the program enters at the right edge, crosses the
// control once to the left at 80 twips every 40 ms (2000 twips a second) and disappears.
class CtrlMsgBox : public OwnEnabled<QWidget> {
    Q_OBJECT
public:
    static constexpr int TickMs = 40;

    explicit CtrlMsgBox(QWidget* parent = nullptr);

    // Reads the text still crossing (empty once it has gone). Writing starts it from the right
    // edge, replacing any text under way.
    QString Text() const { return scroll_.text(); }
    void setText(const QString& text);
    // Enabled (of OwnEnabled): whether the text moves; false freezes it where it is, true resumes
    // it. The ticker takes no input, so QWidget's Enabled can be the same switch.

    // The label, in twips: its left side against the control's, its width; and whether it shows.
    int LabelLeft() const { return scroll_.left(); }
    int LabelWidth() const { return scroll_.width(); }
    bool LabelVisible() const { return scroll_.visible(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enabledChanged() override { Defil.setEnabled(Enabled()); }

private:
    void tick();
    int drawLabel();

    Timer Defil;
    MessageScroll scroll_;
    QString text_;
    // The label's text, drawn once per text so that a frame is one copy.
    QPixmap label_;
};

} // namespace ovs
