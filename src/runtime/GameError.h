#pragma once

#include <QString>
#include <stdexcept>

namespace ovs {

// An error raised by the game's own code with a number, a source and a French description; the
// routine that raises it catches it in its own error handler.
class GameError : public std::runtime_error {
public:
    GameError(long number, QString source, QString description)
        : std::runtime_error(description.toStdString()), number_(number), source_(std::move(source)),
          description_(std::move(description)) {}

    long Number() const { return number_; }
    const QString& Source() const { return source_; }
    const QString& Description() const { return description_; }

private:
    long number_;
    QString source_;
    QString description_;
};

} // namespace ovs
