// Our own stand-in for the Windows COM and automation headers on platforms that lack
// them: the same names, numeric values and memory layouts as the Windows definitions,
// with fixed-width integers so that LONG stays 32-bit where C's long is 64-bit.
#pragma once

#include <cstddef>
#include <cstdint>

#define STDMETHODCALLTYPE
#define STDAPICALLTYPE
// Exports each runtime function under its unmangled C name with default visibility. The shared
// library then exposes it even when built with symbols hidden, and the host and its modules
// resolve one copy.
#define ZEB_RUNTIME_API extern "C" __attribute__((visibility("default")))

using HRESULT = std::int32_t;
using SCODE = std::int32_t;
using LONG = std::int32_t;
using ULONG = std::uint32_t;
using SHORT = std::int16_t;
using USHORT = std::uint16_t;
using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = std::uint32_t;
using INT = std::int32_t;
using BOOL = std::int32_t;
using LONGLONG = std::int64_t;
using ULONGLONG = std::uint64_t;
using FLOAT = float;
using DOUBLE = double;
using DATE = double;
using DISPID = std::int32_t;
using MEMBERID = DISPID;
using LCID = DWORD;
using VARTYPE = std::uint16_t;
using VARIANT_BOOL = std::int16_t;
using OLE_HANDLE = UINT;
using OLE_XSIZE_HIMETRIC = LONG;
using OLE_YSIZE_HIMETRIC = LONG;

// UTF-16 text, as on Windows; char16_t because wchar_t is 32-bit here.
using OLECHAR = char16_t;
using LPOLESTR = OLECHAR*;
using LPCOLESTR = const OLECHAR*;
using BSTR = OLECHAR*;

// An automation Boolean is true as -1, all bits set, while BOOL uses 1, so a true VARIANT_BOOL
// compared with TRUE never matches.
constexpr VARIANT_BOOL VARIANT_TRUE = -1;
constexpr VARIANT_BOOL VARIANT_FALSE = 0;
constexpr BOOL TRUE = 1;
constexpr BOOL FALSE = 0;

// Only the sign bit decides. S_FALSE is 1 and counts as success, while every code with the top bit
// set fails.
constexpr bool SUCCEEDED(HRESULT hr) { return hr >= 0; }
constexpr bool FAILED(HRESULT hr) { return hr < 0; }

constexpr HRESULT S_OK = 0;
constexpr HRESULT S_FALSE = 1;
// Codes are written in their usual unsigned hex and cast, so the top bit makes each one negative
// as a 32-bit HRESULT.
constexpr HRESULT E_NOTIMPL = static_cast<HRESULT>(0x80004001);
constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002);
constexpr HRESULT E_POINTER = static_cast<HRESULT>(0x80004003);
constexpr HRESULT E_ABORT = static_cast<HRESULT>(0x80004004);
constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005);
constexpr HRESULT E_UNEXPECTED = static_cast<HRESULT>(0x8000FFFF);
constexpr HRESULT E_ACCESSDENIED = static_cast<HRESULT>(0x80070005);
constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000E);
constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057);
constexpr HRESULT CLASS_E_NOAGGREGATION = static_cast<HRESULT>(0x80040110);
constexpr HRESULT CLASS_E_CLASSNOTAVAILABLE = static_cast<HRESULT>(0x80040111);
constexpr HRESULT REGDB_E_CLASSNOTREG = static_cast<HRESULT>(0x80040154);
constexpr HRESULT DISP_E_UNKNOWNINTERFACE = static_cast<HRESULT>(0x80020001);
constexpr HRESULT DISP_E_MEMBERNOTFOUND = static_cast<HRESULT>(0x80020003);
constexpr HRESULT DISP_E_PARAMNOTFOUND = static_cast<HRESULT>(0x80020004);
constexpr HRESULT DISP_E_TYPEMISMATCH = static_cast<HRESULT>(0x80020005);
constexpr HRESULT DISP_E_UNKNOWNNAME = static_cast<HRESULT>(0x80020006);
constexpr HRESULT DISP_E_BADVARTYPE = static_cast<HRESULT>(0x80020008);
constexpr HRESULT DISP_E_EXCEPTION = static_cast<HRESULT>(0x80020009);
constexpr HRESULT DISP_E_OVERFLOW = static_cast<HRESULT>(0x8002000A);
constexpr HRESULT DISP_E_BADINDEX = static_cast<HRESULT>(0x8002000B);
constexpr HRESULT DISP_E_ARRAYISLOCKED = static_cast<HRESULT>(0x8002000D);
constexpr HRESULT DISP_E_BADPARAMCOUNT = static_cast<HRESULT>(0x8002000E);
constexpr HRESULT DISP_E_DIVBYZERO = static_cast<HRESULT>(0x80020012);
constexpr HRESULT SELFREG_E_CLASS = static_cast<HRESULT>(0x80040201);

