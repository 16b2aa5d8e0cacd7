/*
 * Checks that the front end's COM initialisation is balanced, using the real answers of
 * CoInitializeEx on a new thread for each case. comModel() probes a thread's model and undoes its
 * own probe. One test tells Initialised, AlreadyInitialised and OtherModel apart. A table of cases
 * sets the thread's own model, a JAWS window, and how many loads, then checks the model while
 * loaded, after Unload and after the front end is destroyed.
 */
#include "WinTestSupport.h"

#include "access/TolkSRD.h"
#include "platform/ScreenReaderSystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <thread>

// COM's initialisations counted against the real answers of CoInitializeEx,
// each case on a fresh thread.

namespace {

enum class Model { None, Apartment, Multithreaded };

// The thread's COM model, asked without changing it.
Model comModel()
{
    // S_OK means nothing was initialised and S_FALSE that an apartment already was; either adds
    // one count, which the CoUninitialize below takes back. RPC_E_CHANGED_MODE adds none, so it
    // must return before that call.
    const HRESULT status = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    if (status == RPC_E_CHANGED_MODE)
        return Model::Multithreaded;
    CoUninitialize();
    return status == S_OK ? Model::None : Model::Apartment;
}

void onFreshThread(const std::function<void()> &work)
{
    // A new thread starts with no COM state, so no case sees another's leftovers.
    std::thread thread(work);
    thread.join();
}

} // namespace

TEST(Com, BackEndTellsTheAnswersApart)
{
    onFreshThread([] {
        const auto system = ScreenReaderSystem::Create();
        EXPECT_EQ(system->InitialiseCom(ComModel::ApartmentThreaded),
                  ComInitialisation::Initialised);
        EXPECT_EQ(system->InitialiseCom(ComModel::ApartmentThreaded),
                  ComInitialisation::AlreadyInitialised);
        // Only two EndCom calls follow, so OtherModel must add no count of its own.
        EXPECT_EQ(system->InitialiseCom(ComModel::Multithreaded), ComInitialisation::OtherModel);
        system->EndCom();
        // One of the two apartment initialisations is still open.
        EXPECT_EQ(comModel(), Model::Apartment);
        system->EndCom();
        EXPECT_EQ(comModel(), Model::None);
    });
}

struct ComCase
{
    const char *name;
    Model thread; // the thread's own model before the front end comes
    bool jawsWindow; // JAWS's window without its automation object
    // How many times Load is called before the single Unload.
    int loads;
    // The model comModel reports between Load and Unload: multithreaded on a fresh thread,
    // otherwise the thread's own.
    Model whileLoaded;
};

class ComBalance : public testing::TestWithParam<ComCase>
{};

// Whatever the thread brought, the front end leaves it so after Unload: no
// initialisation of the thread's own ended, none of its own left behind.
TEST_P(ComBalance, UnloadLeavesTheThreadAsItWas)
{
    const ComCase c = GetParam();
    onFreshThread([&c] {
        if (c.thread != Model::None) {
            // An ASSERT inside the lambda returns only from the lambda, skipping the rest of the
            // case.
            ASSERT_EQ(CoInitializeEx(nullptr,
                                     c.thread == Model::Apartment ? COINIT_APARTMENTTHREADED
                                                                  : COINIT_MULTITHREADED),
                      S_OK);
        }
        std::optional<TopLevelWindow> jaws;
        if (c.jawsWindow)
            jaws.emplace(L"JFWUI2", L"JAWS");
        const auto system = ScreenReaderSystem::Create();
        {
            TTolkSRD tolk(*system);
            for (int i = 0; i < c.loads; ++i)
                tolk.Load();
            // Detecting again and again must not raise COM counts that Unload would then fail to
            // end.
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(tolk.DetectScreenReader(), u"");
            EXPECT_EQ(comModel(), c.whileLoaded);
            tolk.Unload();
            EXPECT_EQ(comModel(), c.thread);
        }
        // Destroying the front end after Unload must not change the thread's COM state either.
        EXPECT_EQ(comModel(), c.thread);
        if (c.thread != Model::None)
            CoUninitialize();
        EXPECT_EQ(comModel(), Model::None);
    });
}

INSTANTIATE_TEST_SUITE_P(
    Threads, ComBalance,
    testing::Values(
        ComCase{"fresh", Model::None, false, 1, Model::Multithreaded},
        ComCase{"fresh_jawsWindow", Model::None, true, 1, Model::Multithreaded},
        ComCase{"apartment", Model::Apartment, false, 1, Model::Apartment},
        ComCase{"apartment_jawsWindow", Model::Apartment, true, 1, Model::Apartment},
        ComCase{"multithreaded", Model::Multithreaded, false, 1, Model::Multithreaded},
        ComCase{"multithreaded_jawsWindow", Model::Multithreaded, true, 1, Model::Multithreaded},
        ComCase{"loadedTwice", Model::None, false, 2, Model::Multithreaded},
        ComCase{"loadedTwice_apartment_jawsWindow", Model::Apartment, true, 2, Model::Apartment}),
    [](const testing::TestParamInfo<ComCase> &info) { return std::string(info.param.name); });
