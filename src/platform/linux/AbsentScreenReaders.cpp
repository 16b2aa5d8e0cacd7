#include "platform/ScreenReaderSystem.h"

// JAWS and NVDA are Windows programs: on Linux neither window, library nor
// COM exists, so no driver is ever active. Orca reads the controls itself.

namespace {

class AbsentScreenReaders final : public ScreenReaderSystem
{
public:
    bool TopLevelWindowExists(const std::u16string &,
                              const std::optional<std::u16string> &) override
    {
        return false;
    }
    std::unique_ptr<LoadedLibrary> OpenLibrary(const std::u16string &) override { return {}; }
    ComInitialisation InitialiseCom(ComModel) override { return ComInitialisation::Failed; }
    void EndCom() override {}
    std::unique_ptr<JawsApi> CreateJawsApi(std::int32_t &status) override
    {
        status = std::int32_t(0x80040154u); // REGDB_E_CLASSNOTREG
        return {};
    }
};

} // namespace

std::unique_ptr<ScreenReaderSystem> ScreenReaderSystem::Create()
{
    return std::make_unique<AbsentScreenReaders>();
}
