/*
 * Builds the research controls at the rectangles of ResearchLayout and wires the list's clicks,
 * the "Lancer" button and a one-second timer to handlers that ask the research engine (ListAmelio,
 * FindAmelio, StartAmelio, TickAmelio) for data and then repaint. Every list rebuild goes through
 * fill, which applies the current wording to each title. The clock label returns to its idle text
 * on every click and shows remaining seconds only for an upgrade being researched; each tick may
 * refresh that clock for the selected tag and refill the list.
 */
#include "research/ResearchPanel.h"

#include "research/AmelioText.h"
#include "research/AmelioWording.h"
#include "research/ResearchLayout.h"
#include "runtime/Timer.h"
#include "widgets/Bouton.h"
#include "widgets/GameFonts.h"
#include "widgets/StockSelection.h"
#include "widgets/StokcSelect.h"

#include <QFrame>
#include <QLabel>

namespace ovs {

namespace {

using namespace ResearchLayout;

// The selectors match the object names set in the constructor; renaming a control loses its style.
const char* const StyleSheet = R"(
QLabel#AmelioTitle { color: #e0e0e0; background: rgba(0, 0, 0, 215); border: 1px solid #1f6f84; padding: 0 10px; }
QFrame#Shape2 { background: black; border: 2px solid #3f8ea0; border-radius: 14px; }
QLabel#TmpAmel { color: #8ba8ab; background: transparent; }
)";

} // namespace

ResearchPanel::ResearchPanel(QWidget* parent)
    : GamePanel(parent, Panel, ResearchLayout::Background,
                {ResearchLayout::LstAmelio, ResearchLayout::AmelioTitle, ResearchLayout::AmelioDesc}) {
    setObjectName(QStringLiteral("ResearchPanel"));
    setStyleSheet(QString::fromLatin1(StyleSheet));

    Label1 = addTitle("Label1", QStringLiteral("Améliorations"), ResearchLayout::Label1);

    LstAmelio = new StockSelection(this);
    LstAmelio->setObjectName(QStringLiteral("LstAmelio"));
    LstAmelio->setGeometry(ResearchLayout::LstAmelio);

    AmelioTitle = addLabel("AmelioTitle", QString(), ResearchLayout::AmelioTitle,
                           GameFont(QStringLiteral("Neuropol X Free"), 15.75, true));
    AmelioTitle->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    AmelioDesc = addReading("AmelioDesc", ResearchLayout::AmelioDesc);

    BntAmelio = new Bouton(this);
    BntAmelio->setObjectName(QStringLiteral("BntAmelio"));
    BntAmelio->setCaption(QStringLiteral("Lancer"));
    BntAmelio->move(ResearchLayout::BntAmelio.topLeft());

    // Created before TmpAmel, so the label, a later sibling, is stacked and drawn over the frame.
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Shape2"));
    frame->setGeometry(ResearchLayout::Shape2);
    Shape2 = frame;
    TmpAmel = addLabel("TmpAmel", QString::fromLatin1(AmelioClockIdle), ResearchLayout::TmpAmel,
                       GameFont(QStringLiteral("DS-Digital"), 26.25, true));
    TmpAmel->setAlignment(Qt::AlignCenter);

    TmrAmelio = new Timer(this);
    TmrAmelio->setObjectName(QStringLiteral("TmrAmelio"));
    TmrAmelio->setInterval(1000);
    TmrAmelio->setEnabled(true);

    // The click's int argument is dropped; only the tag is used.
    connect(LstAmelio, &StockSelection::ClickEx, this,
            [this](const QString& tag, int) { LstAmelio_ClickEx(tag); });
    connect(BntAmelio, &Bouton::Click, this, &ResearchPanel::BntAmelio_Click);
    connect(TmrAmelio, &Timer::tick, this, &ResearchPanel::TmrAmelio_Timer);
}

void ResearchPanel::ListAmelio() {
    fill(ovs::ListAmelio());
}

void ResearchPanel::fill(const AmelioList& items) {
    // Cleared first, so a refill replaces the rows instead of adding to them.
    LstAmelio->ClearAll();
    const AmelioWording& wording = AmelioWording::Current();
    for (const AmelioListItem& item : items)
        LstAmelio->AddNewEx(item.IconType, item.Quantity, StokcSelect::FromOleColor(item.BoxColour),
                            wording.title(item.Tag, item.Title), item.Tag, item.Enabled);
}

void ResearchPanel::LstAmelio_ClickEx(const QString& Tag) {
    const qint16 i = FindAmelio(Tag);
    // Reset before the lookup: on an unknown tag only the clock changes, and the title and
    // description keep their previous text.
    TmpAmel->setText(QString::fromLatin1(AmelioClockIdle));
    if (i < 0) return;
    const AmelioRecord entry = AmelioWording::Current().applied(AmelioTable[i]);
    AmelioTitle->setText(entry.Title.text());
    AmelioDesc->setText(AmelioDescriptionText(entry));
    if (entry.State == AmelioState::Researching) TmpAmel->setText(FormatAmelioClock(entry.Seconds));
}

void ResearchPanel::BntAmelio_Click() {
    // StartAmelio returns nothing when no research starts, and then the list is left as it is.
    if (const std::optional<AmelioList> list = StartAmelio(LstAmelio->Selected())) fill(*list);
}

void ResearchPanel::TmrAmelio_Timer() {
    const AmelioTickReport report = TickAmelio(LstAmelio->Selected());
    // With no seconds for the selected tag, the clock keeps its current text.
    if (report.selectedSeconds) TmpAmel->setText(FormatAmelioClock(*report.selectedSeconds));
    if (report.list) fill(*report.list);
}

} // namespace ovs
