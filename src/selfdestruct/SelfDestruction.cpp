/*
 * Builds the self-destruct console's panel and keeps it in step with the SelfDestructConsole it
 * owns. The console holds every state and reports through three signals: Printed makes the panel
 * paint a typed character into its own background picture, Erased blackens a cell of that picture,
 * and Changed makes showState bring every control up to date. Input flows the other way: keys
 * become character codes for KeyPress, the two clickable labels call the console's click slots,
 * and each edit of the time box goes to setTimeText. The controls must exist before the signals
 * are connected and showState first runs.
 */
#include "selfdestruct/SelfDestruction.h"

#include "runtime/Translation.h"
#include "selfdestruct/ClickLabel.h"
#include "selfdestruct/SelfDestructLayout.h"
#include "widgets/GameFonts.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <utility>

namespace ovs {

namespace {

namespace Layout = SelfDestructLayout;

// The console's own colours win over any style the screen around it sets.
const char* const StyleSheet = R"(
QLabel { background: transparent; }
QLabel#LblEngSelfDest, QLabel#LblSDButton { color: #ffd9d0; }
QLabel#LblEngSelfDest:hover, QLabel#LblSDButton:hover { color: white; }
QLabel#SDlbl, QLabel#LblSDActiv { color: #ff0000; }
QLineEdit#txt_destruction { background: black; color: #ff0000; border: none;
                            selection-background-color: #600000; selection-color: #ff6060; }
)";

const QColor LineColour[Layout::Lines] = {Qt::white, QColor(255, 0, 0)};

// The console keeps its texts in French, the language of its states; they show in the game's.
QString shown(const QString& text) {
    // The lookup uses the console's translation context, so only the console's own French strings
    // find a translation.
    return Translated("ovs::SelfDestructConsole", text);
}

QFont digitalFont() {
    // The shipped seven-segment face is wider than the one the screens were drawn for.
    QFont font = GameFont(QStringLiteral("DS-Digital"), 72, true);
    // A stretch of 88 draws the glyphs at 88% of their normal width.
    font.setStretch(88);
    return font;
}

// Plain faces for a game folder without the console's pictures.
QPixmap drawnPanel() {
    // The code area is filled black, so a cell that eraseCell paints black matches its
    // surroundings.
    return DrawnPicture(Layout::Panel.width(), Layout::Panel.height(), [](QPainter& p) {
        p.fillRect(QRect(QPoint(0, 0), Layout::Panel), QColor(14, 6, 10));
        p.setPen(QColor(150, 30, 30));
        // Inset so the one-pixel outline stays inside the 800 x 600 picture.
        p.drawRect(QRect(QPoint(0, 0), Layout::Panel).adjusted(1, 1, -2, -2));
        p.fillRect(Layout::CodeArea, Qt::black);
        p.drawRect(Layout::CodeArea);
        p.drawRect(Layout::Engage);
    });
}

QPixmap drawnCountdown() {
    return DrawnPicture(Layout::Countdown.width(), Layout::Countdown.height(), [](QPainter& p) {
        p.fillRect(QRect(QPoint(0, 0), Layout::Countdown.size()), QColor(20, 4, 6));
        p.setPen(QColor(150, 30, 30));
        // A one-pixel outline covers one pixel more than the rectangle's size, so it is shrunk by
        // one to stay on the picture.
        p.drawRect(QRect(QPoint(0, 0), Layout::Countdown.size()).adjusted(0, 0, -1, -1));
        p.fillRect(Layout::CountdownDigits, Qt::black);
        p.drawRect(Layout::CountdownButton);
    });
}

QPixmap drawnCursor() {
    // With 15 twips to a pixel the cursor is 16 x 22 pixels; the bar at rows 17 to 19 underlines
    // the cell.
    return DrawnPicture(Layout::Cursor.width(), Layout::Cursor.height(),
                        [](QPainter& p) { p.fillRect(2, 17, 12, 3, QColor(80, 230, 255)); });
}

QPixmap drawnSquare() {
    return DrawnPicture(Layout::Square.width(), Layout::Square.height(),
                        [](QPainter& p) { p.fillRect(1, 1, 8, 8, QColor(255, 60, 40)); });
}

// The new control is a child of `parent`, which owns it and shows it with itself.
PictureBox* picture(QWidget* parent, const QString& name, const QPixmap& picture, const QRect& area) {
    auto* control = new PictureBox(parent);
    control->setObjectName(name);
    control->setPicture(picture);
    control->setGeometry(area);
    return control;
}

// Serves both QLabel and ClickLabel, so any `Label` used here must take the text and the parent in
// its constructor.
template <class Label>
Label* label(QWidget* parent, const char* name, const QString& text, const QRect& area, const QFont& font) {
    auto* control = new Label(text, parent);
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(area);
    control->setFont(font);
    control->setAlignment(Qt::AlignCenter);
    return control;
}

// The character code of a key as the console reads it: 8 backspace, 13 Enter, else what it types.
int keyAscii(const QKeyEvent* event) {
    if (event->key() == Qt::Key_Backspace) return 8;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return 13;
    // Keys that type nothing, such as the arrows or Shift, give -1, which keyPressEvent passes on.
    if (event->text().isEmpty()) return -1;
    // Only the first UTF-16 unit of the typed text is read.
    return event->text().front().unicode();
}

} // namespace

