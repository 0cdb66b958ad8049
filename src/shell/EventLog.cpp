/*
 * Keeps the log lines in a deque capped at MaxLines and joins them for the text box.
 */
#include "shell/EventLog.h"

namespace ovs {

EventLog::Change EventLog::Add(const QString& text) {
    if (text == ClearCommand) {
        lines_.assign(1, QString());
        return Change::Cleared;
    }
    lines_.push_back(text);
    if (lines_.size() > std::size_t(MaxLines)) lines_.pop_front();
    return Change::Added;
}

QString EventLog::Text() const {
    QString text;
    for (const QString& line : lines_) {
        // Comparing addresses rather than text puts CR LF before every line but the first, even
        // when lines repeat.
        if (&line != &lines_.front()) text += QStringLiteral("\r\n");
        text += line;
    }
    return text;
}

} // namespace ovs
