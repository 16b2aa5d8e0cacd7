#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

// The calls into the system through which the screen reader drivers find
// JAWS and NVDA and talk to them: a window search, a library with its
// functions, COM and JAWS's automation object. Plain C++17, so the Windows
// back-end and its tests build without Qt.

// A loaded library; destroying it unloads the library.
class LoadedLibrary
{
public:
    virtual ~LoadedLibrary() = default;

    // The exported function of this name that takes a zero-terminated UTF-16
    // text and returns a 32-bit integer (standard Windows calling convention);
    // empty if the library has none.
    using TextFunction = std::function<std::int32_t(const char16_t *)>;
    virtual TextFunction FindTextFunction(const char *name) = 0;
    // The same for a function without arguments.
    using PlainFunction = std::function<std::int32_t()>;
    virtual PlainFunction FindPlainFunction(const char *name) = 0;
};

// What a method of a COM object answered: its status code (negative is a
// failure) and, where the method has one, its out flag as a COM Boolean
// (true is all bits set, -1).
struct ComAnswer
{
    std::int32_t status;
    std::int16_t flag;
};

// JAWS's automation object (IJawsApi); destroying it releases the reference.
class JawsApi
{
public:
    virtual ~JawsApi() = default;

    // The second method: speaks text, after flushing what is said when flush.
    virtual ComAnswer SayString(const std::u16string &text, bool flush) = 0;
    // The third method: stops speech; it has no flag.
    virtual ComAnswer StopSpeech() = 0;
    // The sixth method: runs a JAWS script function given as call text.
    virtual ComAnswer RunFunction(const std::u16string &call) = 0;
};

// COM's answer to an initialisation of the calling thread.
enum class ComInitialisation {
    Initialised, // S_OK: a new initialisation, to be ended once
    AlreadyInitialised, // S_FALSE: already in this model; also to be ended once
    OtherModel, // RPC_E_CHANGED_MODE: the thread uses the other model; nothing to end
    Failed // any other failure, or no COM at all; nothing to end
};

enum class ComModel { ApartmentThreaded, Multithreaded };

class ScreenReaderSystem
{
public:
    virtual ~ScreenReaderSystem() = default;

    // A top-level window of this class exists, with this title when one is given.
    virtual bool TopLevelWindowExists(const std::u16string &windowClass,
                                      const std::optional<std::u16string> &title) = 0;

    // Loads a library by its plain name in the system's search order (the
    // program's own folder first); empty if it cannot be loaded.
    virtual std::unique_ptr<LoadedLibrary> OpenLibrary(const std::u16string &name) = 0;

    virtual ComInitialisation InitialiseCom(ComModel model) = 0;
    // Ends one initialisation of the calling thread.
    virtual void EndCom() = 0;

    // Creates JAWS's automation object as an in-process server; empty on
    // failure, with COM's status code in status.
    virtual std::unique_ptr<JawsApi> CreateJawsApi(std::int32_t &status) = 0;

    // The back-end of this system: on Windows the real calls; elsewhere
    // neither screen reader is ever present.
    static std::unique_ptr<ScreenReaderSystem> Create();
};
