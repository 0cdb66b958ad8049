#pragma once

#include <QString>
#include <QStringList>

class QPainter;
class QRect;

namespace ovs {

// Draws `text` in `area` as QPainter::drawText(area, flags, text) does. A text too large for its
// area is drawn all the same (cut at the control's edge) and noted: the tests that show every screen
// in each language read the notes, so that no translation runs over its control.
void DrawFittedText(QPainter& painter, const QRect& area, int flags, const QString& text);

// The texts drawn so far that did not fit their area, each once ("text: needs W x H in W x H");
// the first hundred are kept.
QStringList UnfitTexts();
void ForgetUnfitTexts();

} // namespace ovs
