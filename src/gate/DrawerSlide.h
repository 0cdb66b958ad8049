#pragma once

#include "runtime/Timer.h"

#include <QObject>

namespace ovs {

// The address book's drawer `gauche` without pixels: its left edge in twips, folded at -7905 (only
// the handle shows) or open at 0, and the 10 ms timer TmrMoveGlyph that slides it 100 twips a tick.
// Its step is kept in the timer's Tag as the forms did: "100" opening, "-100" closing, "0" at rest.
class DrawerSlide : public QObject {
    Q_OBJECT
public:
    static constexpr int Folded = -7905;
    static constexpr int Open = 0;
    static constexpr int Step = 100;
    static constexpr int TickMs = 10;

    explicit DrawerSlide(QObject* parent = nullptr);

    int Left() const { return left_; }
    // Puts the drawer there at once (the loading sequence folds it; a dial from the book opens it
    // before sliding it shut).
    void setLeft(int twips);
    bool Moving() const { return TmrMoveGlyph.Enabled(); }

    // A click on the handle Image2: an open drawer closes, a folded one opens; a moving one goes on.
    void Click();

    Timer TmrMoveGlyph;

signals:
    void Moved(int left);

private:
    void tick();

    int left_ = Folded;
};

} // namespace ovs
