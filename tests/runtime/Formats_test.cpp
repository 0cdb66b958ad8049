/*
 * Checks the small text helpers: signed-number padding, half-to-even rounding, two-digit and
 * clock-style time text, the Windows-1252 round trip, and case-insensitive mapping of Windows
 * paths onto the game folder.
 */
#include "runtime/Cp1252.h"
#include "runtime/NumberFormat.h"
#include "runtime/Paths.h"
#include "support/GameFolder.h"

#include <gtest/gtest.h>

namespace ovs {
namespace {

TEST(NumberFormat, SignedNumberRoundingAndTimeFields) {
    EXPECT_EQ(SignedNumber(9), " 9");
    EXPECT_EQ(SignedNumber(0), " 0");
    EXPECT_EQ(SignedNumber(-12), "-12");
    // Halves go to the even neighbour, so 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. Anything
    // past the half, such as 2.51, gives 3.
    const std::pair<double, qint64> rounding[] = {{0.5, 0},   {1.5, 2},  {2.5, 2}, {3.5, 4},
                                                  {-2.5, -2}, {2.51, 3}, {-0.4, 0}};
    for (const auto& [value, expected] : rounding)
        EXPECT_EQ(RoundHalfEven(value), expected) << value;
    EXPECT_EQ(TwoDigits(7), "07");
    EXPECT_EQ(TwoDigits(123), "123");
    EXPECT_EQ(TimeText(38 * 60 + 5), "00:38:05");
    // Hours do not wrap at 24, so 90061 seconds is 25 : 01 : 01, joined by the separator given.
    EXPECT_EQ(TimeText(3600 * 25 + 61, " : "), "25 : 01 : 01");
}

TEST(Cp1252, RoundTripsTheWholeCodePageAndReplacesTheRest) {
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    EXPECT_EQ(Cp1252::encode(Cp1252::decode(all)), all);
    EXPECT_EQ(Cp1252::decode(QByteArray("\x80\x9c\xe9")), QStringLiteral("€œé"));
    // A character outside the code page is encoded as '?'.
    EXPECT_EQ(Cp1252::encode(QStringLiteral("a€ж")), QByteArray("a\x80?"));
}

TEST(Paths, WindowsPathsFindFilesWhateverTheirCase) {
    test::GameFolder folder;
    folder.write("OrbaLune/Chevron/Ch1.tga", "x");
    EXPECT_EQ(GamePath("orbalune\\CHEVRON\\ch1.TGA"), folder.path("OrbaLune/Chevron/Ch1.tga"));
    // A file about to be made keeps its name; folders that exist take their real case.
    EXPECT_EQ(GamePath("ORBALUNE\\new.tmp"), folder.path("OrbaLune/new.tmp"));
    EXPECT_EQ(GamePath("Missing\\Deeper\\x"), folder.path("Missing/Deeper/x"));
    EXPECT_EQ(NativePath("relative\\path"), "relative/path");
}

} // namespace
} // namespace ovs
