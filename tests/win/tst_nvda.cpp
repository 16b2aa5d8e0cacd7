#include "WinTestSupport.h"

#include "access/ScreenReaderDriverNVDA.h"
#include "access/TolkSRD.h"
#include "platform/ScreenReaderSystem.h"

#include <gtest/gtest.h>

#include <optional>

// NVDA through the real Win32 calls: the stand-in library loaded by its
// plain name and called through the addresses GetProcAddress gives, and
// NVDA's window as a real top-level window.

using Calls = std::vector<std::string>;

namespace {

// NVDA's window class, as the window search looks for it.
const wchar_t *const NvdaClass = L"wxWindowClassNR";

struct Nvda : testing::Test
{
    std::unique_ptr<ScreenReaderSystem> system = ScreenReaderSystem::Create();
    // Declared in this order so the front end is destroyed first and the library last, which
    // restores DLL search after everything that used it is gone.
    std::optional<NvdaStandIn> library;
    std::optional<TopLevelWindow> window;
    std::optional<TTolkSRD> tolk;

    // The library the plain name finds, NVDA's window, then the front end, loaded.
    void start(NvdaStandIn::Variant variant, bool withWindow)
    {
        // Must come before tolk->Load(), so the load searches the chosen folder and finds every
        // answer at 0.
        library.emplace(variant);
        if (withWindow)
            window.emplace(NvdaClass, L"NVDA");
        tolk.emplace(*system);
        tolk->Load();
    }
};

} // namespace

TEST_F(Nvda, DetectedOnlyWithItsWindowAndItsAnswer)
{
    start(NvdaStandIn::Full, false);

    // Without the window the library is not asked.
    EXPECT_EQ(tolk->DetectScreenReader(), u"");
    EXPECT_EQ(library->calls(), Calls());
    {
        const TopLevelWindow other(NvdaClass, L"NVDA Einstellungen");
        // A window of NVDA's class with a different title does not count as NVDA.
        EXPECT_EQ(tolk->DetectScreenReader(), u"");
    }
    {
        const TopLevelWindow nvda(NvdaClass, L"NVDA");
        EXPECT_EQ(tolk->DetectScreenReader(), u"NVDA");
        // By this point two testIfRunning calls are in the record.
        EXPECT_EQ(library->calls(),
                  (Calls{"nvdaController_testIfRunning", "nvdaController_testIfRunning"}));

        // A nonzero answer from testIfRunning means NVDA is not running.
        library->answer(L"testIfRunning", 1);
        EXPECT_EQ(tolk->DetectScreenReader(), u"");
    }
}

TEST_F(Nvda, SpeaksAndShowsBraille)
{
    start(NvdaStandIn::Full, true);

    // The non-ASCII text checks the round trip: UTF-16 to the library, UTF-8 in the record,
    // compared with UTF-8 literals.
    EXPECT_TRUE(tolk->Output(u"\"Hund\" heißt \"dog\" – Grüße", false));
    // The first two entries are the testIfRunning calls made before Output.
    EXPECT_EQ(library->calls(),
              (Calls{"nvdaController_testIfRunning", "nvdaController_testIfRunning",
                     "nvdaController_speakText \"Hund\" heißt \"dog\" – Grüße",
                     "nvdaController_brailleMessage \"Hund\" heißt \"dog\" – Grüße"}));

    // Either half alone is enough.
    library->answer(L"speakText", 2);
    // speakText fails with 2 but brailleMessage still answers 0, so Output succeeds.
    EXPECT_TRUE(tolk->Output(u"Hund", false));
    library->answer(L"brailleMessage", 2);
    // Now both halves fail, so Output fails.
    EXPECT_FALSE(tolk->Output(u"Hund", false));
    EXPECT_FALSE(tolk->IsSpeaking());
}

TEST_F(Nvda, FailingCancelUnderInterruptSpeaksNothing)
{
    start(NvdaStandIn::Full, true);
    library->answer(L"cancelSpeech", 1);

    EXPECT_TRUE(tolk->Output(u"Hund", true));
    const Calls calls = library->calls();
    // Skips the two testIfRunning entries; once the cancel fails, speakText is not called, and
    // braille alone lets Output succeed.
    EXPECT_EQ(Calls(calls.begin() + 2, calls.end()),
              (Calls{"nvdaController_cancelSpeech", "nvdaController_brailleMessage Hund"}));
    // Both depend on cancelSpeech, which still answers 1.
    EXPECT_FALSE(tolk->Silence());
    EXPECT_FALSE(tolk->Stop());
}

TEST_F(Nvda, LibraryWithoutTestIfRunningIsNeverActive)
{
    start(NvdaStandIn::Partial, true);
    EXPECT_EQ(tolk->DetectScreenReader(), u"");
    EXPECT_FALSE(tolk->Output(u"Hund", false));
    // The driver never calls into a library that lacks testIfRunning.
    EXPECT_EQ(library->calls(), Calls());

    // The functions it has are still found and called.
    TScreenReaderDriverNVDA driver(*system, u"NVDA", true, true);
    EXPECT_FALSE(driver.IsActive());
    EXPECT_TRUE(driver.Speak(u"Hund", true));
    // With interrupt set, cancelSpeech comes before speakText.
    EXPECT_EQ(library->calls(),
              (Calls{"nvdaController_cancelSpeech", "nvdaController_speakText Hund"}));
}

TEST_F(Nvda, NoLibraryNoNvda)
{
    // No folder holds the library, so loading by its plain name fails.
    start(NvdaStandIn::None, true);
    EXPECT_EQ(tolk->DetectScreenReader(), u"");
    EXPECT_FALSE(tolk->Output(u"Hund", false));

    TScreenReaderDriverNVDA driver(*system, u"NVDA", true, true);
    EXPECT_FALSE(driver.IsActive());
    // Without a library, every call fails instead of reaching NVDA.
    EXPECT_FALSE(driver.Speak(u"Hund", false));
    EXPECT_FALSE(driver.Braille(u"Hund"));
    EXPECT_FALSE(driver.Silence());
}