// Sixteen bytes: one 32-bit field, two 16-bit fields and eight single bytes, the layout that
// make_guid fills and to_string prints.
struct GUID {
    std::uint32_t Data1;
    std::uint16_t Data2;
    std::uint16_t Data3;
    std::uint8_t Data4[8];
};
using IID = GUID;
using CLSID = GUID;
using REFGUID = const GUID&;
using REFIID = const IID&;
using REFCLSID = const CLSID&;

// Compares field by field rather than by memory, and is constexpr so ids can be compared at
// compile time.
constexpr bool operator==(const GUID& a, const GUID& b)
{
    if (a.Data1 != b.Data1 || a.Data2 != b.Data2 || a.Data3 != b.Data3) {
        return false;
    }
    for (int i = 0; i < 8; ++i) {
        if (a.Data4[i] != b.Data4[i]) {
            return false;
        }
    }
    return true;
}
inline bool IsEqualGUID(REFGUID a, REFGUID b) { return a == b; }

// The numbers are the automation type tags. VT_ARRAY and VT_BYREF are flags added to a base tag,
// so VT_BYREF | VT_I4 is 0x4003.
enum VARENUM : VARTYPE {
    VT_EMPTY = 0,
    VT_NULL = 1,
    VT_I2 = 2,
    VT_I4 = 3,
    VT_R4 = 4,
    VT_R8 = 5,
    VT_CY = 6,
    VT_DATE = 7,
    VT_BSTR = 8,
    VT_DISPATCH = 9,
    VT_ERROR = 10,
    VT_BOOL = 11,
    VT_VARIANT = 12,
    VT_UNKNOWN = 13,
    VT_DECIMAL = 14,
    VT_I1 = 16,
    VT_UI1 = 17,
    VT_UI2 = 18,
    VT_UI4 = 19,
    VT_I8 = 20,
    VT_UI8 = 21,
    VT_INT = 22,
    VT_UINT = 23,
    VT_ARRAY = 0x2000,
    VT_BYREF = 0x4000,
};

struct IUnknown;
struct IDispatch;
struct ITypeInfo;
struct SAFEARRAYBOUND {
    ULONG cElements;
    LONG lLbound;
};

// Only one-dimensional arrays of fixed-size numbers are made here (the id arrays of
// method locals); the layout is the Windows one.
struct SAFEARRAY {
    USHORT cDims;
    USHORT fFeatures;
    ULONG cbElements;
    // cLocks must be 0 before SafeArrayDestroy will free the array.
    ULONG cLocks;
    void* pvData;
    // Room for one bound only, matching the single dimension SafeArrayCreateVector makes.
    SAFEARRAYBOUND rgsabound[1];
};

