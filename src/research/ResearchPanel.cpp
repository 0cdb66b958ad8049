#include "research/ResearchPanel.h"

#include "research/AmelioText.h"
#include "research/ResearchLayout.h"
#include "runtime/Timer.h"
#include "shell/GameFonts.h"
#include "stock/StockSelection.h"
#include "stock/StokcSelect.h"
#include "widgets/Bouton.h"
#include "widgets/KitArt.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>

namespace ovs {

namespace {

using namespace ResearchLayout;

const char* const StyleSheet = R"(
QLabel#Label1 { color: #dff8ff; background: transparent; }
QLabel#AmelioTitle { color: #e0e0e0; background: rgba(0, 0, 0, 215); border: 1px solid #1f6f84; padding: 0 10px; }
QLabel#AmelioDesc { color: #e0e0e0; background: rgba(0, 0, 0, 185); border: 1px solid #2fa3bf; padding: 10px 12px; }
QFrame#Shape2 { background: black; border: 2px solid #3f8ea0; border-radius: 14px; }
QLabel#TmpAmel { color: #8ba8ab; background: transparent; }
)";

// Without the panel's picture: a dark plate with the controls' places outlined.
QPixmap plainBackground() {
    QPixmap pixmap(Panel);
    pixmap.fill(QColor(4, 16, 28));
    QPainter p(&pixmap);
    p.setPen(QColor(30, 110, 130));
    for (const QRect& area : {LstAmelio, AmelioTitle, AmelioDesc})
        p.drawRect(area.adjusted(-4, -4, 3, 3));
    return pixmap;
}

QLabel* label(QWidget* parent, const char* name, const QString& text, const QRect& area, const QFont& font) {
    auto* control = new QLabel(text, parent);
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(area);
    control->setFont(font);
    return control;
}

} // namespace

ResearchPanel::ResearchPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ResearchPanel"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(Panel);
    setStyleSheet(QString::fromLatin1(StyleSheet));

    Label1 = label(this, "Label1", QStringLiteral("Améliorations"), ResearchLayout::Label1,
                   GameFont(QStringLiteral("Neuropol X Free"), 20.25, true));
    Label1->setAlignment(Qt::AlignCenter);

    LstAmelio = new StockSelection(this);
    LstAmelio->setObjectName(QStringLiteral("LstAmelio"));
    LstAmelio->setGeometry(ResearchLayout::LstAmelio);

    AmelioTitle = label(this, "AmelioTitle", QString(), ResearchLayout::AmelioTitle,
                        GameFont(QStringLiteral("Neuropol X Free"), 15.75, true));
    AmelioTitle->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    AmelioDesc = label(this, "AmelioDesc", QString(), ResearchLayout::AmelioDesc,
                       GameFont(QStringLiteral("Neuropol X Free"), 9.75));
    AmelioDesc->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    AmelioDesc->setWordWrap(true);

    BntAmelio = new Bouton(this);
    BntAmelio->setObjectName(QStringLiteral("BntAmelio"));
    BntAmelio->setCaption(QStringLiteral("Lancer"));
    BntAmelio->move(ResearchLayout::BntAmelio.topLeft());

    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Shape2"));
    frame->setGeometry(ResearchLayout::Shape2);
    Shape2 = frame;
    TmpAmel = label(this, "TmpAmel", QString::fromLatin1(AmelioClockIdle), ResearchLayout::TmpAmel,
                    GameFont(QStringLiteral("DS-Digital"), 26.25, true));
    TmpAmel->setAlignment(Qt::AlignCenter);

    TmrAmelio = new Timer(this);
    TmrAmelio->setObjectName(QStringLiteral("TmrAmelio"));
    TmrAmelio->setInterval(1000);
    TmrAmelio->setEnabled(true);

    connect(LstAmelio, &StockSelection::ClickEx, this,
            [this](const QString& tag, int) { LstAmelio_ClickEx(tag); });
    connect(BntAmelio, &Bouton::Click, this, &ResearchPanel::BntAmelio_Click);
    connect(TmrAmelio, &Timer::tick, this, &ResearchPanel::TmrAmelio_Timer);
}

void ResearchPanel::ListAmelio() {
    fill(ovs::ListAmelio());
}

void ResearchPanel::fill(const AmelioList& items) {
    LstAmelio->ClearAll();
    for (const AmelioListItem& item : items)
        LstAmelio->AddNewEx(item.IconType, item.Quantity, StokcSelect::FromOleColor(item.BoxColour),
                            item.Title, item.Tag, item.Enabled);
}

void ResearchPanel::LstAmelio_ClickEx(const QString& Tag) {
    const qint16 i = FindAmelio(Tag);
    TmpAmel->setText(QString::fromLatin1(AmelioClockIdle));
    if (i < 0) return;
    const AmelioRecord& entry = AmelioTable[i];
    AmelioTitle->setText(entry.Title.text());
    AmelioDesc->setText(AmelioDescriptionText(entry));
    if (entry.State == AmelioState::Researching) TmpAmel->setText(FormatAmelioClock(entry.Seconds));
}

void ResearchPanel::BntAmelio_Click() {
    if (const std::optional<AmelioList> list = StartAmelio(LstAmelio->Selected())) fill(*list);
}

void ResearchPanel::TmrAmelio_Timer() {
    const AmelioTickReport report = TickAmelio(LstAmelio->Selected());
    if (report.selectedSeconds) TmpAmel->setText(FormatAmelioClock(*report.selectedSeconds));
    if (report.list) fill(*report.list);
}

QPixmap ResearchPanel::Background() {
    return GamePicture(QString::fromLatin1(ResearchLayout::Background), plainBackground);
}

void ResearchPanel::paintEvent(QPaintEvent*) {
    QPainter(this).drawPixmap(0, 0, Background());
}

} // namespace ovs
