// Menus, the edit display, arrays, the collection and the relations: their item and
// entry objects.
#pragma once

#include "host/model.h"

// Unlike the command data item, whose putref_Reference gets the address of the reference, this one
// takes the IItemRef pointer itself. put_Qualifier takes its index by pointer and its flag by
// value.
struct IMenuItem : IDispatch {
    virtual HRESULT STDMETHODCALLTYPE putref_Reference(IItemRef* ref) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_Qualifier(LONG* index, VARIANT_BOOL value) = 0;
};
// The GUID text ties the interface to the identity COM compares when an object is queried for it,
// so it must match the host's exactly.
ZEB_DECLARE_IID(IMenuItem, "9DF5AE3C-B0EC-4F1A-B9C5-94840FADEF25");

struct IMenuItemList : IDispatch {
    // The item goes in by the address of its pointer, and its place as two LONGs by pointer.
    // command.cpp calls a data item list of the same shape with before 1 and after 0, which puts
    // an item in front of the first.
    virtual HRESULT STDMETHODCALLTYPE Add(IMenuItem** item, LONG* before, LONG* after) = 0;
};
ZEB_DECLARE_IID(IMenuItemList, "39B1614C-C2A1-44C0-983D-AC80F35A439F");

struct IEditDisplayItem : IDispatch {
    virtual HRESULT STDMETHODCALLTYPE putref_Reference(IItemRef* ref) = 0;
};
ZEB_DECLARE_IID(IEditDisplayItem, "1CFE675E-565D-450A-8AEE-B5634F99E0E1");

struct IEditDisplayItemList : IDispatch {
    virtual HRESULT STDMETHODCALLTYPE Add(IEditDisplayItem** item, LONG* before, LONG* after) = 0;
};
ZEB_DECLARE_IID(IEditDisplayItemList, "389DFDD1-971C-4708-9957-C28968DB472B");

struct IArrayElement : IDispatch {
    // The index is a 16-bit SHORT, the width of the VT_I2 constant that index_value builds.
    virtual HRESULT STDMETHODCALLTYPE get_Index(SHORT* index) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_Index(SHORT index) = 0;
    virtual HRESULT STDMETHODCALLTYPE putref_Reference(IItemRef* ref) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_Description(BSTR text) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_Help(BSTR text) = 0;
};
ZEB_DECLARE_IID(IArrayElement, "A424A6FE-1A8A-4FC0-B4F7-CFFC5F806249");

// Walked with the standard automation enumeration, in list order.
struct IArrayElementList : IDispatch {
    virtual HRESULT STDMETHODCALLTYPE Add(IArrayElement** item, LONG* before, LONG* after) = 0;
    // for_each_item queries the IUnknown it returns for IEnumVARIANT and takes each element as
    // IArrayElement.
    virtual HRESULT STDMETHODCALLTYPE get__NewEnum(IUnknown** result) = 0;
};
ZEB_DECLARE_IID(IArrayElementList, "F78CECCD-B492-47D0-A3EE-B9B3A1C4CC6E");

struct ICollectionMember : IDispatch {
    virtual HRESULT STDMETHODCALLTYPE put_Name(BSTR name) = 0;
    virtual HRESULT STDMETHODCALLTYPE putref_Reference(IItemRef* ref) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_Description(BSTR text) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_Help(BSTR text) = 0;
};
ZEB_DECLARE_IID(ICollectionMember, "DE9F05D9-A87F-47D9-A778-32140C990001");

struct ICollectionMemberList : IDispatch {
    // No position parameters, unlike the ordered lists here.
    virtual HRESULT STDMETHODCALLTYPE Add(ICollectionMember** item) = 0;
};
ZEB_DECLARE_IID(ICollectionMemberList, "BB9DCF7C-D9DF-4B9F-8461-AA679EB916C7");

struct IRelationRefList : IDispatch {
    // Takes the address of an IItemRef itself, with no item object around it.
    virtual HRESULT STDMETHODCALLTYPE Add(IItemRef** item) = 0;
};
ZEB_DECLARE_IID(IRelationRefList, "B48AA6E3-EBF7-41C6-89B2-A438AA4A8948");

struct IWriteAsOneItem : IDispatch {
    virtual HRESULT STDMETHODCALLTYPE putref_Reference(IItemRef* ref) = 0;
};
ZEB_DECLARE_IID(IWriteAsOneItem, "82E8651C-C9CA-4978-BE3E-58F01A2621FD");

struct IWriteAsOneItemList : IDispatch {
    virtual HRESULT STDMETHODCALLTYPE Add(IWriteAsOneItem** item, LONG* before, LONG* after) = 0;
};
ZEB_DECLARE_IID(IWriteAsOneItemList, "81C1557A-516A-406A-8D07-4AAECC28717C");
