#pragma once

namespace ovs {

// Screen layouts are given in twips, 15 to a pixel.
inline constexpr int TwipsPerPixel = 15;
constexpr int Px(int twips) {
    return twips / TwipsPerPixel;
}
constexpr int Twips(int pixels) {
    return pixels * TwipsPerPixel;
}

} // namespace ovs
