#pragma once

#include "widgets/TextFit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>
#include <algorithm>

namespace ovs::test {

// The texts a window shows that run over their control, each as "control: text": its labels',
// check boxes' and buttons' own, and those the game's controls have drawn since the last
// ForgetUnfitTexts() (DrawFittedText's notes, the window painted once more to take its own).
inline QStringList ClippedTexts(QWidget& window) {
    window.grab();
    QStringList clipped = UnfitTexts();
    const auto note = [&](const QWidget* control, const QString& text) {
        clipped << control->objectName() + QStringLiteral(": ") + text;
    };
    // Words change with the language; figures, and the blanks after a text, do not.
    const auto hasWords = [](const QString& text) {
        return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
    };
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        // Shown, and not parked outside its parent (as the controls that only hold the focus are).
        if (!control->isVisibleTo(&window) ||
            !control->parentWidget()->rect().intersects(control->geometry()))
            continue;
        if (const auto* label = qobject_cast<const QLabel*>(control)) {
            const QString text = label->text().trimmed();
            if (!hasWords(text) || label->textFormat() == Qt::RichText) continue;
            const QRect area = label->contentsRect().adjusted(label->margin(), label->margin(),
                                                              -label->margin(), -label->margin());
            const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
            const QRect needed = label->fontMetrics().boundingRect(area, flags, text);
            // A line may be taller than a label drawn to the old screens' heights; a wrapped text
            // must keep all its lines inside.
            if (needed.width() > area.width() || (label->wordWrap() && needed.height() > area.height()))
                note(label, text);
        } else if (const auto* box = qobject_cast<const QCheckBox*>(control)) {
            if (box->sizeHint().width() > box->width()) note(box, box->text());
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
            if (!hasWords(button->text())) continue;
            QStyleOptionButton option;
            option.initFrom(button);
            const QRect area =
                button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            if (button->fontMetrics().horizontalAdvance(button->text()) > area.width())
                note(button, button->text());
        }
    }
    return clipped;
}

} // namespace ovs::test
