#pragma once

#include <QByteArray>
#include <QString>
#include <QtEndian>
#include <vector>

namespace ovs::test {

// The chunk tree of a RIFF file (wave, AVI), read without trusting it: a chunk that runs past its
// parent is an error, not a crash.
struct RiffChunk {
    QByteArray id;    // "RIFF", "LIST", "avih", "00dc", ...
    QByteArray form;  // the form of a RIFF or LIST chunk ("AVI ", "hdrl", "movi", ...)
    qsizetype at = 0; // where the chunk's id starts in the file
    QByteArray data;  // the chunk's bytes after its size (and form)
    std::vector<RiffChunk> children;

    const RiffChunk* child(const QByteArray& wanted, const QByteArray& wantedForm = {}) const {
        for (const RiffChunk& c : children)
            if (c.id == wanted && (wantedForm.isEmpty() || c.form == wantedForm)) return &c;
        return nullptr;
    }
    quint16 u16(qsizetype offset) const { return qFromLittleEndian<quint16>(data.constData() + offset); }
    quint32 u32(qsizetype offset) const { return qFromLittleEndian<quint32>(data.constData() + offset); }
};

// Reads the chunks of bytes[begin, end) into `into`; false with `error` set on a malformed chunk.
inline bool ReadRiffChunks(const QByteArray& bytes, qsizetype begin, qsizetype end,
                           std::vector<RiffChunk>& into, QString& error) {
    for (qsizetype at = begin; at + 8 <= end;) {
        RiffChunk chunk;
        chunk.id = bytes.mid(at, 4);
        chunk.at = at;
        const qsizetype size = qFromLittleEndian<quint32>(bytes.constData() + at + 4);
        if (at + 8 + size > end) {
            error =
                QStringLiteral("chunk %1 at %2 runs past its end").arg(QString::fromLatin1(chunk.id)).arg(at);
            return false;
        }
        qsizetype body = at + 8;
        if (chunk.id == "RIFF" || chunk.id == "LIST") {
            chunk.form = bytes.mid(body, 4);
            body += 4;
            if (!ReadRiffChunks(bytes, body, at + 8 + size, chunk.children, error)) return false;
        }
        chunk.data = bytes.mid(body, at + 8 + size - body);
        into.push_back(std::move(chunk));
        at += 8 + size + (size & 1);
    }
    return true;
}

// The RIFF chunk of a whole file; its id is empty when the file is not one RIFF chunk of the form.
inline RiffChunk ReadRiff(const QByteArray& bytes, const QByteArray& form, QString& error) {
    std::vector<RiffChunk> top;
    if (!bytes.startsWith("RIFF") || bytes.mid(8, 4) != form) {
        error = QStringLiteral("not a RIFF %1 file").arg(QString::fromLatin1(form));
        return {};
    }
    if (!ReadRiffChunks(bytes, 0, bytes.size(), top, error)) return {};
    if (top.size() != 1 || top.front().at + 8 + top.front().data.size() + 4 != bytes.size()) {
        error = QStringLiteral("the RIFF chunk's size is not the file's");
        return {};
    }
    return top.front();
}

} // namespace ovs::test
