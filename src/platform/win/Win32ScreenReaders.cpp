/*
 * Implements the screen reader platform layer on Win32. Window lookup goes to FindWindowW, DLL
 * loading to LoadLibraryW, and COM set-up to CoInitializeEx and CoCreateInstance. Each wrapper
 * (Win32Library, ComString, Win32Jaws) owns one handle, string or interface pointer and gives it
 * back once in its destructor, which is why copying is deleted. Functions found in a loaded
 * library are handed out as callables holding only the raw function pointer, which stays usable
 * only while the module stays loaded, and the owning Win32Library's FreeLibrary can end that. Text
 * reaches Win32 as UTF-16 without conversion, and reaches COM as a BSTR that lives for one call
 * only.
 */
#include "platform/ScreenReaderSystem.h"

#include "platform/win/JawsApi.h"

#include <windows.h>

// The Win32 calls behind the screen reader drivers.

namespace {

// On Windows wchar_t is UTF-16, as char16_t is.
const wchar_t *wide(const std::u16string &text)
{
    // The pointer points into text's own buffer, so it is valid only while text lives unchanged;
    // every caller here passes it straight into one Win32 call.
    return reinterpret_cast<const wchar_t *>(text.c_str());
}

// GetProcAddress hands every function out as one type; the real one is
// taken back through a plain function pointer.
template<typename Function>
Function functionOf(FARPROC address)
{
    // The address goes through a plain function pointer before the final cast, so the conversion
    // is always between two function pointer types.
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(address));
}

// Owns one module handle from LoadLibraryW and frees it exactly once on destruction.
class Win32Library final : public LoadedLibrary
{
public:
    explicit Win32Library(HMODULE module)
        : m_module(module)
    {}
    ~Win32Library() override { FreeLibrary(m_module); }
    Win32Library(const Win32Library &) = delete;
    Win32Library &operator=(const Win32Library &) = delete;

    // Looks up an export taking one wide string and returning a 32-bit value; a missing export
    // gives an empty function, which callers can test before calling.
    TextFunction FindTextFunction(const char *name) override
    {
        using Function = std::int32_t(WINAPI *)(const wchar_t *);
        const FARPROC address = GetProcAddress(m_module, name);
        if (!address)
            return {};
        const Function function = functionOf<Function>(address);
        // The lambda bridges char16_t to wchar_t, which share one 16-bit layout on Windows, and
        // captures only the function pointer, by value.
        return [function](const char16_t *text) {
            return function(reinterpret_cast<const wchar_t *>(text));
        };
    }

    // Same lookup for exports that take no argument; the raw pointer converts directly into
    // PlainFunction.
    PlainFunction FindPlainFunction(const char *name) override
    {
        using Function = std::int32_t(WINAPI *)();
        const FARPROC address = GetProcAddress(m_module, name);
        if (!address)
            return {};
        return functionOf<Function>(address);
    }

private:
    HMODULE m_module;
};

// A COM string for the length of one call.
class ComString
{
public:
    // SysAllocStringLen copies exactly text.size() UTF-16 units, so embedded zeros are kept; if
    // allocation fails m_text is null, which callers see through get().
    explicit ComString(const std::u16string &text)
        : m_text(SysAllocStringLen(wide(text), UINT(text.size())))
    {}
    // SysFreeString does nothing for null, so a failed allocation needs no separate check here.
    ~ComString() { SysFreeString(m_text); }
    ComString(const ComString &) = delete;
    ComString &operator=(const ComString &) = delete;

    BSTR get() const { return m_text; }

private:
    BSTR m_text;
};

// Holds the single reference taken over from CreateJawsApi and releases it once in the destructor.
class Win32Jaws final : public JawsApi
{
public:
    explicit Win32Jaws(IJawsApi *api)
        : m_api(api)
    {}
    ~Win32Jaws() override { m_api->Release(); }
    Win32Jaws(const Win32Jaws &) = delete;
    Win32Jaws &operator=(const Win32Jaws &) = delete;

