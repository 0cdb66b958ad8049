#pragma once

#include <QString>
#include <optional>

// The rules of the stock tiles and lists, without pixels. Lengths are in twips.
namespace ovs::StockListLogic {

inline constexpr int TileHeight = 660;
inline constexpr int TileSpacing = 30;
inline constexpr int NoIcon = -1;

// An icon type is one of 0 to 18.
constexpr bool IsIconType(int type) {
    return type >= 0 && type <= 18;
}
// The title an icon type sets, if any (0 to 10 and 12).
std::optional<QString> TypeTitle(int type);
// The icon (Logos index) an icon type shows: 12 borrows 2's, 11 shows none (NoIcon).
int TypeIcon(int type);

// Top of item n (1 for the first) in the list's content area, and the content height once item
// n is the last.
constexpr int ItemTop(int n) {
    return (TileHeight + TileSpacing) * (n - 1);
}
constexpr int ContentHeight(int n) {
    return TileHeight + ItemTop(n) + TileSpacing;
}
// Top of the content area for a scrollbar at `fraction` (0 to 1): the bottom of the bar shows
// the last item at the bottom of the view, and a list that fits does not move.
int ContentTop(double fraction, int contentHeight, int viewHeight);

// TransfertButton: frame 1 enabled and Sens 0, 2 disabled and Sens 0, 3 enabled and Sens 1, else 4.
constexpr int TransfertFrame(bool enabled, int sens) {
    if (sens == 0) return enabled ? 1 : 2;
    return enabled && sens == 1 ? 3 : 4;
}
// Where frame 1 to 4 stands in the strip (the strip is moved up by that much).
constexpr int TransfertOffset(int frame) {
    constexpr int offsets[] = {0, -450, -885, -1350};
    return offsets[frame - 1];
}

} // namespace ovs::StockListLogic
