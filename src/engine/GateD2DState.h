#pragma once

#include <QtGlobal>
#include <bitset>

namespace ovs {

// What the accelerated gate view shows, and the clock that moves it: the lit chevrons and glyph
// highlights, the open wormhole with its turning water, and the shield's fade.
//
// The fade and the water move with the game clock, not with the frames drawn, so that they look
// the same whatever the machine draws: the shield's opacity moves by one percent a step, 64 steps
// a second (in about 1.6 s from nothing to full), and the water shows a new frame every 100 ms.
// Advance brings both up to a time in one go, however long since the last call.
class GateD2DState {
public:
    static constexpr int Glyphs = 37;
    static constexpr int Chevrons = 9;
    static constexpr int StepsPerSecond = 64;
    static constexpr int VortexFrameMs = 100;

    // The water back at its first frame and both clocks starting at `now`.
    void Start(qint64 now);

    // Numbers outside 1 to 37 (glyphs) or 1 to 9 (chevrons) change nothing and read as unlit.
    void SetGlyph(int n, bool lit);
    void SetChevron(int n, bool lit);
    bool Glyph(int n) const { return n >= 1 && n <= Glyphs && glyphs_[n]; }
    bool Chevron(int n) const { return n >= 1 && n <= Chevrons && chevrons_[n]; }
    // Every glyph highlight and chevron light on, or off.
    void LightAll();
    void Clear();

    void SetOpen(bool open) { open_ = open; }
    bool Open() const { return open_; }
    // Whether the picture changes by itself: the water turns while open, the shield fades until it
    // is fully up or gone.
    bool Moving() const { return open_ || shieldAlpha_ != (shield_ ? 100 : 0); }

    // The shield wanted (pShield). The fade steps due before `now` still go the old way.
    void SetShield(bool up, qint64 now);
    bool Shield() const { return shield_; }

    // Runs the fade steps and the water frames due by `now`.
    void Advance(qint64 now);

    // Shield opacity in percent, 0 to 100; the shield is drawn while it is above 0.
    int ShieldAlpha() const { return shieldAlpha_; }
    // The water's frame: column 1 to 7 and row 1 or 2 of the vortex sheet.
    int VortexColumn() const { return vortexColumn_; }
    int VortexRow() const { return vortexStep_ < 0 ? -vortexStep_ : vortexStep_; }

    // Everything a frame shows. Two equal looks draw the same picture.
    struct Look {
        bool open = false;
        int vortexColumn = 0; // 0 while closed
        int vortexRow = 0;
        int shieldAlpha = 0;
        std::bitset<Chevrons + 1> chevrons;
        std::bitset<Glyphs + 1> glyphs;
        bool operator==(const Look&) const = default;
    };
    Look look() const;

private:
    void stepShield(qint64 steps);
    void moveVortex();

    std::bitset<Glyphs + 1> glyphs_;
    std::bitset<Chevrons + 1> chevrons_;
    bool open_ = false;
    bool shield_ = false;
    int shieldAlpha_ = 0;
    int vortexColumn_ = 1;
    int vortexStep_ = 1; // its sign is the direction, its size the row
    qint64 lastVortexStep_ = 0;
    qint64 stepOrigin_ = 0;
    qint64 stepsDone_ = 0;
};

} // namespace ovs
