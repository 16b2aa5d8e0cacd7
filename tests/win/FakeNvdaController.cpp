// A stand-in of NVDA's controller client library for the tests under Wine.
// Each call is appended as a line to the file named by LW_NVDA_LOG
// ("nvdaController_speakText Hund", the text in UTF-8). Each function
// answers the number in LW_NVDA_<function name>, 0 where it is not set.
// The environment is read at every call through Win32, so a test can
// change it between calls.
#include <windows.h>

#include <cstdint>
#include <cwchar>
#include <string>

namespace {

std::wstring environment(const wchar_t *name)
{
    wchar_t value[1024];
    const DWORD length = GetEnvironmentVariableW(name, value, DWORD(std::size(value)));
    return length > 0 && length < std::size(value) ? std::wstring(value, length) : std::wstring();
}

std::int32_t call(const wchar_t *function, const wchar_t *text)
{
    std::wstring line = function;
    if (text)
        line += std::wstring(L" ") + text;
    line += L"\n";
    const std::wstring log = environment(L"LW_NVDA_LOG");
    if (!log.empty()) {
        const int size = WideCharToMultiByte(CP_UTF8, 0, line.c_str(), int(line.size()), nullptr, 0,
                                             nullptr, nullptr);
        std::string bytes(std::size_t(size), '\0');
        WideCharToMultiByte(CP_UTF8, 0, line.c_str(), int(line.size()), bytes.data(), size, nullptr,
                            nullptr);
        const HANDLE file = CreateFileW(log.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ, nullptr,
                                        OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            DWORD written = 0;
            WriteFile(file, bytes.data(), DWORD(bytes.size()), &written, nullptr);
            CloseHandle(file);
        }
    }
    const std::wstring answer = environment((std::wstring(L"LW_NVDA_") + function).c_str());
    return answer.empty() ? 0 : std::int32_t(std::wcstol(answer.c_str(), nullptr, 10));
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
