/*
 * Simulates a player's mouse and keyboard by building Qt events and delivering them at once with
 * QApplication::sendEvent. A mouse action first finds the deepest child under the point. It then
 * sends a move, gives focus as a real press would, and sends a press and a release, adding a
 * double click or eight intermediate moves for a drag. Keys come as the engine's scan codes, which
 * become a Qt key, its typed text and an X11 keycode. Each key event is stamped with a rising
 * timestamp and goes to the focused control.
 */
#include "shell/PlayerInput.h"

#include "engine/BromKeyboard.h"
#include "engine/KeyScanCodes.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>
#include <optional>

namespace ovs::PlayerInput {

namespace {

// With from (0, 0) and to (80, 0), the moves land at x = 10, 20, and so on up to 80.
constexpr int DragSteps = 8;

struct Target {
    QWidget* widget;
    QPoint at;
};

// The visible control under the point, as a click there would find it.
Target under(QWidget* control, QPoint at) {
    QWidget* child = control->childAt(at);
    // With no child at the point, the control itself takes the event at the same coordinates;
    // otherwise the point is translated into the child's coordinates.
    if (!child) return {control, at};
    return {child, child->mapFrom(control, at)};
}

void send(const Target& target, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held) {
    const QPointF local(target.at);
    // QMouseEvent takes local, window and screen positions, and the middle one is measured from
    // the top-level window.
    const QPointF scene = target.widget->mapTo(target.widget->window(), local);
    const QPointF global = target.widget->mapToGlobal(local);
    QMouseEvent event(type, local, scene, global, button, held, Qt::NoModifier);
    QApplication::sendEvent(target.widget, &event);
}

// A press gives the focus to the first control up the parents that takes it by click.
void focusOnPress(QWidget* widget) {
    // The walk stops at the window, so focus never passes beyond the window that was clicked. A
    // policy that includes click focus, such as StrongFocus, qualifies, while disabled controls
    // are passed over.
    for (QWidget* w = widget; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        if (w->isEnabled() && (w->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus) {
            w->setFocus(Qt::MouseFocusReason);
            return;
        }
    }
}

// The part of a check box or radio button that takes a click, as the button itself tells it.
template <class Button> std::optional<QRect> clickArea(QWidget* control, QStyle::SubElement element) {
    auto* button = qobject_cast<Button*>(control);
    if (!button) return std::nullopt;
    QStyleOptionButton option;
    // The option is filled as the button fills it to paint itself, so the style's rectangle
    // matches the drawn indicator and label.
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    const QRect area = button->style()->subElementRect(element, &option, button);
    // An empty rectangle counts as no answer, so ClickPoint falls back to the centre.
    return area.isEmpty() ? std::nullopt : std::optional<QRect>(area);
}

void pressAndRelease(const Target& target) {
    send(target, QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
    focusOnPress(target.widget);
    send(target, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    send(target, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
}

quint32 x11KeycodeOf(int scanCode) {
    // The search covers the X11 keycode range and takes the first keycode that the engine maps to
    // this scan code; 0 means none matched.
    for (quint32 keycode = 9; keycode < 256; ++keycode)
        if (ScanCodeFromX11(keycode) == scanCode) return keycode;
    return 0;
}

// What a widget reads from the key of that name: the Qt key and the text it types.
std::pair<int, QString> qtKeyOf(int scanCode) {
    // The first seven characters, the length of "Touche_", are cut off, so "Touche_Echap" leaves
    // "Echap".
    const QString name = BromEngine::KeyNames[scanCode].mid(QStringLiteral("Touche_").size());
    static const QHash<QString, int> named = {
        {QStringLiteral("Echap"), Qt::Key_Escape},      {QStringLiteral("Entrer"), Qt::Key_Return},
        {QStringLiteral("NUMPADENTER"), Qt::Key_Enter}, {QStringLiteral("Retour"), Qt::Key_Backspace},
        {QStringLiteral("TAB"), Qt::Key_Tab},           {QStringLiteral("HAUT"), Qt::Key_Up},
        {QStringLiteral("BAS"), Qt::Key_Down},          {QStringLiteral("GAUCHE"), Qt::Key_Left},
        {QStringLiteral("DROITE"), Qt::Key_Right},      {QStringLiteral("HOME"), Qt::Key_Home},
        {QStringLiteral("END"), Qt::Key_End},           {QStringLiteral("PageHaut"), Qt::Key_PageUp},
        {QStringLiteral("NEXT"), Qt::Key_PageDown},     {QStringLiteral("INSERT"), Qt::Key_Insert},
        {QStringLiteral("DELETE"), Qt::Key_Delete},     {QStringLiteral("ChiftG"), Qt::Key_Shift},
        {QStringLiteral("ChiftD"), Qt::Key_Shift},      {QStringLiteral("CtrlG"), Qt::Key_Control},
        {QStringLiteral("CtrlD"), Qt::Key_Control},     {QStringLiteral("ALTG"), Qt::Key_Alt},
    };
    if (named.contains(name))
        return {named.value(name), name == u"Entrer" ? QStringLiteral("\r") : QString()};
    if (name == u"Espace") return {Qt::Key_Space, QStringLiteral(" ")};
    // "F5" gives Key_F1 + 4, which is Key_F5. A lone "F" is too short here and falls through to
    // the single-letter case.
    if (name.size() > 1 && name[0] == u'F' && name.mid(1).toInt() > 0)
        return {Qt::Key_F1 + name.mid(1).toInt() - 1, QString()};
    if (name == u"10") return {Qt::Key_0, QStringLiteral("0")};
    // For A to Z and 0 to 9 the Unicode value equals Qt's key code, so "A" gives Key_A with the
    // text "a".
    if (name.size() == 1 && name[0].isLetterOrNumber()) return {name[0].unicode(), name.toLower()};
    return {Qt::Key_unknown, QString()};
}

// The control with the focus; in a window that the desktop has not activated (a virtual screen),
// the control that has its focus.
QObject* keyTarget(QWidget* window) {
    // The application's focus widget wins. Without one, the window's own focus widget is used,
    // then the window, then the application object when no window is given.
    if (QWidget* focus = QApplication::focusWidget()) return focus;
    if (!window) return qApp;
    if (QWidget* focus = window->focusWidget()) return focus;
    return window;
}

// Key events carry a time, as the window system's do, so that the keyboard watcher counts each
// once however far it travels.
quint64 nextTimestamp() {
    // sendKey and Type share this counter, so stamps rise across both, starting at 1.
    static quint64 stamp = 0;
    return ++stamp;
}

void sendKey(QEvent::Type type, int scanCode, QWidget* fallback) {
    const auto [key, text] = qtKeyOf(scanCode);
    // The native scan code carries the X11 keycode, and the native virtual key and modifiers stay
    // 0.
    QKeyEvent event(type, key, Qt::NoModifier, x11KeycodeOf(scanCode), 0, 0, text);
    event.setTimestamp(nextTimestamp());
    QApplication::sendEvent(keyTarget(fallback), &event);
}

} // namespace

QPoint ClickPoint(QWidget* control) {
    std::optional<QRect> area = clickArea<QCheckBox>(control, QStyle::SE_CheckBoxClickRect);
    if (!area) area = clickArea<QRadioButton>(control, QStyle::SE_RadioButtonClickRect);
    return area ? area->center() : control->rect().center();
}

void Click(QWidget* control, QPoint at) {
    pressAndRelease(under(control, at));
}

void DoubleClick(QWidget* control, QPoint at) {
    const Target target = under(control, at);
    pressAndRelease(target);
    // After the first press and release come a double-click event and a second release, the order
    // in which Qt delivers a real double click.
    send(target, QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton);
    send(target, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
}

void Drag(QWidget* control, QPoint from, QPoint to) {
    Target target = under(control, from);
    const QPoint origin = target.at;
    send(target, QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
    focusOnPress(target.widget);
    send(target, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    for (int step = 1; step <= DragSteps; ++step) {
        // Each step is measured from the child-local start and sent to the widget found at the
        // start. With to - from = (40, 16), step 3 lands at origin + (15, 6).
        target.at = origin + (to - from) * step / DragSteps;
        send(target, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton);
    }
    send(target, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
}

void PressKey(int scanCode, QWidget* fallback) {
    sendKey(QEvent::KeyPress, scanCode, fallback);
}

void ReleaseKey(int scanCode, QWidget* fallback) {
    sendKey(QEvent::KeyRelease, scanCode, fallback);
}

void Type(const QString& text, QWidget* fallback) {
    for (const QChar c : text) {
        const int upper = c.toUpper().unicode();
        // 'é' upper-cases to 0xC9 and is sent as that key. A character beyond 0xFF goes as an
        // unknown key, though its text is still carried.
        const int key = upper < 0x100 ? upper : int(Qt::Key_unknown);
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, key, Qt::NoModifier, QString(c));
            event.setTimestamp(nextTimestamp());
            QApplication::sendEvent(keyTarget(fallback), &event);
        }
    }
}

} // namespace ovs::PlayerInput
