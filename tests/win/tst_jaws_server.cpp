#include "WinTestSupport.h"

#include "access/TolkSRD.h"
#include "platform/ScreenReaderSystem.h"

#include <gtest/gtest.h>

// JAWS through its automation object for real: the stand-in server is
// registered in the Wine prefix under JAWS's class, so CoCreateInstance
// loads it and the driver's calls go through IJawsApi's vtable with COM
// strings and COM Booleans.

using Calls = std::vector<std::string>;

namespace {

struct JawsServer : testing::Test
{
    std::unique_ptr<ScreenReaderSystem> system = ScreenReaderSystem::Create();
    JawsStandIn jaws;
    NvdaStandIn nvda{NvdaStandIn::Full};
    // NVDA runs too: JAWS comes first.
    TopLevelWindow nvdaWindow{L"wxWindowClassNR", L"NVDA"};
};

} // namespace

TEST_F(JawsServer, SpeaksShowsBrailleAndStops)
{
    const TopLevelWindow window(L"JFWUI2", L"JAWS");
    TTolkSRD tolk(*system);
    tolk.Load();
    EXPECT_EQ(tolk.DetectScreenReader(), u"JAWS");

    EXPECT_TRUE(tolk.Output(u"\"Hund\" heißt \"dog\"", true));
    EXPECT_TRUE(tolk.Speak(u"Katze", false));
    EXPECT_TRUE(tolk.Stop());
    EXPECT_FALSE(tolk.IsSpeaking());
    EXPECT_EQ(jaws.calls(),
              (Calls{"SayString \"Hund\" heißt \"dog\" flush=-1",
                     "RunFunction BrailleString(\"'Hund' heißt 'dog'\")", "SayString Katze flush=0",
                     "StopSpeech"}));
    EXPECT_EQ(nvda.calls(), Calls());
}

TEST_F(JawsServer, SuccessNeedsTheStatusAndAFlagOfAllBits)
{
    const TopLevelWindow window(L"JFWUI2", L"JAWS");
    TTolkSRD tolk(*system);
    tolk.Load();

    jaws.flag(L"SayString", 1);
    EXPECT_FALSE(tolk.Speak(u"Hund", false));
    EXPECT_TRUE(tolk.Output(u"Hund", false));
    jaws.flag(L"RunFunction", 0);
    EXPECT_FALSE(tolk.Output(u"Hund", false));
    jaws.flag(L"SayString", -1);
    jaws.status(L"SayString", E_FAIL);
    EXPECT_FALSE(tolk.Speak(u"Hund", false));
    jaws.status(L"StopSpeech", E_FAIL);
    EXPECT_FALSE(tolk.Silence());
}

TEST_F(JawsServer, ClosedThenStartedAgain)
{
    TTolkSRD tolk(*system);
    tolk.Load();
    {
        const TopLevelWindow window(L"JFWUI2", L"JAWS");
        EXPECT_EQ(tolk.DetectScreenReader(), u"JAWS");
    }
    // Without its window the driver lets its object go and NVDA speaks.
    EXPECT_EQ(tolk.DetectScreenReader(), u"NVDA");
    EXPECT_EQ(jaws.calls(), Calls{"Release"});
    EXPECT_TRUE(tolk.Output(u"Hund", false));
    EXPECT_EQ(nvda.calls().back(), "nvdaController_brailleMessage Hund");

    const TopLevelWindow window(L"JFWUI2", L"JAWS");
    EXPECT_EQ(tolk.DetectScreenReader(), u"JAWS");
    EXPECT_TRUE(tolk.Output(u"Hund", false));
    EXPECT_EQ(jaws.calls().back(), "RunFunction BrailleString(\"Hund\")");
}