// Same layout as the Windows definition: 16 bytes on 32-bit targets, 24 on 64-bit.
struct VARIANT {
    // The vt tag tells which union member is live. It and the three reserved words fill the first
    // 8 bytes, so the union starts at offset 8.
    VARTYPE vt;
    WORD wReserved1;
    WORD wReserved2;
    WORD wReserved3;
    union {
        LONGLONG llVal;
        LONG lVal;
        BYTE bVal;
        SHORT iVal;
        FLOAT fltVal;
        DOUBLE dblVal;
        VARIANT_BOOL boolVal;
        SCODE scode;
        DATE date;
        BSTR bstrVal;
        IUnknown* punkVal;
        IDispatch* pdispVal;
        SAFEARRAY* parray;
        BYTE* pbVal;
        SHORT* piVal;
        LONG* plVal;
        FLOAT* pfltVal;
        DOUBLE* pdblVal;
        VARIANT_BOOL* pboolVal;
        BSTR* pbstrVal;
        IUnknown** ppunkVal;
        IDispatch** ppdispVal;
        SAFEARRAY** pparray;
        VARIANT* pvarVal;
        void* byref;
        // This pair of two pointers is the widest member on 64-bit targets and makes the union 16
        // bytes there.
        struct {
            void* pvRecord;
            void* pRecInfo;
        } brecVal;
    };
};
using VARIANTARG = VARIANT;

// Automation passes arguments in reverse order in rgvarg, and the first cNamedArgs of them are
// named by the ids in rgdispidNamedArgs.
struct DISPPARAMS {
    VARIANTARG* rgvarg;
    DISPID* rgdispidNamedArgs;
    UINT cArgs;
    UINT cNamedArgs;
};

// Invoke fills this when it returns DISP_E_EXCEPTION; its strings are BSTRs that the caller frees.
struct EXCEPINFO {
    WORD wCode;
    WORD wReserved;
    BSTR bstrSource;
    BSTR bstrDescription;
    BSTR bstrHelpFile;
    DWORD dwHelpContext;
    void* pvReserved;
    HRESULT(STDMETHODCALLTYPE* pfnDeferredFillIn)(EXCEPINFO*);
    SCODE scode;
};

// Invoke flags are bits and may be combined: one call can ask for method and property get
// together, 1 | 2 = 3.
constexpr WORD DISPATCH_METHOD = 1;
constexpr WORD DISPATCH_PROPERTYGET = 2;
constexpr WORD DISPATCH_PROPERTYPUT = 4;
constexpr WORD DISPATCH_PROPERTYPUTREF = 8;
// The member id an automation client asks for to get an enumerator over a collection.
constexpr DISPID DISPID_NEWENUM = -4;

enum CLSCTX : DWORD {
    CLSCTX_INPROC_SERVER = 0x1,
    CLSCTX_INPROC_HANDLER = 0x2,
    CLSCTX_LOCAL_SERVER = 0x4,
    // CLSCTX_ALL also sets bit 0x10, which has no name here.
    CLSCTX_ALL = 0x17,
};

enum REGCLS : DWORD {
    // Registration modes for class objects. CoRegisterClassObject here accepts the flags argument
    // but never reads it.
    REGCLS_SINGLEUSE = 0,
    REGCLS_MULTIPLEUSE = 1,
};

// Interfaces are plain vtables in the Windows slot order, so a method must never be moved or
// inserted. The protected destructor stops deletion through an interface pointer and leaves
// lifetime to Release.
struct IUnknown {
    virtual HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) = 0;
    virtual ULONG STDMETHODCALLTYPE AddRef() = 0;
    virtual ULONG STDMETHODCALLTYPE Release() = 0;

protected:
    ~IUnknown() = default;
};

// IDispatch appends its four slots after the three of IUnknown.
struct IDispatch : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* pctinfo) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT iTInfo, LCID lcid, ITypeInfo** ppTInfo) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID riid, LPOLESTR* rgszNames, UINT cNames, LCID lcid,
                                                    DISPID* rgDispId) = 0;
    virtual HRESULT STDMETHODCALLTYPE Invoke(DISPID dispIdMember, REFIID riid, LCID lcid, WORD wFlags,
                                             DISPPARAMS* pDispParams, VARIANT* pVarResult, EXCEPINFO* pExcepInfo,
                                             UINT* puArgErr) = 0;

protected:
    ~IDispatch() = default;
};

struct IClassFactory : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* pUnkOuter, REFIID riid, void** ppvObject) = 0;
    // LockServer keeps a server loaded between creations while fLock is TRUE.
    virtual HRESULT STDMETHODCALLTYPE LockServer(BOOL fLock) = 0;

