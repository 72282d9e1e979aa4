// The automation runtime's keyed collection, with the member layout of that runtime's
// collection class. The plug-in creates it for GetCompilerAttrs and for method locals.
#pragma once

#include "com/guid.h"

struct IKeyedCollection : IDispatch {
    virtual HRESULT STDMETHODCALLTYPE Item(VARIANT* index, VARIANT* result) = 0;
    virtual HRESULT STDMETHODCALLTYPE Add(VARIANT* item, VARIANT* key, VARIANT* before, VARIANT* after) = 0;
    virtual HRESULT STDMETHODCALLTYPE Count(LONG* result) = 0;
    virtual HRESULT STDMETHODCALLTYPE Remove(VARIANT* index) = 0;
    virtual HRESULT STDMETHODCALLTYPE _NewEnum(IUnknown** result) = 0;
};
ZEB_DECLARE_IID(IKeyedCollection, "A4C46780-499F-101B-BB78-00AA00383CBB");
