#pragma once

#include <QString>
#include <array>

namespace ovs {

// A dialled address: seven glyph numbers (0 to 35) in dialling order, index = position - 1.
using ChevronAddress = std::array<qint16, 7>;

// The symbol of a glyph-derived number in a planet code: 1 to 10 give "0" to "9", 11 to 36 give "A"
// to "Z"; 0 and below give their decimal text ("-1" for 0).
QString ChevrToSymbol(qint16 n);

// One planet of the gate's network, kept enciphered in Planet\<code>.ovsp under the program folder.
// While the record is bound, its plain INI text lives in the working copy Planet\<code>.tmp, where
// every property is read and written; releasing the record enciphers the working copy back into the
// planet file and removes it.
class OvsPlanet {
public:
    OvsPlanet() = default;
    ~OvsPlanet();
    OvsPlanet(const OvsPlanet&) = delete;
    OvsPlanet& operator=(const OvsPlanet&) = delete;

    // A non-empty lock makes the planet unreachable by dialling.
    QString Verouillage() const;
    void setVerouillage(const QString& value);
    // OBSitu and TypeP share one key.
    int OBSitu() const;
    void setOBSitu(int value);
    int TypeP() const;
    void setTypeP(int value);
    int Diplomatie() const;
    void setDiplomatie(int value);
    QString NameOfPlanete() const;
    void setNameOfPlanete(const QString& value);
    // Must equal the code that names the planet file.
    QString Code() const;
    void setCode(const QString& value);

    // Starts a record for that code: Code is written into its working copy (made when missing, its
    // other keys kept). False when the code cannot name a file or the working copy cannot be made.
    // The planet file is written when the record is released.
    bool CreatPlanet(const QString& CodeP);
    // Reads the planet's file into the working copy; true only when the file exists, ends as the game
    // ends it, and deciphers to a whole record (its section and its own keys, nothing cut or garbled)
    // of the same code. Any other file is an unknown world: no working copy, nothing written back.
    bool ChargePlanet(const QString& CodePlanet);
    // The planet code of an address: positions 2 to 6 only.
    static QString TranslateChevrToCode(const ChevronAddress& address);

    // The planet file of a code, under the program folder.
    static QString PlanetFile(const QString& code);

private:
    QString text(const QString& key, const QString& absent) const;
    void setText(const QString& key, const QString& value);
    int number(const QString& key) const;
    void setNumber(const QString& key, int value);
    // Writes the working copy back into its planet file and unbinds the record.
    void release();

    QString m_TmpFile; // the working copy; empty while the record is not bound
};

} // namespace ovs