protected:
    ~IClassFactory() = default;
};

struct IEnumVARIANT : IUnknown {
    // Next fills up to celt variants and returns S_FALSE when fewer remain.
    virtual HRESULT STDMETHODCALLTYPE Next(ULONG celt, VARIANT* rgVar, ULONG* pCeltFetched) = 0;
    virtual HRESULT STDMETHODCALLTYPE Skip(ULONG celt) = 0;
    virtual HRESULT STDMETHODCALLTYPE Reset() = 0;
    virtual HRESULT STDMETHODCALLTYPE Clone(IEnumVARIANT** ppEnum) = 0;

protected:
    ~IEnumVARIANT() = default;
};

// Picture objects: the module hands its icons out as automation pictures.
constexpr SHORT PICTYPE_ICON = 3;
// Member ids through which IDispatch::Invoke reaches a picture's properties.
constexpr DISPID DISPID_PICT_HANDLE = 0;
constexpr DISPID DISPID_PICT_HPAL = 2;
constexpr DISPID DISPID_PICT_TYPE = 3;
constexpr DISPID DISPID_PICT_WIDTH = 4;
constexpr DISPID DISPID_PICT_HEIGHT = 5;

struct IPicture : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE get_Handle(OLE_HANDLE* pHandle) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_hPal(OLE_HANDLE* phPal) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Type(SHORT* pType) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Width(OLE_XSIZE_HIMETRIC* pWidth) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Height(OLE_YSIZE_HIMETRIC* pHeight) = 0;

protected:
    ~IPicture() = default;
};

// IPictureDisp adds no slots of its own; a client reads the picture through Invoke with the ids
// above.
struct IPictureDisp : IDispatch {
protected:
    ~IPictureDisp() = default;
};

// Runtime services (class table, strings, variants, pictures) live in one shared
// library that the plug-in module and every host link, as ole32 and oleaut32 are
// shared on Windows, so that a module loaded at run time reaches the host's classes.
ZEB_RUNTIME_API BSTR SysAllocString(const OLECHAR* psz);
// Takes a length, so the text may hold NULs; a null pch gives a zero-filled string of that length.
ZEB_RUNTIME_API BSTR SysAllocStringLen(const OLECHAR* pch, UINT cch);
ZEB_RUNTIME_API void SysFreeString(BSTR bstr);
ZEB_RUNTIME_API UINT SysStringLen(BSTR bstr);

ZEB_RUNTIME_API void VariantInit(VARIANT* pvarg);
ZEB_RUNTIME_API HRESULT VariantClear(VARIANT* pvarg);
ZEB_RUNTIME_API HRESULT VariantCopy(VARIANT* pvargDest, const VARIANT* pvargSrc);

// Accepts only the element types that the runtime gives a size for; any other type gives null.
ZEB_RUNTIME_API SAFEARRAY* SafeArrayCreateVector(VARTYPE vt, LONG lLbound, ULONG cElements);
ZEB_RUNTIME_API HRESULT SafeArrayDestroy(SAFEARRAY* psa);

ZEB_RUNTIME_API HRESULT CoCreateInstance(REFCLSID rclsid, IUnknown* pUnkOuter, DWORD dwClsContext, REFIID riid,
                                         void** ppv);
// Returns a cookie for CoRevokeClassObject. A class registered twice is created from the later
// registration.
ZEB_RUNTIME_API HRESULT CoRegisterClassObject(REFCLSID rclsid, IUnknown* pUnk, DWORD dwClsContext, DWORD flags,
                                              DWORD* lpdwRegister);
// A cookie not in the table gives E_INVALIDARG.
ZEB_RUNTIME_API HRESULT CoRevokeClassObject(DWORD dwRegister);

// Makes a picture object of one image of an icon file held in memory (the layout of
// a .ico file). Stands in for loading an icon resource as a picture on Windows.
ZEB_RUNTIME_API HRESULT ZebCreateIconPicture(const BYTE* ico, UINT size, REFIID riid, void** ppv);
