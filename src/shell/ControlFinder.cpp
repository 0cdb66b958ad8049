/*
 * Watches every Show event in the application to keep a newest-first list of shown game windows,
 * message boxes aside. Find walks a dotted path through those windows first, then through every
 * other top-level window, searching each level breadth first.
 */
#include "shell/ControlFinder.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <deque>

namespace ovs {

namespace {

QWidget* findBelow(QWidget* root, const QString& name) {
    // Breadth first, so the shallowest control of the name is found; the root itself is never
    // matched here.
    std::deque<QWidget*> queue{root};
    while (!queue.empty()) {
        QWidget* widget = queue.front();
        queue.pop_front();
        if (widget != root && widget->objectName() == name) return widget;
        for (QObject* child : widget->children())
            if (child->isWidgetType()) queue.push_back(static_cast<QWidget*>(child));
    }
    return nullptr;
}

} // namespace

ControlFinder::ControlFinder() {
    // The filter comes first; the windows already showing are then listed in the order
    // topLevelWidgets gives.
    qApp->installEventFilter(this);
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible()) windows_.emplace_back(window);
}

ControlFinder::~ControlFinder() {
    // The application object may already be gone when this is destroyed.
    if (qApp) qApp->removeEventFilter(this);
}

bool ControlFinder::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->isWindow() && !qobject_cast<QDialog*>(widget)) {
            // Drops windows already destroyed and the window's earlier place, then puts it first:
            // a window shown again moves to the front.
            std::erase_if(windows_, [widget](const QPointer<QWidget>& w) { return !w || w == widget; });
            windows_.insert(windows_.begin(), widget);
        }
    }
    // The event always goes on unchanged.
    return QObject::eventFilter(watched, event);
}

QWidget* ControlFinder::NewestWindow() const {
    for (const QPointer<QWidget>& window : windows_)
        if (window && window->isVisible()) return window;
    return nullptr;
}

QWidget* ControlFinder::Find(const QString& path) const {
    const QStringList parts = path.split(QLatin1Char('.'));
    // Showing windows first, newest first; then the other windows of the game.
    std::vector<QWidget*> roots;
    for (const QPointer<QWidget>& window : windows_)
        if (window && window->isVisible()) roots.push_back(window);
    // Then every other top-level window, hidden ones and dialogs included.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (std::find(roots.begin(), roots.end(), window) == roots.end()) roots.push_back(window);

    for (QWidget* root : roots) {
        // The first part may name the window itself; each later part is sought below the previous
        // match, and a miss moves on to the next window. "GlyphPad1.Glyph(9)" finds GlyphPad1,
        // then Glyph(9) inside it.
        QWidget* found = root->objectName() == parts[0] ? root : findBelow(root, parts[0]);
        for (qsizetype i = 1; found && i < parts.size(); ++i)
            found = findBelow(found, parts[i]);
        if (found) return found;
    }
    return nullptr;
}

} // namespace ovs
