// The host's data model as the plug-in meets it: item references, reference lists,
// registered items, the item collection, the diagnostics sink and the two context
// objects every request brings (Kernel and ComponentModel).
#pragma once

#include "com/guid.h"

struct IItemRef : IDispatch {
    virtual HRESULT STDMETHODCALLTYPE get_Name(BSTR* name) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Kind(LONG* kind) = 0;
    virtual HRESULT STDMETHODCALLTYPE Init(BSTR* name, LONG* kind) = 0;
};
ZEB_DECLARE_IID(IItemRef, "729158C8-9D51-4DB2-96AA-0E9801C2A6FB");

// Before and After: (0, 0) appends at the end, (1, 0) inserts as the first entry.
struct IReferenceList : IDispatch {
    virtual HRESULT STDMETHODCALLTYPE Add(IItemRef** item, LONG* before, LONG* after) = 0;
};
ZEB_DECLARE_IID(IReferenceList, "AD40BF40-83D5-4628-9DCA-40D6D81A7B55");

// The kind-neutral record of one registered item. Its getters give general objects.
struct IModelItem : IDispatch {
    virtual HRESULT STDMETHODCALLTYPE get_ItemRef(IDispatch** result) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_VarAttrs(IDispatch** result) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ArrayAttrs(IDispatch** result) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_CollectionAttrs(IDispatch** result) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_MethodAttrs(IDispatch** result) = 0;
};
ZEB_DECLARE_IID(IModelItem, "C18E4D99-DC67-4A6D-95D3-93CC1E524FC0");

struct IItemCollection : IDispatch {
    virtual HRESULT STDMETHODCALLTYPE Lookup(IItemRef** ref, IDispatch** result) = 0;
    virtual HRESULT STDMETHODCALLTYPE Add(IModelItem** item) = 0;
};
ZEB_DECLARE_IID(IItemCollection, "AB34147E-4AB9-4BAC-94B2-CA14E045AA6A");

struct IDiagnostics : IDispatch {
    virtual HRESULT STDMETHODCALLTYPE Report(BSTR* text) = 0;
};
ZEB_DECLARE_IID(IDiagnostics, "305815AB-D4E1-48CB-9C91-A488CF9D8351");

// Resolves references to other items. A lookup that finds nothing gives no object
// with success.
struct IKernel : IDispatch {
    virtual HRESULT STDMETHODCALLTYPE GetVarAttrs(IItemRef** ref, IDispatch** result) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetArrayAttrs(IItemRef** ref, IDispatch** result) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetArrayElement(IDispatch** array, VARIANT* index, IDispatch** result) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetCollectionMember(IDispatch** collection, VARIANT* member,
                                                          IDispatch** result) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetMethodAttrs(IItemRef** ref, IDispatch** result) = 0;
};
ZEB_DECLARE_IID(IKernel, "81E3260C-81E3-42E8-BDDA-2DF28035E89A");

struct IComponentModel : IDispatch {
    virtual HRESULT STDMETHODCALLTYPE get_Items(IItemCollection** result) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Diagnostics(IDiagnostics** result) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetBuiltins(IModelItem** method, BSTR* name, IDispatch** result) = 0;
};
ZEB_DECLARE_IID(IComponentModel, "06F7F2DA-823A-488E-BEE9-1B0CEA3A8AB8");
