/*
 * Holds the catalogue of the seven goods, the city stores' defaults and their City.ovssp file.
 * All() is the one table, built on first use; Find maps a value of 1 to 7 onto it. The stores are
 * one record of the Goods slots followed by the Reserve slots; saving and loading use the same
 * CityFile format and must keep that order. The global CityStock is what CityQuantity reads.
 */
#include "stock/CityStock.h"

#include "runtime/PlayerSaves.h"
#include "runtime/RecordFile.h"

namespace ovs {

// Starts zero-filled; it holds the player's stores only after LoadCityStock's result is assigned
// to it.
CityStockRecord CityStock;

namespace GoodsType {

namespace {
// Stored as &H00BBGGRR, so blue is 0x00FF0000 and red 0x000000FF.
constexpr quint32 Blue = Rgb(0, 0, 255);
constexpr quint32 Green = Rgb(0, 255, 0);
constexpr quint32 Red = Rgb(255, 0, 0);
} // namespace

const std::array<Info, 7>& All() {
    // Each entry sits at index value - 1, which Find relies on: keep the enum's order when adding
    // goods. Only Zarudiz's names are not marked for translation, so they read the same in every
    // language.
    static const std::array<Info, 7> goods = {{
        {Zarudiz, QStringLiteral("Zarudiz"), QStringLiteral("Zarudiz"), QStringLiteral("Zarudiz"), 18, Blue,
         QStringLiteral(QT_TRANSLATE_NOOP(
             "ovs::GoodsType",
             "Le zarudiz est principalement utilisé pour alimenter les réacteurs de la cité, il "
             "n'a aucune autre utilité, mais ce trouve être très rare dans la galaxie."))},
        {Nourriture, QStringLiteral(QT_TRANSLATE_NOOP("ovs::GoodsType", "Nourriture")),
         QStringLiteral(QT_TRANSLATE_NOOP("ovs::GoodsType", "Stock de Nourriture")),
         QStringLiteral(QT_TRANSLATE_NOOP("ovs::GoodsType", "Nourriture")), 18, Green,
         QStringLiteral(QT_TRANSLATE_NOOP(
             "ovs::GoodsType",
             "Une fois transformé le grain donne la nourriture qui allimente ainsi toute les "
             "cités ."))},
        {ArmeP90, QStringLiteral(QT_TRANSLATE_NOOP("ovs::GoodsType", "Arme P-90")),
         QStringLiteral(QT_TRANSLATE_NOOP("ovs::GoodsType", "Arme P-90")),
         QStringLiteral(QT_TRANSLATE_NOOP("ovs::GoodsType", "Arme P-90")), 1, Red,
         QStringLiteral(QT_TRANSLATE_NOOP(
             "ovs::GoodsType", "Arme Principale des soldats d'velmoris, elle est indispencable en cas "
                               "d'escarmouche."))},
        {ExplosifC4, QStringLiteral(QT_TRANSLATE_NOOP("ovs::GoodsType", "Explosif C-4")),
         QStringLiteral(QT_TRANSLATE_NOOP("ovs::GoodsType", "Explosif C-4")),
         QStringLiteral(QT_TRANSLATE_NOOP("ovs::GoodsType", "Explosif C-4")), 1, Red,
         QStringLiteral(QT_TRANSLATE_NOOP(
             "ovs::GoodsType",
             "Le C-4 est un formidable explosif qui permet de briser m'importe quel défence."))},
        {Eau, QStringLiteral(QT_TRANSLATE_NOOP("ovs::GoodsType", "Eau")),
         QStringLiteral(QT_TRANSLATE_NOOP("ovs::GoodsType", "Stock d'eau")),
         QStringLiteral(QT_TRANSLATE_NOOP("ovs::GoodsType", "Stock d'eau")), 18, Green,
         QStringLiteral(QT_TRANSLATE_NOOP(
             "ovs::GoodsType",
             "L'eau est une denrée importante sur velmoris, et la présence d'océans ne la rend "
             "pas moins rare à l'état potable ."))},
        {Graina, QStringLiteral(QT_TRANSLATE_NOOP("ovs::GoodsType", "Graina")),
         QStringLiteral(QT_TRANSLATE_NOOP("ovs::GoodsType", "Stock de grain")),
         QStringLiteral(QT_TRANSLATE_NOOP("ovs::GoodsType", "Grain")), 18, Green,
         QStringLiteral(QT_TRANSLATE_NOOP(
             "ovs::GoodsType", "Le grain est éssentiel pour développer une agriculture productive et "
                               "renouvelable, il est la base du système d'alimentation d'velmoris."))},
        {Reacteur, QStringLiteral(QT_TRANSLATE_NOOP("ovs::GoodsType", "Réacteur")),
         QStringLiteral(QT_TRANSLATE_NOOP("ovs::GoodsType", "Réacteur")),
         QStringLiteral(QT_TRANSLATE_NOOP("ovs::GoodsType", "Réacteur")), 16, Blue,
         QStringLiteral(QT_TRANSLATE_NOOP(
             "ovs::GoodsType", "Base de l'énérgie sur Velmoris il permette la mise en fonction de tout les "
                               "systèmes de la base, même si le manque de point de connexion ne permet d'en "
                               "brancher que 5, il est utile d'avoir des changes."))},
    }};
    return goods;
}

// Find(3) gives All()[2], the P-90; Find(0) or Find(8) gives null.
const Info* Find(int value) {
    if (value < Zarudiz || value > Reacteur) return nullptr;
    return &All()[static_cast<std::size_t>(value - Zarudiz)];
}

} // namespace GoodsType

namespace {

constexpr int StockRecord = 1;
// Lists the file, its record length, the record that holds the owner and the message shown for a
// damaged save; CityStockSave and LoadCityStock both use it, so the two stay consistent.
const RecordFile::Format CityFile{QStringLiteral("City.ovssp"), 138, 2, RecordFile::ReadMode::Lenient,
                                  QStringLiteral(QT_TRANSLATE_NOOP("ovs::RecordFile", "Erreur Load City"))};

} // namespace

CityStockRecord DefaultCityStock() {
    CityStockRecord stock;
    stock.Goods = {{{4, 100, 10},
                    {5, 200, 5},
                    {6, 0, 10},
                    {1, 10, 50},
                    {0, 0, 0},
                    {2, 1000, 30},
                    {3, 100, 20},
                    {7, 10, 55}}};
    stock.Reserve = {{{53, 1, 100},
                      {1, 0, 100},
                      {7, 0, 100},
                      {55, 1, 100},
                      {50, 1, 100},
                      {4, 5, 100},
                      {3, 20, 100},
                      {6, 0, 100},
                      {2, 10, 100},
                      {56, 1, 100},
                      {54, 1, 100},
                      {52, 1, 100},
                      {51, 1, 100},
                      {0, 0, 100},
                      {0, 0, 100}}};
    return stock;
}

// Goods are written before Reserve, the order the reader in LoadCityStock expects; swapping either
// side would load each table from the other's bytes.
PlayerSaves::File CityStockSave(const CityStockRecord& stock) {
    RecordFile::Writer writer;
    WriteSlots(writer, stock.Goods);
    WriteSlots(writer, stock.Reserve);
    return {CityFile.fileName, CityFile.recordLength, CityFile.ownerRecord, {{StockRecord, writer.bytes()}}};
}

bool SaveCityStock(const CityStockRecord& stock, const QString& player) {
    return PlayerSaves::Write(player, {CityStockSave(stock)});
}

// Any record that cannot be taken as the player's falls back to DefaultCityStock rather than to a
// partly read record.
CityStockRecord LoadCityStock(const QString& player) {
    return RecordFile::LoadOwned<CityStockRecord>(
        CityFile, StockRecord, player,
        [](RecordFile::Reader& reader) {
            CityStockRecord stock;
            ReadSlots(reader, stock.Goods);
            ReadSlots(reader, stock.Reserve);
            return stock;
        },
        DefaultCityStock);
}

// Reads the global, not a loaded copy, so it reflects only what has been assigned to CityStock.
qint16 CityQuantity(int goodsValue) {
    return SlotQuantity(CityStock.Goods, goodsValue);
}

} // namespace ovs
