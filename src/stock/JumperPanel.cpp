/*
 * Builds the hangar panel's controls at the JumperLayout positions and wires their signals to the
 * handlers. The city list is filled from CityStock, and the cargo list from JumperFleet when a
 * jumper tile is clicked, both through HangarLists. Clicking an item in either list shows it in
 * the StokcSelect1 detail tile, with its description below. The quantity comes from the city or
 * from jumper 1. The transfer arrow and the test button start hidden, and only the first jumper
 * tile is enabled.
 */
#include "stock/JumperPanel.h"

#include "runtime/NumberFormat.h"
#include "runtime/Random.h"
#include "runtime/Translation.h"
#include "stock/HangarLists.h"
#include "stock/JumperLayout.h"
#include "stock/TransfertButton.h"
#include "widgets/GameFonts.h"
#include "widgets/StockSelection.h"
#include "widgets/StokcSelect.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <limits>

namespace ovs {

namespace {

using namespace JumperLayout;

const char* const StyleSheet = R"(
QLabel#JumperTitle { color: #bff6ff; background: transparent; }
QProgressBar#PBjumper { background: #020c14; border: 1px solid #1f6f84; border-radius: 3px; }
QProgressBar#PBjumper::chunk { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #6fe6ff, stop:1 #1a8fb0); }
)";

// Clears the list first, so each rebuild shows only the given items, in their order; every item is
// added with the last argument true.
void fill(StockSelection* list, const std::vector<HangarLists::GoodsItem>& items) {
    list->ClearAll();
    for (const HangarLists::GoodsItem& item : items)
        list->AddNewEx(item.IconType, item.Quantity, StokcSelect::FromOleColor(item.BoxColour), item.Title,
                       item.Tag, true);
}

// Creates the list as a child of the panel, so Qt deletes it together with the panel.
StockSelection* list(QWidget* parent, const char* name, const QRect& area) {
    auto* control = new StockSelection(parent);
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(area);
    return control;
}

} // namespace

