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

// The record of calls a stand-in writes to the file named by an environment
// variable, empty at the start of each test.
class RecordedCalls
{
public:
    RecordedCalls(const wchar_t *variable, const wchar_t *fileName);
    ~RecordedCalls();
    RecordedCalls(const RecordedCalls &) = delete;
    RecordedCalls &operator=(const RecordedCalls &) = delete;

    // In order, in UTF-8.
    std::vector<std::string> calls() const;

private:
    std::wstring m_variable;
    std::wstring m_file;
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
    std::vector<std::string> calls() const { return m_calls.calls(); }

private:
    RecordedCalls m_calls;
};

// The stand-in of JAWS's automation server, registered in the Wine prefix by
// the tests that use it. Each test starts with an empty record and every
// method succeeding with its flag COM true.
class JawsStandIn
{
public:
    JawsStandIn();

    // Makes SayString, StopSpeech or RunFunction answer this status code.
    void status(const wchar_t *method, HRESULT value);
    // Makes SayString or RunFunction give this flag.
    void flag(const wchar_t *method, VARIANT_BOOL value);
    std::vector<std::string> calls() const { return m_calls.calls(); }

private:
    RecordedCalls m_calls;
};

// Text of a string literal as the drivers take it, and back for messages.
std::string utf8(const std::u16string &text);
