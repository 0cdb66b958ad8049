#pragma once

#include <QString>
#include <deque>

namespace ovs {

// The text of the main screen's event log: one line per event, newest last. The exact text "CLEAR"
// empties it. A log that has been written to after a clear begins with an empty line.
//
// A long game keeps only the newest MaxLines lines: the oldest line goes when a new one comes, so
// adding a line costs the same at the cap as at the start, and the log never holds more than a
// few hundred kilobytes.
class EventLog {
public:
    static constexpr int MaxLines = 2000;
    static constexpr QStringView ClearCommand = u"CLEAR";

    enum class Change { Cleared, Added };
    // DispLog's rule. An added text dropped the oldest line when the log was full.
    Change Add(const QString& text);

    // The lines joined by CR LF, as the text box holds them.
    QString Text() const;
    const std::deque<QString>& Lines() const { return lines_; }

private:
    std::deque<QString> lines_{QString()};
};

} // namespace ovs
