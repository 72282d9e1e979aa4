// The host's method builtins and its local-string class: what a method body calls to
// prompt, read and write variable values, send commands and manage its abort methods.
// The host library gives these interfaces no published ids; the ones below are ours,
// used by the plug-in and the stand-in host alike.
#pragma once

#include "host/keyed_collection.h"

// A character-array local of a method body.
struct ILocalString : IDispatch {
    virtual HRESULT STDMETHODCALLTYPE put_Size(LONG size) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Value(BSTR* result) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_Value(BSTR value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Char(LONG index, BYTE* result) = 0;
};
ZEB_DECLARE_IID(ILocalString, "EAB9153C-1DC1-4150-9EFC-574A028AE0F1");

// Ids (every prompt): a Variant by reference, VT_I2 0 for none, or VT_BYREF|VT_ARRAY|VT_I4
// referring to the body's id array. Results the bodies never use still come back.
struct IMethodBuiltins : IDispatch {
    virtual HRESULT STDMETHODCALLTYPE get_Aborted(VARIANT_BOOL* result) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_AbortMethods(IDispatch** result) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetDeviceStatusAction(BYTE mask, LONG action) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetResponseCodesAction(LONG action) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetXmtrDeviceStatusAction(BYTE mask, LONG action) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetXmtrResponseCodesAction(LONG action) = 0;
    virtual HRESULT STDMETHODCALLTYPE Acknowledge(BSTR prompt, VARIANT* ids, LONG* result) = 0;
    virtual HRESULT STDMETHODCALLTYPE AddAbortMethod(BSTR name, VARIANT_BOOL* result) = 0;
    virtual HRESULT STDMETHODCALLTYPE AssignFloat(BSTR name, FLOAT value, VARIANT_BOOL* result) = 0;
    virtual HRESULT STDMETHODCALLTYPE Delay(LONG seconds, BSTR prompt, VARIANT* ids) = 0;
    virtual HRESULT STDMETHODCALLTYPE DisplayResponseStatus(LONG command, SHORT code) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetFloatValue(BSTR name, DOUBLE* result) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetDevVarValue(BSTR prompt, VARIANT* ids, BSTR name, LONG* result) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetLocalVarValue(BSTR prompt, VARIANT* ids, VARIANT* local, LONG* result) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetMoreStatus(ILocalString** status, ILocalString** more_status,
                                                    LONG* result) = 0;
    virtual HRESULT STDMETHODCALLTYPE AssignInt(BSTR name, SHORT value, VARIANT_BOOL* result) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetIntValue(BSTR name, SHORT* result) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetIntVarValue(BSTR name, SHORT* result) = 0;
    virtual HRESULT STDMETHODCALLTYPE ProcessAbort() = 0;
    virtual HRESULT STDMETHODCALLTYPE PutMessage(BSTR prompt, VARIANT* ids) = 0;
    virtual HRESULT STDMETHODCALLTYPE RemoveAbortMethod(BSTR name, VARIANT_BOOL* result) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetLong(LONG* result) = 0;
    virtual HRESULT STDMETHODCALLTYPE SelectFromList(BSTR prompt, VARIANT* ids, BSTR options, LONG* result) = 0;
    virtual HRESULT STDMETHODCALLTYPE Send(LONG command, ILocalString** status, LONG* result) = 0;
    virtual HRESULT STDMETHODCALLTYPE SendCommand(LONG command, LONG* result) = 0;
    virtual HRESULT STDMETHODCALLTYPE SendCommandTrans(LONG command, LONG transaction, LONG* result) = 0;
    virtual HRESULT STDMETHODCALLTYPE VarId(BSTR name, SHORT* result) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetLocalizedText(BSTR text, BSTR* result) = 0;
    virtual HRESULT STDMETHODCALLTYPE putref_Locals(IKeyedCollection** locals) = 0;
};
ZEB_DECLARE_IID(IMethodBuiltins, "17480F2F-C2A0-4A45-9C34-8563279F9B49");

// The builtins object must answer it; no body calls any of its operations.
struct IMethodBuiltins2 : IDispatch {};
ZEB_DECLARE_IID(IMethodBuiltins2, "0C25F9CF-BFAF-4D5B-9BD0-015472D7AC6B");
