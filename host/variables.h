// The sub-objects of a variable: class flags, type, enumeration and bit entries,
// status classes, output classes and allowed index values.
#pragma once

#include "host/model.h"

// Declared only, so that get_IndexArray can name IArrayAttrs as a pointer type without its
// definition here.
struct IArrayAttrs;

// The flag's position goes in by pointer and its value by value, as in IOutputClass and
// IStatusClasses.
struct IClassFlags : IDispatch {
    virtual HRESULT STDMETHODCALLTYPE put_Flag(LONG* index, VARIANT_BOOL value) = 0;
};
ZEB_DECLARE_IID(IClassFlags, "5CC55F24-6F93-4BE8-A475-6DB710714EEA");

struct IEnumEntry : IDispatch {
    // Unlike the setters of IVarType, the value goes in by value.
    virtual HRESULT STDMETHODCALLTYPE put_Value(LONG value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Description(BSTR* text) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_Description(BSTR text) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_Help(BSTR text) = 0;
};
ZEB_DECLARE_IID(IEnumEntry, "4866107D-0C09-4B67-99E1-A6855464A12D");

struct IOutputClass : IDispatch {
    virtual HRESULT STDMETHODCALLTYPE put_Flag(LONG* index, VARIANT_BOOL value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_Kind(LONG kind) = 0;
};
ZEB_DECLARE_IID(IOutputClass, "BC0C6444-84BF-4A1C-B8E8-DF35669CBB39");

struct IOutputClassList : IDispatch {
    virtual HRESULT STDMETHODCALLTYPE Add(IOutputClass** item) = 0;
};
ZEB_DECLARE_IID(IOutputClassList, "708DD2CC-B4DC-4355-89F8-AE6C4A2D5747");

struct IStatusClasses : IDispatch {
    // The list can be set anew by putref and then fetched with get for each Add. command.cpp does
    // the same with a transaction's request and reply lists.
    virtual HRESULT STDMETHODCALLTYPE get_OutputClasses(IOutputClassList** result) = 0;
    virtual HRESULT STDMETHODCALLTYPE putref_OutputClasses(IOutputClassList* list) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_Flag(LONG* index, VARIANT_BOOL value) = 0;
};
ZEB_DECLARE_IID(IStatusClasses, "C9BB3A6D-F289-4720-ABB4-BB1D373F64BB");

struct IBitEnumEntry : IDispatch {
    virtual HRESULT STDMETHODCALLTYPE put_Mask(LONG mask) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_Description(BSTR text) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_Help(BSTR text) = 0;
    // The class flags and the action go in as the pointers themselves. The status classes can also
    // be read back, which gives a way to reach their output class list.
    virtual HRESULT STDMETHODCALLTYPE putref_ClassFlags(IClassFlags* flags) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_StatusClasses(IStatusClasses** result) = 0;
    virtual HRESULT STDMETHODCALLTYPE putref_StatusClasses(IStatusClasses* classes) = 0;
    virtual HRESULT STDMETHODCALLTYPE putref_Action(IItemRef* action) = 0;
};
ZEB_DECLARE_IID(IBitEnumEntry, "109B4D45-C07A-419D-89F4-3415360DF3A0");

struct IIndexValueList : IDispatch {
    virtual HRESULT STDMETHODCALLTYPE Add(VARIANT* value) = 0;
};
ZEB_DECLARE_IID(IIndexValueList, "720A70A7-6CA6-47CD-9A77-F1C738E68D5D");

// Every put_ and putref_ here takes its value through a pointer. The caller therefore passes the
// address of a variable it keeps until the call returns, as command.cpp does with &kind.
struct IVarType : IDispatch {
    virtual HRESULT STDMETHODCALLTYPE put_Kind(LONG* kind) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_Size(SHORT* size) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_HighestRangeIndex(SHORT* index) = 0;
    // Minimum and maximum each take a range index besides the value, one value per range index.
    virtual HRESULT STDMETHODCALLTYPE put_MinValue(LONG* range_index, VARIANT* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_MaxValue(LONG* range_index, VARIANT* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_ScalingFactor(VARIANT* factor) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_DisplayFormat(BSTR* format) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_EditFormat(BSTR* format) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_HighestEnumValue(LONG* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_HighestBitMask(LONG* mask) = 0;
    // Hands the entry out as IDispatch, unlike AddEnumEntry. A caller that needs IEnumEntry
    // queries for it, for instance with taken_as, which keeps nothing as nothing.
    virtual HRESULT STDMETHODCALLTYPE GetEnumEntry(LONG value, IDispatch** result) = 0;
    virtual HRESULT STDMETHODCALLTYPE AddEnumEntry(LONG value, IEnumEntry** entry) = 0;
    virtual HRESULT STDMETHODCALLTYPE AddBitEnumEntry(LONG mask, IBitEnumEntry** entry) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_IndexArray(IArrayAttrs** result) = 0;
    // The array's attribute object exactly as the item record handed it out.
    virtual HRESULT STDMETHODCALLTYPE putref_IndexArray(IDispatch** array) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_IndexValues(IIndexValueList** result) = 0;
    // Takes an IIndexValueList**, the address of the caller's pointer, rather than the pointer
    // itself.
    virtual HRESULT STDMETHODCALLTYPE putref_IndexValues(IIndexValueList** list) = 0;
};
ZEB_DECLARE_IID(IVarType, "934F2C43-D1F5-4925-B7A6-BC9D4B35A663");
