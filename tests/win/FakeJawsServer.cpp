// A stand-in of JAWS's automation server for the tests under Wine: an
// in-process COM server of JAWS's class that the test registers in its Wine
// prefix. Each call of the three methods the program uses is appended to the
// file named by LW_JAWS_LOG ("SayString Hund flush=-1"), and so is the last
// Release of the object. A method answers the status in
// LW_JAWS_<method>_STATUS (0 where not set) and the flag in
// LW_JAWS_<method>_FLAG (-1, COM true, where not set).
#include "StandInRecord.h"

#include "platform/win/JawsApi.h"

#include <atomic>

namespace {

HRESULT answer(const wchar_t *method, VARIANT_BOOL *result)
{
    if (result)
        *result = VARIANT_BOOL(standInAnswer(std::wstring(L"LW_JAWS_") + method + L"_FLAG", -1));
    return HRESULT(standInAnswer(std::wstring(L"LW_JAWS_") + method + L"_STATUS", 0));
}

std::wstring text(BSTR string)
{
    return std::wstring(string, SysStringLen(string));
}

class Jaws final : public IJawsApi
{
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void **object) override
    {
        if (iid == IID_IUnknown || iid == IID_IDispatch || iid == IID_IJawsApi) {
            *object = static_cast<IJawsApi *>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++m_references; }
    ULONG STDMETHODCALLTYPE Release() override
    {
        const ULONG left = --m_references;
        if (left == 0) {
            standInRecord(L"LW_JAWS_LOG", L"Release");
            delete this;
        }
        return left;
    }

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT *) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo **) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR *, UINT, LCID, DISPID *) override
    {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS *, VARIANT *,
                                     EXCEPINFO *, UINT *) override
    {
        return E_NOTIMPL;
    }

    HRESULT STDMETHODCALLTYPE Slot1() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SayString(BSTR string, VARIANT_BOOL flush,
                                        VARIANT_BOOL *result) override
    {
        standInRecord(L"LW_JAWS_LOG",
                      L"SayString " + text(string) + L" flush=" + std::to_wstring(flush));
        return answer(L"SayString", result);
    }
    HRESULT STDMETHODCALLTYPE StopSpeech() override
    {
        standInRecord(L"LW_JAWS_LOG", L"StopSpeech");
        return answer(L"StopSpeech", nullptr);
    }
    HRESULT STDMETHODCALLTYPE Slot4() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Slot5() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE RunFunction(BSTR call, VARIANT_BOOL *result) override
    {
        standInRecord(L"LW_JAWS_LOG", L"RunFunction " + text(call));
        return answer(L"RunFunction", result);
    }

private:
    std::atomic<ULONG> m_references{1};
};

class Factory final : public IClassFactory
{
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void **object) override
    {
        if (iid == IID_IUnknown || iid == IID_IClassFactory) {
            *object = static_cast<IClassFactory *>(this);
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    // One factory for the library's lifetime.
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }

    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown *outer, REFIID iid, void **object) override
    {
        *object = nullptr;
        if (outer)
            return CLASS_E_NOAGGREGATION;
        Jaws *jaws = new Jaws;
        const HRESULT status = jaws->QueryInterface(iid, object);
        jaws->Release();
        return status;
    }
    HRESULT STDMETHODCALLTYPE LockServer(BOOL) override { return S_OK; }
};

Factory factory;

} // namespace

extern "C" {

__declspec(dllexport) HRESULT STDAPICALLTYPE
    DllGetClassObject(REFCLSID clsid, REFIID iid, void **object)
{
    if (clsid != CLSID_JawsApi) {
        *object = nullptr;
        return CLASS_E_CLASSNOTAVAILABLE;
    }
    return factory.QueryInterface(iid, object);
}

// Stays loaded: the objects' counts are not followed across the library.
__declspec(dllexport) HRESULT STDAPICALLTYPE DllCanUnloadNow()
{
    return S_FALSE;
}
}
