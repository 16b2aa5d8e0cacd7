#pragma once

#include <objbase.h>
#include <oleauto.h>

// JAWS's automation interface as the program calls it: a dual interface
// derived from IDispatch with six methods of its own. Only the order of the
// slots matters for the calls; the program uses the second, third and sixth,
// the others are declared without arguments only to hold their places.
struct IJawsApi : public IDispatch
{
    virtual HRESULT STDMETHODCALLTYPE Slot1() = 0;
    virtual HRESULT STDMETHODCALLTYPE SayString(BSTR text, VARIANT_BOOL flush,
                                                VARIANT_BOOL *result) = 0;
    virtual HRESULT STDMETHODCALLTYPE StopSpeech() = 0;
    virtual HRESULT STDMETHODCALLTYPE Slot4() = 0;
    virtual HRESULT STDMETHODCALLTYPE Slot5() = 0;
    virtual HRESULT STDMETHODCALLTYPE RunFunction(BSTR call, VARIANT_BOOL *result) = 0;
};

// {CCE5B1E5-B2ED-45D5-B09F-8EC54B75ABF4}
inline constexpr CLSID CLSID_JawsApi = {
    0xCCE5B1E5, 0xB2ED, 0x45D5, {0xB0, 0x9F, 0x8E, 0xC5, 0x4B, 0x75, 0xAB, 0xF4}};
// {123DEDB4-2CF6-429C-A2AB-CC809E5516CE}
inline constexpr IID IID_IJawsApi = {
    0x123DEDB4, 0x2CF6, 0x429C, {0xA2, 0xAB, 0xCC, 0x80, 0x9E, 0x55, 0x16, 0xCE}};
