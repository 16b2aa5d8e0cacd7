#include "WinTestSupport.h"

#include "access/TolkSRD.h"
#include "platform/ScreenReaderSystem.h"

#include <gtest/gtest.h>

// JAWS's window is real; its automation object is not registered in the
// test's Wine prefix, so creating it fails as on a machine where JAWS's
// window exists without its automation server.

TEST(Jaws, WindowWithoutAutomationObjectLeavesNvda)
{
    const auto system = ScreenReaderSystem::Create();
    NvdaStandIn library(NvdaStandIn::Full);
    const TopLevelWindow jaws(L"JFWUI2", L"JAWS");

    // As the JAWS driver asks: in its apartment, as an in-process server.
    std::int32_t status = 0;
    ASSERT_EQ(system->InitialiseCom(ComModel::ApartmentThreaded), ComInitialisation::Initialised);
    EXPECT_EQ(system->CreateJawsApi(status), nullptr);
    EXPECT_EQ(status, REGDB_E_CLASSNOTREG);
    system->EndCom();

    TTolkSRD tolk(*system);
    tolk.Load();
    EXPECT_EQ(tolk.DetectScreenReader(), u"");
    {
        const TopLevelWindow nvda(L"wxWindowClassNR", L"NVDA");
        EXPECT_EQ(tolk.DetectScreenReader(), u"NVDA");
        EXPECT_TRUE(tolk.Output(u"Lerntyp", false));
        const auto calls = library.calls();
        EXPECT_EQ(calls.back(), "nvdaController_brailleMessage Lerntyp");
    }
}
