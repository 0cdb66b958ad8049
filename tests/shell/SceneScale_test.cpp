#include "runtime/Module_Ini.h"
#include "runtime/Seam.h"
#include "shell/SceneScale.h"
#include "shell/frmSplash.h"
#include "support/GameFolder.h"

#include <gtest/gtest.h>

namespace ovs {
namespace {

TEST(SceneScale, FullScreenFitsTheScreensHeightOrWidthKeepingTheShape) {
    const struct {
        QSize screen;
        QSize scene;
    } cases[] = {
        {{1920, 1080}, {1440, 1080}}, {{2560, 1440}, {1920, 1440}}, {{3840, 2160}, {2880, 2160}},
        {{1366, 768}, {1024, 768}},   {{1024, 768}, {1024, 768}},   {{800, 600}, {800, 600}},
        {{1280, 1024}, {1280, 960}},  {{640, 480}, {640, 480}},     {{1000, 2000}, {1000, 750}},
    };
    for (const auto& [screen, scene] : cases) {
        const double f = SceneScale::Fit(screen);
        EXPECT_EQ(QSizeF(SceneScale::Scene) * f, QSizeF(scene)) << screen.width() << "x" << screen.height();
    }
}

TEST(SceneScale, OnlyAUsableNumberIsAFactorAndNoFactorGoesBeyondWhatFits) {
    const struct {
        const char* written;
        std::optional<double> factor;
    } settings[] = {
        {"1", 1.0},
        {"1.5", 1.5},
        {" 2 ", 2.0},
        {"1,5", 1.5},
        {"0", std::nullopt},
        {"", std::nullopt},
        {"-1", std::nullopt},
        {"0.1", std::nullopt},
        {"1e9", std::nullopt},
        {"abc", std::nullopt},
        {"nan", std::nullopt},
        {"inf", std::nullopt},
    };
    for (const auto& [written, factor] : settings)
        EXPECT_EQ(SceneScale::ParseSetting(QString::fromLatin1(written)), factor) << written;

    const double fit = SceneScale::Fit({1920, 1080});
    EXPECT_EQ(SceneScale::Choose(std::nullopt, fit), fit);
    EXPECT_EQ(SceneScale::Choose(1.0, fit), 1.0);
    EXPECT_EQ(SceneScale::Choose(2.0, fit), fit);
    // A factor asked for is put on the steps that keep the scene in whole pixels.
    const double odd = SceneScale::Choose(1.3, fit);
    EXPECT_EQ(std::floor(1024 * odd), 1024 * odd);
    EXPECT_EQ(std::floor(768 * odd), 768 * odd);
}

TEST(SceneScale, AWindowKeepsToTheFreeAreaOrLeavesRoomForPanelsWhereNoneIsKnown) {
    struct Case {
        QSize screen, available, area;
    };
    for (const Case& c : {Case{{1920, 1080}, {1920, 1048}, {1920, 1048}}, // a panel the desktop tells of
                          Case{{1920, 1080}, {1920, 1080}, {1920, 984}},  // none told: room for two
                          Case{{1920, 1080}, {}, {1920, 984}}}) {
        EXPECT_EQ(SceneScale::WindowArea(c.screen, c.available), c.area) << c.available.height();
    }
    // At 1920 x 1080 with nothing told, the window is 1312 x 984: a 32-pixel panel at either edge
    // leaves it whole once centred.
    EXPECT_EQ(SceneScale::Fit(SceneScale::WindowArea({1920, 1080}, {1920, 1080})) * 768, 984);
}

// A desktop that records the factors set on it.
class RecordingDesktop : public SceneScaling {
public:
    QSize ScreenSize() override { return {1920, 1080}; }
    QSize AvailableSize() override { return {1920, 1040}; }
    double SetFactor(double factor) override { return factors.emplace_back(factor); }
    double Factor() const override { return factors.empty() ? 1 : factors.back(); }
    std::vector<double> factors;
};

class SceneScaleSetting : public ::testing::Test {
protected:
    void setScale(const char* value) {
        IniSetString("GENERAL", "SCALE", value, folder.path("Config/OVS.ovss"));
    }
    test::GameFolder folder;
    RecordingDesktop desktop;
    Seam<SceneScaling>::Scoped use{desktop};
};

TEST_F(SceneScaleSetting, FullScreenFitsTheScreenAWindowTheFreeAreaAndScaleAsksForLess) {
    folder.makeDir("Config");
    EXPECT_EQ(SceneScale::Apply(true), 1.40625);           // missing
    EXPECT_EQ(SceneScale::Apply(false), 1040 / 3 / 256.0); // the task bar's height left free
    setScale("1");
    EXPECT_EQ(SceneScale::Apply(true), 1.0);
    setScale("3");
    EXPECT_EQ(SceneScale::Apply(true), 1.40625);
    for (const char* bad : {"-1", "0.1", "1e9", "abc", ""}) {
        setScale(bad);
        EXPECT_EQ(SceneScale::Apply(true), 1.40625) << bad;
    }
}

// The loading screen sets the game's factor before it shows, from the display setting of the roster.
TEST_F(SceneScaleSetting, TheLoadingScreenShowsAtTheGamesFactor) {
    folder.makeDir("Config");
    IniSetString("GENERAL", "WaitLoad", "0", folder.path("Config/OVS.ovss"));
    IniSetString("GENERAL", "RES", "0", folder.path("Config/OVS.ovss"));
    setScale("1.25");
    test::RecordingDialogs dialogs; // the warning of a game without its display
    frmSplash loading;
    loading.Form_Load();
    ASSERT_FALSE(desktop.factors.empty());
    EXPECT_EQ(desktop.factors.back(), 1.25);
}

} // namespace
} // namespace ovs
