/*
 * Two text boxes. The first is a read-only log view that wraps lines, always shows its vertical
 * bar, takes appended lines through its document and reports double clicks. The second is a
 * one-line command box that reports each key as a code before the line edit handles it.
 */
#include "widgets/TextBoxes.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <QTextCursor>

namespace ovs {

ReadingTextBox::ReadingTextBox(QWidget* parent) : QPlainTextEdit(parent) {
    setReadOnly(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void ReadingTextBox::appendLine(const QString& line) {
    // The new block is inserted before the text, so the first appended line goes after the
    // document's initial empty line.
    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    end.insertBlock();
    end.insertText(line);
}

void ReadingTextBox::showEnd() {
    moveCursor(QTextCursor::End);
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

void ReadingTextBox::mouseDoubleClickEvent(QMouseEvent* event) {
    QPlainTextEdit::mouseDoubleClickEvent(event);
    emit DblClick();
}

CommandTextBox::CommandTextBox(QWidget* parent) : QLineEdit(parent) {}

void CommandTextBox::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Windows key codes: Enter is 13; letters and digits are their upper-case character codes.
    const int code = enter ? 13 : event->key() < 0x100 ? event->key() : 0;
    emit KeyDown(code);
    if (!enter) QLineEdit::keyPressEvent(event);
}

} // namespace ovs