    // Returns JAWS's HRESULT with its own flag; if the BSTR cannot be made, E_OUTOFMEMORY comes
    // back and JAWS is never called.
    ComAnswer SayString(const std::u16string &text, bool flush) override
    {
        const ComString string(text);
        if (!string.get())
            return {E_OUTOFMEMORY, VARIANT_FALSE};
        VARIANT_BOOL result = VARIANT_FALSE;
        const HRESULT status =
            m_api->SayString(string.get(), flush ? VARIANT_TRUE : VARIANT_FALSE, &result);
        return {status, result};
    }

    // StopSpeech yields no flag, so VARIANT_FALSE fills the second field and only the status
    // carries meaning.
    ComAnswer StopSpeech() override { return {m_api->StopSpeech(), VARIANT_FALSE}; }

    // Same pattern as SayString: a failed BSTR gives E_OUTOFMEMORY before any call, otherwise
    // status and flag come from JAWS.
    ComAnswer RunFunction(const std::u16string &call) override
    {
        const ComString string(call);
        if (!string.get())
            return {E_OUTOFMEMORY, VARIANT_FALSE};
        VARIANT_BOOL result = VARIANT_FALSE;
        const HRESULT status = m_api->RunFunction(string.get(), &result);
        return {status, result};
    }

private:
    IJawsApi *m_api;
};

class Win32ScreenReaders final : public ScreenReaderSystem
{
public:
    bool TopLevelWindowExists(const std::u16string &windowClass,
                              const std::optional<std::u16string> &title) override
    {
        // A null title matches windows of any title, so an empty optional searches by class alone.
        return FindWindowW(wide(windowClass), title ? wide(*title) : nullptr) != nullptr;
    }

    std::unique_ptr<LoadedLibrary> OpenLibrary(const std::u16string &name) override
    {
        // An empty pointer tells the caller the library could not be loaded.
        const HMODULE module = LoadLibraryW(wide(name));
        if (!module)
            return {};
        return std::make_unique<Win32Library>(module);
    }

    // S_OK and S_FALSE both add a count that needs a matching EndCom, RPC_E_CHANGED_MODE means the
    // thread keeps its other model and adds no count, and every other result maps to Failed.
    ComInitialisation InitialiseCom(ComModel model) override
    {
        const HRESULT status = CoInitializeEx(
            nullptr,
            model == ComModel::ApartmentThreaded ? COINIT_APARTMENTTHREADED : COINIT_MULTITHREADED);
        if (status == S_OK)
            return ComInitialisation::Initialised;
        if (status == S_FALSE)
            return ComInitialisation::AlreadyInitialised;
        if (status == RPC_E_CHANGED_MODE)
            return ComInitialisation::OtherModel;
        return ComInitialisation::Failed;
    }

    // Must be called once for each Initialised or AlreadyInitialised result, on the thread that
    // got it.
    void EndCom() override { CoUninitialize(); }

    // status gets the HRESULT even on failure so callers can tell why no object came back; a
    // success that still yields a null object also returns an empty pointer.
    std::unique_ptr<JawsApi> CreateJawsApi(std::int32_t &status) override
    {
        void *object = nullptr;
        status =
            CoCreateInstance(CLSID_JawsApi, nullptr, CLSCTX_INPROC_SERVER, IID_IJawsApi, &object);
        if (FAILED(status) || !object)
            return {};
        // The reference from CoCreateInstance passes to Win32Jaws, which releases it.
        return std::make_unique<Win32Jaws>(static_cast<IJawsApi *>(object));
    }
};

} // namespace

// Factory the front end calls; this file returns the Win32 implementation.
std::unique_ptr<ScreenReaderSystem> ScreenReaderSystem::Create()
{
    return std::make_unique<Win32ScreenReaders>();
}