// Every control is built before the signals are connected and before the first showState, which
// reads all of them.
SelfDestruction::SelfDestruction(SelfDestructHost& host, QWidget* parent)
    : PictureBox(parent), console_(host) {
    setObjectName(QStringLiteral("SelfDestruction"));
    setStyleSheet(QString::fromLatin1(StyleSheet));
    setFixedSize(Layout::Panel);
    // The panel takes the keyboard focus only from a click, never from Tab.
    setFocusPolicy(Qt::ClickFocus);
    // The background picture is also the surface on which typed characters are painted and erased.
    setPicture(GamePicture(QString::fromLatin1(Layout::Background), Layout::Panel, drawnPanel));

    buildCodeDisplay();
    buildCountdown();

    connect(&console_, &SelfDestructConsole::Printed, this, &SelfDestruction::drawCharacter);
    connect(&console_, &SelfDestructConsole::Erased, this, &SelfDestruction::eraseCell);
    connect(&console_, &SelfDestructConsole::Changed, this, &SelfDestruction::showState);
    // Brings the controls into line with the console's starting state before any signal arrives.
    showState();
}

void SelfDestruction::buildCodeDisplay() {
    const QPixmap square =
        GamePicture(QString::fromLatin1(Layout::SquarePicture), Layout::Square, drawnSquare);
    // Stays hidden: it only holds the square picture that the indicators copy when they turn on.
    imgcarre = picture(this, QStringLiteral("imgcarre"), square, QRect(QPoint(0, 0), square.size()));
    imgcarre->hide();
    for (int n = 0; n < CodeLength; ++n) {
        // Each indicator starts without a picture, which showState reads as off.
        ImgCodEng1[n] = picture(this, QStringLiteral("ImgCodEng1(%1)").arg(n), {}, Layout::Indicator(0, n));
        ImgCodEng2[n] = picture(this, QStringLiteral("ImgCodEng2(%1)").arg(n), {}, Layout::Indicator(1, n));
    }
    ImgCur = picture(this, QStringLiteral("ImgCur"),
                     GamePicture(QString::fromLatin1(Layout::CursorPicture), Layout::Cursor, drawnCursor),
                     QRect(Layout::CursorStart, Layout::Cursor));
    ImgCur->setCursor(Qt::IBeamCursor);
    // A click on the cursor gives the panel the keyboard focus, so typing reaches keyPressEvent.
    connect(ImgCur, &PictureBox::Click, this, [this] { setFocus(Qt::MouseFocusReason); });

    LblEngSelfDest = label<ClickLabel>(this, "LblEngSelfDest", QStringLiteral("ENGAGE"), Layout::Engage,
                                       GameFont(QStringLiteral("Neuropol X Free"), 14.25, true));
    connect(LblEngSelfDest, &ClickLabel::Click, &console_, &SelfDestructConsole::LblEngSelfDest_Click);
    SDlbl = label<QLabel>(this, "SDlbl", shown(SelfDestructConsole::Malfunction), Layout::Message,
                          GameFont(QStringLiteral("Neuropol X Free"), 21.75, true));
}

