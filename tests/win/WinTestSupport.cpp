#include "WinTestSupport.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace {

// Holds the running program's path with its last backslash and file name cut off.
std::wstring programFolder()
{
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path, length);
    return folder.substr(0, folder.find_last_of(L'\\'));
}

} // namespace

TopLevelWindow::TopLevelWindow(const wchar_t *windowClass, const wchar_t *title)
{
    WNDCLASSW kind{};
    kind.lpfnWndProc = DefWindowProcW;
    kind.hInstance = GetModuleHandleW(nullptr);
    kind.lpszClassName = windowClass;
    // A class that already exists is accepted, so several windows of one class can be made, one
    // after another or side by side.
    if (!RegisterClassW(&kind) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
        throw std::runtime_error("RegisterClassW failed");
    // Without WS_VISIBLE the window is never shown.
    m_window = CreateWindowExW(0, windowClass, title, WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr,
                               nullptr, kind.hInstance, nullptr);
    if (!m_window)
        throw std::runtime_error("CreateWindowExW failed: is there a display for Wine?");
}

TopLevelWindow::~TopLevelWindow()
{
    DestroyWindow(m_window);
}

RecordedCalls::RecordedCalls(const wchar_t *variable, const wchar_t *fileName)
    : m_variable(variable)
    , m_file(programFolder() + L"\\" + fileName)
{
    DeleteFileW(m_file.c_str());
    SetEnvironmentVariableW(m_variable.c_str(), m_file.c_str());
}

RecordedCalls::~RecordedCalls()
{
    // With the variable gone, standInRecord returns without writing, so later calls leave no
    // record; the file itself stays.
    SetEnvironmentVariableW(m_variable.c_str(), nullptr);
}

std::vector<std::string> RecordedCalls::calls() const
{
    std::vector<std::string> lines;
    // A missing file yields no lines; lines end in a bare "\n", so getline leaves no '\r' behind.
    std::ifstream file(std::filesystem::path(m_file), std::ios::binary);
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    return lines;
}

NvdaStandIn::NvdaStandIn(Variant variant)
    : m_calls(L"LW_NVDA_LOG", L"nvda-calls.txt")
{
    // Indexed by Variant, so the order must stay Full, Partial, None.
    static const wchar_t *const folders[] = {L"\\nvda-full", L"\\nvda-partial", L"\\nvda-none"};
    // Searched right after the program's own folder, which holds no such library.
    SetDllDirectoryW((programFolder() + folders[variant]).c_str());
    for (const wchar_t *function :
         {L"speakText", L"brailleMessage", L"cancelSpeech", L"testIfRunning"})
        SetEnvironmentVariableW((std::wstring(L"LW_NVDA_nvdaController_") + function).c_str(),
                                nullptr);
}

NvdaStandIn::~NvdaStandIn()
{
    // Restores the default DLL search order.
    SetDllDirectoryW(nullptr);
}

void NvdaStandIn::answer(const wchar_t *function, int value)
{
    SetEnvironmentVariableW((std::wstring(L"LW_NVDA_nvdaController_") + function).c_str(),
                            std::to_wstring(value).c_str());
}

JawsStandIn::JawsStandIn()
    : m_calls(L"LW_JAWS_LOG", L"jaws-calls.txt")
{
    for (const wchar_t *method : {L"SayString", L"StopSpeech", L"RunFunction"})
        for (const wchar_t *part : {L"_STATUS", L"_FLAG"})
            SetEnvironmentVariableW((std::wstring(L"LW_JAWS_") + method + part).c_str(), nullptr);
}

void JawsStandIn::status(const wchar_t *method, HRESULT value)
{
    // Failure codes are negative as an HRESULT, so E_FAIL is written as a negative decimal number.
    SetEnvironmentVariableW((std::wstring(L"LW_JAWS_") + method + L"_STATUS").c_str(),
                            std::to_wstring(value).c_str());
}

void JawsStandIn::flag(const wchar_t *method, VARIANT_BOOL value)
{
    SetEnvironmentVariableW((std::wstring(L"LW_JAWS_") + method + L"_FLAG").c_str(),
                            std::to_wstring(value).c_str());
}

std::string utf8(const std::u16string &text)
{
    // Works only because wchar_t is 16 bits on Windows, like char16_t.
    const auto *wide = reinterpret_cast<const wchar_t *>(text.c_str());
    // The first call only measures the UTF-8 length; empty text gives 0 and an empty result.
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, wide, int(text.size()), nullptr, 0, nullptr, nullptr);
    std::string bytes(std::size_t(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide, int(text.size()), bytes.data(), size, nullptr, nullptr);
    return bytes;
}
