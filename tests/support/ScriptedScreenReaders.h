/*
 * Stands in for ScreenReaderSystem so the screen reader drivers run without Windows: public fields
 * script what each query answers, and each call appends one line to calls, so a test compares the
 * whole sequence. Libraries and JAWS objects made here hold a reference to this object and record
 * into the same list, also when destroyed, so this object must outlive them.
 */
#pragma once

#include "platform/ScreenReaderSystem.h"

#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <stdexcept>

// The system as the screen reader drivers see it, from a script: which
// windows exist, whether NVDA's library loads and what its functions answer,
// whether JAWS's object can be made and what its methods answer. COM keeps
// one thread's state as Windows does (a model and a count). Every call is
// recorded as one line, in order.
class ScriptedScreenReaders final : public ScreenReaderSystem
{
public:
    // Returned unchanged by SayString, StopSpeech and RunFunction of every JAWS object; set them
    // before the call they should affect.
    bool jawsWindow = false;
    bool jawsObject = false;
    ComAnswer sayAnswer{0, -1};
    ComAnswer stopAnswer{0, 0};
    ComAnswer runAnswer{0, -1};

    bool nvdaWindow = false;
    bool nvdaLibrary = false;
    QStringList nvdaMissing; // functions the library lacks
    std::map<QString, std::int32_t> nvdaAnswers; // by function name; 0 where not given

    bool windowSearchThrows = false;
    bool comMissing = false;
    std::optional<ComModel> comModel; // of the thread while comCount > 0
    int comCount = 0;

    QStringList calls;

    void jawsRunning() { jawsWindow = jawsObject = true; }
    void nvdaRunning() { nvdaWindow = nvdaLibrary = true; }

    bool TopLevelWindowExists(const std::u16string &windowClass,
                              const std::optional<std::u16string> &title) override
    {
        const QString name = QString::fromStdU16String(windowClass);
        calls.append(QStringLiteral("FindWindow ") + name
                     + (title ? QLatin1Char(' ') + QString::fromStdU16String(*title) : QString()));
        // Throws only after recording the call, so the line appears even when the search fails.
        if (windowSearchThrows)
            throw std::runtime_error("window search failed");
        // The JAWS class matches only when searched without a title; the NVDA class needs the
        // title to be exactly NVDA, so wxWindowClassNR with any other title gives false.
        if (name == QLatin1String("JFWUI2"))
            return jawsWindow && !title;
        return nvdaWindow && name == QLatin1String("wxWindowClassNR") && title && *title == u"NVDA";
    }

    std::unique_ptr<LoadedLibrary> OpenLibrary(const std::u16string &name) override
    {
        calls.append(QStringLiteral("LoadLibrary ") + QString::fromStdU16String(name));
        // Any name but the NVDA client library, or nvdaLibrary left false, gives an empty pointer
        // after the call has been recorded.
        if (!nvdaLibrary || name != u"nvdaControllerClient32.dll")
            return {};
        return std::make_unique<Library>(*this);
    }

    ComInitialisation InitialiseCom(ComModel model) override
    {
        calls.append(QStringLiteral("CoInitializeEx ")
                     + (model == ComModel::Multithreaded ? "multithreaded" : "apartment"));
        if (comMissing)
            return ComInitialisation::Failed;
        // Counts as COM does per thread: Apartment then Apartment gives Initialised then
        // AlreadyInitialised with comCount 2; a following Multithreaded gives OtherModel and
        // leaves the count at 2. comMissing fails before the count is touched.
        if (comCount == 0) {
            comModel = model;
            comCount = 1;
            return ComInitialisation::Initialised;
        }
        if (comModel != model)
            return ComInitialisation::OtherModel;
        ++comCount;
        return ComInitialisation::AlreadyInitialised;
    }

    void EndCom() override
    {
        calls.append(QStringLiteral("CoUninitialize"));
        // comModel stays set after the count reaches 0; the next InitialiseCom at count 0
        // overwrites it.
        --comCount;
    }

    std::unique_ptr<JawsApi> CreateJawsApi(std::int32_t &status) override
    {
        calls.append(QStringLiteral("CoCreateInstance"));
        // Without jawsObject the caller gets this nonzero status and an empty pointer.
        status = jawsObject ? 0 : std::int32_t(0x80040154u);
        if (!jawsObject)
            return {};
        return std::make_unique<Jaws>(*this);
    }

private:
    class Library final : public LoadedLibrary
    {
    public:
        explicit Library(ScriptedScreenReaders &s)
            : m_s(s)
        {}
        // Lets a test see where in the sequence the driver let go of the library.
        ~Library() override { m_s.calls.append(QStringLiteral("FreeLibrary")); }

        TextFunction FindTextFunction(const char *name) override
        {
            const QString function = QString::fromLatin1(name);
            if (m_s.nvdaMissing.contains(function))
                return {};
            // A name in nvdaMissing yields an empty function. Otherwise each call records the name
            // and text; operator[] inserts 0 for a name never set, so unscripted functions answer
            // 0.
            return [this, function](const char16_t *text) {
                m_s.calls.append(function + QLatin1Char(' ') + QString::fromUtf16(text));
                return m_s.nvdaAnswers[function];
            };
        }
        PlainFunction FindPlainFunction(const char *name) override
        {
            const QString function = QString::fromLatin1(name);
            if (m_s.nvdaMissing.contains(function))
                return {};
            return [this, function] {
                m_s.calls.append(function);
                return m_s.nvdaAnswers[function];
            };
        }

    private:
        ScriptedScreenReaders &m_s;
    };

    class Jaws final : public JawsApi
    {
    public:
        explicit Jaws(ScriptedScreenReaders &s)
            : m_s(s)
        {}
        // Marks where the driver dropped the JAWS object among the recorded calls.
        ~Jaws() override { m_s.calls.append(QStringLiteral("Release")); }

        ComAnswer SayString(const std::u16string &text, bool flush) override
        {
            m_s.calls.append(QStringLiteral("SayString ") + QString::fromStdU16String(text)
                             + (flush ? " flush" : ""));
            return m_s.sayAnswer;
        }
        ComAnswer StopSpeech() override
        {
            m_s.calls.append(QStringLiteral("StopSpeech"));
            return m_s.stopAnswer;
        }
        ComAnswer RunFunction(const std::u16string &call) override
        {
            m_s.calls.append(QStringLiteral("RunFunction ") + QString::fromStdU16String(call));
            return m_s.runAnswer;
        }

    private:
        ScriptedScreenReaders &m_s;
    };
};
