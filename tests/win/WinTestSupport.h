#pragma once

#include <windows.h>

#include <string>
#include <vector>

// What the Windows tests share: real top-level windows, and the stand-in of
// NVDA's controller library with its record of calls.

// A top-level window of a class of its own, made on the calling thread and
// destroyed with the object. It is never shown: a window search finds it all
// the same.
class TopLevelWindow
{
public:
    TopLevelWindow(const wchar_t *windowClass, const wchar_t *title);
    ~TopLevelWindow();
    TopLevelWindow(const TopLevelWindow &) = delete;
    TopLevelWindow &operator=(const TopLevelWindow &) = delete;

    HWND handle() const { return m_window; }

private:
    HWND m_window;
};

// Which build of the stand-in the plain library name finds: the whole one,
// the one without nvdaController_testIfRunning, or none at all. Each test
// starts with an empty record and every function answering 0.
class NvdaStandIn
{
public:
    enum Variant { Full, Partial, None };
    explicit NvdaStandIn(Variant variant);
    ~NvdaStandIn();

    // Makes the function (its name without "nvdaController_") answer value.
    void answer(const wchar_t *function, int value);
    // The calls the library received since the test began, in order, in UTF-8.
    std::vector<std::string> calls() const;

private:
    std::wstring m_log;
};

// Text of a string literal as the drivers take it, and back for messages.
std::string utf8(const std::u16string &text);
