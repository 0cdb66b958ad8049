#pragma once

#include <QLineEdit>
#include <QPlainTextEdit>

namespace ovs {

// A multi-line text box for reading: the player may scroll and select, not type. A double click
// is reported (and still selects a word).
class ReadingTextBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit ReadingTextBox(QWidget* parent = nullptr);

    // Adds a line after the last one; the box always starts with an empty first line.
    void appendLine(const QString& line);
    // Puts the caret after the last line and scrolls it into view.
    void showEnd();

signals:
    void DblClick();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

// A one-line text box that reports every key pressed in it by its key code (13 for Enter) before
// typing it.
class CommandTextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit CommandTextBox(QWidget* parent = nullptr);

signals:
    void KeyDown(int KeyCode);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace ovs
