/*
 * Draws text and records each distinct text whose bounding rectangle exceeds its area, in one list
 * shared by the whole program. The list keeps at most 100 entries and lasts until
 * ForgetUnfitTexts.
 */
#include "widgets/TextFit.h"

#include <QPainter>

namespace ovs {

namespace {
constexpr qsizetype MaxNotes = 100;

QStringList& notes() {
    static QStringList unfit;
    return unfit;
}
} // namespace

void DrawFittedText(QPainter& painter, const QRect& area, int flags, const QString& text) {
    painter.drawText(area, flags, text);
    // The text is measured with the same font and flags it was drawn with, so word wrapping counts
    // toward the height.
    const QRect needed = painter.fontMetrics().boundingRect(area, flags, text);
    if (needed.width() <= area.width() && needed.height() <= area.height()) return;
    const QString note = QStringLiteral("%1: needs %2 x %3 in %4 x %5")
                             .arg(text)
                             .arg(needed.width())
                             .arg(needed.height())
                             .arg(area.width())
                             .arg(area.height());
    // A text that fits or repeats its note adds nothing. A tile painted many times therefore
    // records one note.
    if (notes().size() < MaxNotes && !notes().contains(note)) notes() << note;
}

QStringList UnfitTexts() {
    return notes();
}

void ForgetUnfitTexts() {
    notes().clear();
}

} // namespace ovs