void SelfDestruction::buildCountdown() {
    PicSelfCount = picture(
        this, QStringLiteral("PicSelfCount"),
        GamePicture(QString::fromLatin1(Layout::CountdownPicture), Layout::Countdown.size(), drawnCountdown),
        Layout::Countdown);
    // The count label and the time box share the same rectangle; the box, built later, lies above
    // the label, and showState shows or hides the box.
    LblSDCount = label<QLabel>(PicSelfCount, "LblSDCount", SelfDestructConsole::DefaultTime,
                               Layout::CountdownDigits, digitalFont());
    txt_destruction = new QLineEdit(SelfDestructConsole::DefaultTime, PicSelfCount);
    txt_destruction->setObjectName(QStringLiteral("txt_destruction"));
    txt_destruction->setGeometry(Layout::CountdownDigits);
    txt_destruction->setFont(digitalFont());
    txt_destruction->setAlignment(Qt::AlignCenter);
    // Every edit of the box, typed or set by showState, reaches the console.
    connect(txt_destruction, &QLineEdit::textChanged, &console_, &SelfDestructConsole::setTimeText);
    LblSDActiv = label<QLabel>(PicSelfCount, "LblSDActiv", shown(SelfDestructConsole::Activated),
                               Layout::CountdownStatus, GameFont(QStringLiteral("Neuropol X Free"), 12));
    LblSDButton =
        label<ClickLabel>(PicSelfCount, "LblSDButton", shown(SelfDestructConsole::Engager),
                          Layout::CountdownButton, GameFont(QStringLiteral("Neuropol X Free"), 14.25, true));
    connect(LblSDButton, &ClickLabel::Click, &console_, &SelfDestructConsole::LblSDButton_Click);
}

void SelfDestruction::drawCharacter(int line, int column, QChar character) {
    // The character becomes part of the background picture, so it stays drawn until its cell is
    // erased.
    QPixmap surface = Picture();
    {
        QPainter p(&surface);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setFont(GameFont(QStringLiteral("Microsoft Sans Serif"), 13));
        p.setPen(LineColour[line]);
        // Clipped to its cell, so that clearing the cell leaves nothing of it.
        p.setClipRect(Layout::Cell(line, column));
        const QPoint centre = Layout::CharacterCentre(line, column);
        p.drawText(
            QRect(centre - QPoint(Layout::Cursor.width(), Layout::Cursor.height()), Layout::Cursor * 2),
            Qt::AlignCenter, QString(character));
    }
    setPicture(surface);
}

// Blackens the same rectangle that drawCharacter clips to, so nothing of the character remains.
void SelfDestruction::eraseCell(int line, int column) {
    QPixmap surface = Picture();
    {
        QPainter p(&surface);
        p.fillRect(Layout::Cell(line, column), Qt::black);
    }
    setPicture(surface);
}

void SelfDestruction::showState() {
    const SelfDestructConsole& c = console_;
    ImgCur->move(Layout::CursorAt(c.CursorLine(), c.CursorColumn()));
    ImgCur->setVisible(c.CursorVisible());
    for (int n = 0; n < CodeLength; ++n) {
        for (const auto& [line, indicator] : {std::pair{0, ImgCodEng1[n]}, std::pair{1, ImgCodEng2[n]}}) {
            // An indicator's picture is replaced only when the console's state differs from what
            // it shows: a picture means on, none means off.
            if (c.Indicator(line, n) != !indicator->Picture().isNull())
                indicator->setPicture(c.Indicator(line, n) ? imgcarre->Picture() : QPixmap());
        }
    }
    SDlbl->setText(shown(c.ErrorText()));
    SDlbl->setVisible(c.ErrorVisible());

    PicSelfCount->setVisible(c.CountdownVisible());
    // Written only on a difference, since setText sends textChanged back to the console and moves
    // the box's text cursor.
    if (txt_destruction->text() != c.TimeText()) txt_destruction->setText(c.TimeText());
    txt_destruction->setVisible(c.TimeBoxVisible());
    LblSDCount->setText(c.CountText());
    // shownRed_ starts at -1, so the first call always sets the colour; later calls restyle the
    // label only when the red level changes.
    if (c.CountRed() != shownRed_) {
        shownRed_ = c.CountRed();
        LblSDCount->setStyleSheet(QStringLiteral("color: rgb(%1, 0, 0);").arg(shownRed_));
    }
    LblSDActiv->setText(shown(c.StatusText()));
    LblSDActiv->setVisible(c.StatusVisible());
    LblSDButton->setText(shown(c.ButtonCaption()));
}

void SelfDestruction::keyPressEvent(QKeyEvent* event) {
    // Keys typed into the time box and passed on by it are not the code display's. The window's
    // focus counts, active or not (a virtual screen activates no window).
    const int KeyAscii = window()->focusWidget() == this ? keyAscii(event) : -1;
    if (KeyAscii < 0) {
        // An ignored event goes on to the parent widget.
        event->ignore();
        return;
    }
    console_.KeyPress(KeyAscii);
}

} // namespace ovs
