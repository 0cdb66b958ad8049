/*
 * Implements the planet files' byte-wise additive cipher modulo 255, with the key repeated over
 * the text, and builds each planet's key from its code and the fixed constant.
 */
#include "gate/Mod_Crypt.h"

#include "runtime/Cp1252.h"

namespace ovs::Mod_Crypt {

namespace {
template <class Combine>
QByteArray transform(const QByteArray& text, const QByteArray& key, Combine combine) {
    // An empty key leaves the text unchanged, which also keeps the modulo below from dividing by
    // zero.
    if (key.isEmpty()) return text;
    QByteArray out(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int t = static_cast<unsigned char>(text[i]);
        const int k = static_cast<unsigned char>(key[i % key.size()]);
        out[i] = static_cast<char>(combine(t, k));
    }
    return out;
}
} // namespace

QByteArray Crypt(const QByteArray& text, const QByteArray& key) {
    // Example: text byte 200 with key byte 100 gives 300, which wraps to 45.
    return transform(text, key, [](int t, int k) {
        const int s = t + k;
        return s < 255 ? s : s - 255;
    });
}

QByteArray Decrypt(const QByteArray& text, const QByteArray& key) {
    // Undoing that example: 45 - 100 = -55, which wraps back to 200.
    return transform(text, key, [](int t, int k) {
        const int d = t - k;
        return d > 0 ? d : d + 255;
    });
}

QByteArray PlanetKey(const QString& code) {
    return Cp1252::encode(code) + QByteArray(KeyConstant);
}

} // namespace ovs::Mod_Crypt
