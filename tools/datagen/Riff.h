#pragma once

#include <QByteArray>
#include <QtEndian>
#include <vector>

namespace datagen {

// Builds a RIFF file (wave, AVI): little-endian numbers, four-letter tags and nested chunks whose
// sizes are filled in when they close.
class RiffWriter {
public:
    void u16(quint16 v) { put(v); }
    void u32(quint32 v) { put(v); }
    void tag(const char (&fourcc)[5]) { bytes.append(fourcc, 4); }
    void raw(const QByteArray& data) { bytes.append(data); }

    // A chunk ("RIFF" and "LIST" take their form type as `form`); close it with end().
    void begin(const char (&fourcc)[5], const char* form = nullptr) {
        tag(fourcc);
        open_.push_back(bytes.size());
        u32(0);
        if (form) bytes.append(form, 4);
    }
    void end() {
        const qsizetype at = open_.back();
        open_.pop_back();
        qToLittleEndian(static_cast<quint32>(bytes.size() - at - 4), bytes.data() + at);
        if (bytes.size() % 2) bytes.append('\0'); // chunks are word-aligned
    }
    // A whole chunk of plain data.
    void chunk(const char (&fourcc)[5], const QByteArray& data) {
        begin(fourcc);
        raw(data);
        end();
    }

    QByteArray bytes;

private:
    template <class T> void put(T v) {
        char b[sizeof(T)];
        qToLittleEndian(v, b);
        bytes.append(b, sizeof(T));
    }
    std::vector<qsizetype> open_;
};

} // namespace datagen