JumperPanel::JumperPanel(QWidget* parent)
    : GamePanel(
          parent, Panel, JumperLayout::Background,
          {JumperLayout::SSJump, JumperLayout::SSCity, JumperLayout::Bay, JumperLayout::JumperButtons}) {
    setObjectName(QStringLiteral("JumperPanel"));
    setStyleSheet(QString::fromLatin1(StyleSheet));

    Label4 = addTitle("Label4", QStringLiteral("Jumpers"), JumperLayout::Label4);
    SSJump = list(this, "SSJump", JumperLayout::SSJump);
    SSCity = list(this, "SSCity", JumperLayout::SSCity);

    // The detail tile stays hidden and blank until a jumper tile or a list item is clicked.
    StokcSelect1 = new StokcSelect(this);
    StokcSelect1->setObjectName(QStringLiteral("StokcSelect1"));
    StokcSelect1->setGeometry(JumperLayout::StokcSelect1);
    StokcSelect1->setTypeStock(0);
    StokcSelect1->setColorBox(Qt::black);
    StokcSelect1->hide();

    JumperTitle = addLabel("JumperTitle", tr("Jumper n°1"), JumperLayout::JumperTitle,
                           GameFont(QStringLiteral("Neuropol X Free"), 12, true));
    JumperTitle->setAlignment(Qt::AlignCenter);
    LargeDescriptioJumper = addReading("LargeDescriptioJumper", JumperLayout::LargeDescriptioJumper);

    PBjumper = new QProgressBar(this);
    PBjumper->setObjectName(QStringLiteral("PBjumper"));
    PBjumper->setGeometry(JumperLayout::PBjumper);
    PBjumper->setRange(0, 100);
    PBjumper->setValue(0);
    PBjumper->setTextVisible(false);

    // Here JumperBut is the member array, so the loop makes six tiles. JumperButRect places tile
    // 4, for example, at x 24 + 1 × 256 = 280 and y 490 + 1 × 52 = 542, the middle of the second
    // row.
    for (int k = 0; k < int(JumperBut.size()); ++k) {
        auto* tile = new StokcSelect(this);
        tile->setObjectName(QStringLiteral("JumperBut(%1)").arg(k));
        tile->setGeometry(JumperButRect(k));
        tile->setTypeStock(0);
        tile->setColorBox(Qt::black);
        // Only tile 0, the first jumper, starts clickable.
        tile->setEnabled(k == 0);
        // The lambda captures k, so each tile reports its own index to the handler.
        connect(tile, &StokcSelect::TileClick, this, [this, k] { JumperBut_TileClick(k); });
        JumperBut[std::size_t(k)] = tile;
    }

    Transfertjumper = new TransfertButton(this);
    Transfertjumper->setObjectName(QStringLiteral("Transfertjumper"));
    Transfertjumper->move(JumperLayout::Transfertjumper.topLeft());
    Transfertjumper->hide();
    Command1 = new QPushButton(tr("test ajout stock "), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(JumperLayout::Command1);
    Command1->hide();

    connect(SSCity, &StockSelection::ItemClick, this, &JumperPanel::SSCity_ItemClick);
    connect(SSJump, &StockSelection::ItemClick, this, &JumperPanel::SSJump_ItemClick);
    connect(Transfertjumper, &TransfertButton::TransfertClick, this,
            &JumperPanel::Transfertjumper_TransfertClick);
    connect(Command1, &QPushButton::clicked, this, &JumperPanel::Command1_Click);
}

void JumperPanel::ListCityStock() {
    fill(SSCity, HangarLists::CityItems(CityStock));
}

void JumperPanel::ListJumperCargo(int k) {
    // The guard runs before JumperFleet, whose operator() throws for numbers outside 1 to 6. Tile
    // k shows jumper k + 1.
    if (k < 0 || k > 5) return;
    fill(SSJump, HangarLists::CargoItems(JumperFleet(k + 1)));
}

// Resets the detail tile to an empty one with a fixed title, instead of showing a good.
void JumperPanel::JumperBut_TileClick(int k) {
    ListJumperCargo(k);
    StokcSelect1->show();
    StokcSelect1->setQuant(QString());
    StokcSelect1->setTag(QString());
    StokcSelect1->setTypeStock(0);
    StokcSelect1->setColorBox(Qt::black);
    StokcSelect1->setTitle(QStringLiteral("Rerava Vodudi"));
    LargeDescriptioJumper->setText(HangarLists::JumperDescription());
}

void JumperPanel::SSCity_ItemClick(int) {
    showGood(SSCity->Selected(), false);
}

void JumperPanel::SSJump_ItemClick(int) {
    showGood(SSJump->Selected(), true);
}

// TagNumber turns the tag into x. x is rounded and clamped into the int range, so the cast cannot
// overflow. With tag "3", value is 3: the quantity and the tag "3" are shown, followed by good 3's
// icon, colour, name and description. With "1.5", the tag shows "1.5" and the quantity belongs to
// the rounded value. But x differs from value, so no good is looked up, and the icon, title and
// description keep what they showed before. The same happens when Find returns null.
void JumperPanel::showGood(const QString& tag, bool cargo) {
    StokcSelect1->show();
    const double x = HangarLists::TagNumber(tag);
    const auto value = static_cast<int>(std::clamp<qint64>(RoundHalfEven(x), std::numeric_limits<int>::min(),
                                                           std::numeric_limits<int>::max()));
    // The cargo's quantity always comes from the first jumper.
    const qint16 quantity = cargo ? JumperQuantity(value, 1) : CityQuantity(value);
    StokcSelect1->setQuant(QString::number(quantity));
    StokcSelect1->setTag(HangarLists::PlainNumber(x));
    const GoodsType::Info* good = x == value ? GoodsType::Find(value) : nullptr;
    if (!good) return;
    StokcSelect1->setTypeStock(good->icon);
    StokcSelect1->setColorBox(StokcSelect::FromOleColor(good->colorBox));
    StokcSelect1->setTitle(Translated("ovs::GoodsType", good->detailName));
    LargeDescriptioJumper->setText(Translated("ovs::GoodsType", good->description));
}

void JumperPanel::Transfertjumper_TransfertClick() {
    // The arrow only reads its direction: nothing moves between the city and a jumper.
    (void)Transfertjumper->Sens();
}

// Adds one item to the cargo list only, with quantity "1" in red; JumperFleet and the save file
// are left as they are.
void JumperPanel::Command1_Click() {
    SSJump->AddNew(RandomBetween(1, 11), QStringLiteral("1"), QColor(255, 0, 0));
}

} // namespace ovs
