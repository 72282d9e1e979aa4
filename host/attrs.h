// The attribute objects of the ten item kinds. Registration creates one per item;
// the same object later comes back as Obj of the kind's Compute operation.
#pragma once

#include "host/commands.h"
#include "host/presentation.h"
#include "host/variables.h"

// Each attribute interface in this file ends with the same pair: putref_ItemRef, which takes a
// pointer to the IItemRef pointer rather than the pointer itself, and get_ModelItem. Registration
// creates this object from clsid::VarAttrs. ComputeVarAttrs, ComputeVarType and ComputeVarValidity
// all receive it back as Obj.
struct IVarAttrs : IDispatch {
    virtual HRESULT STDMETHODCALLTYPE get_ClassFlags(IClassFlags** result) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_ConstantUnit(BSTR unit) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_Help(BSTR text) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_Label(BSTR text) = 0;
    virtual HRESULT STDMETHODCALLTYPE putref_EditActions(IReferenceList* actions) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Type(IVarType** result) = 0;
    virtual HRESULT STDMETHODCALLTYPE putref_Type(IVarType* type) = 0;
    // Unlike the other setters, the index is passed by pointer. HandlingFlag in codes.h holds the
    // host's codes, WRITE 0 and READ 1.
    virtual HRESULT STDMETHODCALLTYPE put_Handling(LONG* index, VARIANT_BOOL value) = 0;
    virtual HRESULT STDMETHODCALLTYPE putref_ItemRef(IItemRef** ref) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ModelItem(IModelItem** result) = 0;
    // Following COM out-parameter rules, the caller owns the returned VARIANT and must clear it.
    virtual HRESULT STDMETHODCALLTYPE get_Value(VARIANT* result) = 0;
};
// The host reaches these methods by vtable slot, so the declaration order above must match the
// host's layout. Inserting or reordering a method shifts every later slot.
ZEB_DECLARE_IID(IVarAttrs, "53E47713-8A46-4618-8BA4-F6BF4F85791C");

// The operation code is a CommandOperation from codes.h: READ 0, WRITE 1 or COMMAND 2.
// Transactions can only be read back and then filled through ITransactionList::Add. Response codes
// have both a putref_ setter and a getter.
struct ICmdAttrs : IDispatch {
    virtual HRESULT STDMETHODCALLTYPE put_Number(LONG number) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_Operation(LONG operation) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Transactions(ITransactionList** result) = 0;
    virtual HRESULT STDMETHODCALLTYPE putref_ResponseCodes(IResponseCodeList* list) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ResponseCodes(IResponseCodeList** result) = 0;
    virtual HRESULT STDMETHODCALLTYPE putref_ItemRef(IItemRef** ref) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ModelItem(IModelItem** result) = 0;
};
ZEB_DECLARE_IID(ICmdAttrs, "29D1D983-F0C9-427E-9A68-DB10BEBA5591");

// The label is a plain string, while the entries arrive as one IMenuItemList set through
// putref_Items.
struct IMenuAttrs : IDispatch {
    virtual HRESULT STDMETHODCALLTYPE put_Label(BSTR text) = 0;
    virtual HRESULT STDMETHODCALLTYPE putref_Items(IMenuItemList* list) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Items(IMenuItemList** result) = 0;
    virtual HRESULT STDMETHODCALLTYPE putref_ItemRef(IItemRef** ref) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ModelItem(IModelItem** result) = 0;
};
ZEB_DECLARE_IID(IMenuAttrs, "71A9BCB3-6585-4712-9427-628AFB756EAE");

// Display and edit entries are two separate lists of the same IEditDisplayItemList type, so each
// must be set through its own putref_.
struct IEditDisplayAttrs : IDispatch {
    virtual HRESULT STDMETHODCALLTYPE put_Label(BSTR text) = 0;
    virtual HRESULT STDMETHODCALLTYPE putref_DisplayItems(IEditDisplayItemList* list) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_DisplayItems(IEditDisplayItemList** result) = 0;
    virtual HRESULT STDMETHODCALLTYPE putref_EditItems(IEditDisplayItemList* list) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_EditItems(IEditDisplayItemList** result) = 0;
    virtual HRESULT STDMETHODCALLTYPE putref_ItemRef(IItemRef** ref) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ModelItem(IModelItem** result) = 0;
};
ZEB_DECLARE_IID(IEditDisplayAttrs, "21A67C18-87D8-4B3A-845B-C9CF43A9370C");

