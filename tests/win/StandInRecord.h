#pragma once

#include <windows.h>

#include <cstdint>
#include <cwchar>
#include <string>

// What the stand-ins of the screen readers' libraries share: each call is
// appended as a line (UTF-8) to the file named by an environment variable,
// and each answer is a number taken from the environment. Read through Win32
// at every call, so a test can change it between calls.

inline std::wstring standInEnvironment(const std::wstring &name)
{
    wchar_t value[1024];
    const DWORD length = GetEnvironmentVariableW(name.c_str(), value, DWORD(std::size(value)));
    return length > 0 && length < std::size(value) ? std::wstring(value, length) : std::wstring();
}

inline void standInRecord(const wchar_t *logVariable, const std::wstring &line)
{
    const std::wstring log = standInEnvironment(logVariable);
    if (log.empty())
        return;
    const std::wstring text = line + L"\n";
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), int(text.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string bytes(std::size_t(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), int(text.size()), bytes.data(), size, nullptr,
                        nullptr);
    const HANDLE file = CreateFileW(log.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ, nullptr,
                                    OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return;
    DWORD written = 0;
    WriteFile(file, bytes.data(), DWORD(bytes.size()), &written, nullptr);
    CloseHandle(file);
}

inline std::int32_t standInAnswer(const std::wstring &variable, std::int32_t otherwise)
{
    const std::wstring answer = standInEnvironment(variable);
    return answer.empty() ? otherwise : std::int32_t(std::wcstoll(answer.c_str(), nullptr, 0));
}
