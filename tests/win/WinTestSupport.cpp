#include "WinTestSupport.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace {

std::wstring programFolder()
{
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path, length);
    return folder.substr(0, folder.find_last_of(L'\\'));
}

const wchar_t *const functions[] = {L"speakText", L"brailleMessage", L"cancelSpeech",
                                    L"testIfRunning"};

} // namespace

TopLevelWindow::TopLevelWindow(const wchar_t *windowClass, const wchar_t *title)
{
    WNDCLASSW kind{};
    kind.lpfnWndProc = DefWindowProcW;
    kind.hInstance = GetModuleHandleW(nullptr);
    kind.lpszClassName = windowClass;
    if (!RegisterClassW(&kind) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
        throw std::runtime_error("RegisterClassW failed");
    m_window = CreateWindowExW(0, windowClass, title, WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr,
                               nullptr, kind.hInstance, nullptr);
    if (!m_window)
        throw std::runtime_error("CreateWindowExW failed: is there a display for Wine?");
}

TopLevelWindow::~TopLevelWindow()
{
    DestroyWindow(m_window);
}

NvdaStandIn::NvdaStandIn(Variant variant)
    : m_log(programFolder() + L"\\nvda-calls.txt")
{
    static const wchar_t *const folders[] = {L"\\nvda-full", L"\\nvda-partial", L"\\nvda-none"};
    // Searched right after the program's own folder, which holds no such library.
    SetDllDirectoryW((programFolder() + folders[variant]).c_str());
    DeleteFileW(m_log.c_str());
    SetEnvironmentVariableW(L"LW_NVDA_LOG", m_log.c_str());
    for (const wchar_t *function : functions)
        SetEnvironmentVariableW((std::wstring(L"LW_NVDA_nvdaController_") + function).c_str(),
                                nullptr);
}

NvdaStandIn::~NvdaStandIn()
{
    SetDllDirectoryW(nullptr);
    SetEnvironmentVariableW(L"LW_NVDA_LOG", nullptr);
}

void NvdaStandIn::answer(const wchar_t *function, int value)
{
    SetEnvironmentVariableW((std::wstring(L"LW_NVDA_nvdaController_") + function).c_str(),
                            std::to_wstring(value).c_str());
}

std::vector<std::string> NvdaStandIn::calls() const
{
    std::vector<std::string> lines;
    std::ifstream file(std::filesystem::path(m_log), std::ios::binary);
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    return lines;
}

std::string utf8(const std::u16string &text)
{
    const auto *wide = reinterpret_cast<const wchar_t *>(text.c_str());
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, wide, int(text.size()), nullptr, 0, nullptr, nullptr);
    std::string bytes(std::size_t(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide, int(text.size()), bytes.data(), size, nullptr, nullptr);
    return bytes;
}
