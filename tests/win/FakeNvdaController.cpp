// A stand-in of NVDA's controller client library for the tests under Wine.
// Each call is appended to the file named by LW_NVDA_LOG
// ("nvdaController_speakText Hund"); each function answers the number in
// LW_NVDA_<function name>, 0 where it is not set.
#include "StandInRecord.h"

namespace {

std::int32_t call(const wchar_t *function, const wchar_t *text)
{
    standInRecord(L"LW_NVDA_LOG",
                  text ? std::wstring(function) + L" " + text : std::wstring(function));
    return standInAnswer(std::wstring(L"LW_NVDA_") + function, 0);
}

} // namespace

extern "C" {

__declspec(dllexport) std::int32_t WINAPI nvdaController_speakText(const wchar_t *text)
{
    return call(L"nvdaController_speakText", text);
}

__declspec(dllexport) std::int32_t WINAPI nvdaController_brailleMessage(const wchar_t *text)
{
    return call(L"nvdaController_brailleMessage", text);
}

__declspec(dllexport) std::int32_t WINAPI nvdaController_cancelSpeech()
{
    return call(L"nvdaController_cancelSpeech", nullptr);
}

#ifndef LW_WITHOUT_TEST_IF_RUNNING
__declspec(dllexport) std::int32_t WINAPI nvdaController_testIfRunning()
{
    return call(L"nvdaController_testIfRunning", nullptr);
}
#endif
}
