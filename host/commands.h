// Command descriptions: transactions, request and reply data items, response codes.
#pragma once

#include "host/model.h"

// DataItemKind in codes.h gives CONSTANT 0 and REFERENCE 1. Unlike the other setters, put_Kind
// takes that code by pointer.
struct IDataItem : IDispatch {
    virtual HRESULT STDMETHODCALLTYPE put_Kind(LONG* kind) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_Value(VARIANT value) = 0;
    virtual HRESULT STDMETHODCALLTYPE putref_Reference(IItemRef** ref) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_Mask(LONG mask) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_InfoQualifier(VARIANT_BOOL value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_IndexQualifier(VARIANT_BOOL value) = 0;
};
ZEB_DECLARE_IID(IDataItem, "DD5CB9B1-A8DD-40AB-9B5A-13276AF39AD7");

// Before 1, After 0 inserts the item at the front.
struct IDataItemList : IDispatch {
    // Every argument is passed by pointer, so the position codes also need variables. For example,
    // set LONG before = 1 and after = 0, then pass &before and &after.
    virtual HRESULT STDMETHODCALLTYPE Add(IDataItem** item, LONG* before, LONG* after) = 0;
};
ZEB_DECLARE_IID(IDataItemList, "1DC761BE-0F8F-4E9B-B382-BD04103EE901");

// Request and reply are two IDataItemList objects, each set with putref_ and readable back with
// get_ for further Adds.
struct ITransaction : IDispatch {
    virtual HRESULT STDMETHODCALLTYPE put_Number(LONG number) = 0;
    virtual HRESULT STDMETHODCALLTYPE putref_Request(IDataItemList* list) = 0;
    virtual HRESULT STDMETHODCALLTYPE putref_Reply(IDataItemList* list) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Request(IDataItemList** result) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Reply(IDataItemList** result) = 0;
};
ZEB_DECLARE_IID(ITransaction, "E9F8FF91-7CD8-4C13-B3B3-45581D531B06");

struct ITransactionList : IDispatch {
    // Unlike the data item and reference lists, this Add takes no position arguments.
    virtual HRESULT STDMETHODCALLTYPE Add(ITransaction** item) = 0;
};
ZEB_DECLARE_IID(ITransactionList, "5BD2588E-7C26-49BD-BD8D-362F0D2F6814");

// The kind is a ResponseCodeKind, from SUCCESS 0 up to MISC_ERROR 6.
struct IResponseCode : IDispatch {
    virtual HRESULT STDMETHODCALLTYPE put_Value(LONG value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_Kind(LONG kind) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_Description(BSTR text) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_Help(BSTR text) = 0;
};
ZEB_DECLARE_IID(IResponseCode, "E668B141-0B03-4BD3-8CA9-F647384D557A");

struct IResponseCodeList : IDispatch {
    virtual HRESULT STDMETHODCALLTYPE Add(IResponseCode** item) = 0;
};
ZEB_DECLARE_IID(IResponseCodeList, "C8179C22-17C2-4D5A-B3C8-C898A6161BC5");