// This is the only attribute object that ComputeMethodValidity receives back as Obj.
struct IMethodAttrs : IDispatch {
    virtual HRESULT STDMETHODCALLTYPE put_Label(BSTR text) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_Help(BSTR text) = 0;
    virtual HRESULT STDMETHODCALLTYPE putref_ItemRef(IItemRef** ref) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ModelItem(IModelItem** result) = 0;
};
ZEB_DECLARE_IID(IMethodAttrs, "1298B72F-778F-4C42-A474-5E869F3D1ACD");

// Dependents and Sources share the IRelationRefList type. ZEB_ITEM_KINDS lists refresh references
// on the host's RelationList.
struct IRefreshSpecifier : IDispatch {
    virtual HRESULT STDMETHODCALLTYPE putref_Dependents(IRelationRefList* list) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Dependents(IRelationRefList** result) = 0;
    virtual HRESULT STDMETHODCALLTYPE putref_Sources(IRelationRefList* list) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Sources(IRelationRefList** result) = 0;
    virtual HRESULT STDMETHODCALLTYPE putref_ItemRef(IItemRef** ref) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ModelItem(IModelItem** result) = 0;
};
ZEB_DECLARE_IID(IRefreshSpecifier, "27B73E28-B221-481B-8D13-99DA6223CFC3");

struct IUnitSpecifier : IDispatch {
    // The unit variable is named by reference, passed as IItemRef** just like putref_ItemRef. Unit
    // references also go on the RelationList.
    virtual HRESULT STDMETHODCALLTYPE putref_UnitVar(IItemRef** ref) = 0;
    virtual HRESULT STDMETHODCALLTYPE putref_Dependents(IRelationRefList* list) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Dependents(IRelationRefList** result) = 0;
    virtual HRESULT STDMETHODCALLTYPE putref_ItemRef(IItemRef** ref) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ModelItem(IModelItem** result) = 0;
};
ZEB_DECLARE_IID(IUnitSpecifier, "31036A71-7A8C-4461-8781-5820FEE01AC9");

// ZEB_ITEM_KINDS puts this kind's references on neither registration list.
struct IWriteAsOneSpecifier : IDispatch {
    virtual HRESULT STDMETHODCALLTYPE putref_Items(IWriteAsOneItemList* list) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Items(IWriteAsOneItemList** result) = 0;
    virtual HRESULT STDMETHODCALLTYPE putref_ItemRef(IItemRef** ref) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ModelItem(IModelItem** result) = 0;
};
ZEB_DECLARE_IID(IWriteAsOneSpecifier, "9C460D32-7875-4A39-8503-3463865B3090");

// Array and collection attributes are what IKernel's GetArrayAttrs and GetArrayElement or
// GetCollectionMember resolve when other items refer to them.
struct IArrayAttrs : IDispatch {
    virtual HRESULT STDMETHODCALLTYPE put_Help(BSTR text) = 0;
    virtual HRESULT STDMETHODCALLTYPE putref_Elements(IArrayElementList* list) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Elements(IArrayElementList** result) = 0;
    virtual HRESULT STDMETHODCALLTYPE putref_ItemRef(IItemRef** ref) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ModelItem(IModelItem** result) = 0;
};
ZEB_DECLARE_IID(IArrayAttrs, "2ED13D44-6B37-4FF8-B343-691472BFBD79");

struct ICollectionAttrs : IDispatch {
    virtual HRESULT STDMETHODCALLTYPE put_Label(BSTR text) = 0;
    virtual HRESULT STDMETHODCALLTYPE putref_Members(ICollectionMemberList* list) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Members(ICollectionMemberList** result) = 0;
    virtual HRESULT STDMETHODCALLTYPE putref_ItemRef(IItemRef** ref) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ModelItem(IModelItem** result) = 0;
};
ZEB_DECLARE_IID(ICollectionAttrs, "E149AA3C-CAC2-41F6-9422-A95A28C23D57");
