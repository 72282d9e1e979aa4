/*
 * Renders call arguments as short texts for the host's call log. Texts are quoted with escapes,
 * Booleans show as True or False, and variants carry a type tag. Host objects appear through their
 * own `describe`, and interface ids through a name table. `variant_arg` also supplies the type
 * text that the JSON dump uses for variants it has no shape for.
 */
#include "standin/format.h"

#include <cstdio>

#include "host/host.h"
#include "host/keyed_collection.h"
#include "standin/host.h"

namespace zeb::standin {

// Only double quotes and backslashes are escaped, after conversion to UTF-8, e.g. a"b becomes
// "a\"b". Other characters pass through unchanged.
std::string quote_text(std::u16string_view text)
{
    std::string out = "\"";
    for (char c : to_utf8(text)) {
        if (c == '"' || c == '\\') {
            out += '\\';
        }
        out += c;
    }
    return out + "\"";
}

std::string number_arg(long long value) { return std::to_string(value); }

// A value that is neither of the two standard Booleans shows raw, e.g. 1 becomes Boolean(1), so a
// plug-in passing a nonstandard Boolean is visible in the log.
std::string bool_arg(VARIANT_BOOL value)
{
    if (value == VARIANT_TRUE) {
        return "True";
    }
    if (value == VARIANT_FALSE) {
        return "False";
    }
    return "Boolean(" + std::to_string(value) + ")";
}

namespace {

// `%.15g` gives at most 15 significant digits with no trailing zeros, e.g. 0.5 gives 0.5 and 1e20
// gives 1e+20. The 32-byte buffer fits any such result.
std::string real(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.15g", value);
    return text;
}

}  // namespace

std::string variant_arg(const VARIANT* value)
{
    if (value == nullptr) {
        return "null";
    }
    const VARTYPE vt = value->vt;
    // By-reference variants show only their type, never what they point to, e.g.
    // `VT_BYREF|VT_ARRAY|VT_I4` gives "BYREF|ARRAY|I4". An unlisted base type shows as its number.
    if ((vt & VT_BYREF) != 0) {
        std::string base;
        switch (vt & ~(VT_BYREF | VT_ARRAY)) {
            case VT_I2:
                base = "I2";
                break;
            case VT_I4:
                base = "I4";
                break;
            case VT_R4:
                base = "R4";
                break;
            case VT_R8:
                base = "R8";
                break;
            case VT_UI1:
                base = "UI1";
                break;
            case VT_BSTR:
                base = "BSTR";
                break;
            case VT_DISPATCH:
                base = "DISPATCH";
                break;
            default:
                base = std::to_string(vt & ~(VT_BYREF | VT_ARRAY));
                break;
        }
        return std::string("BYREF|") + ((vt & VT_ARRAY) != 0 ? "ARRAY|" : "") + base;
    }
    // Plain variants show as tag:value. `VT_ERROR` shows no code, dispatch and unknown pointers
    // both go through `object_arg`, and other types give VT(n).
    switch (vt) {
        case VT_EMPTY:
            return "EMPTY";
        case VT_I2:
            return "I2:" + std::to_string(value->iVal);
        case VT_I4:
            return "I4:" + std::to_string(value->lVal);
        case VT_UI1:
            return "UI1:" + std::to_string(value->bVal);
        case VT_R4:
            return "R4:" + real(value->fltVal);
        case VT_R8:
            return "R8:" + real(value->dblVal);
        case VT_BOOL:
            return "BOOL:" + bool_arg(value->boolVal);
        case VT_BSTR:
            return "BSTR:" + text_arg(value->bstrVal);
        case VT_ERROR:
            return "ERROR";
        case VT_DISPATCH:
        case VT_UNKNOWN:
            return object_arg(value->punkVal);
        default:
            return "VT(" + std::to_string(vt) + ")";
    }
}

// Null gives "nothing", host objects describe themselves, and any foreign object gives just
// "object".
std::string object_arg(IUnknown* object)
{
    if (object == nullptr) {
        return "nothing";
    }
    if (const HostObject* known = HostObject::of(object)) {
        return known->describe();
    }
    return "object";
}

namespace {

struct named_iid {
    GUID iid;
    const char* name;
};

#define ZEB_NAMED(I)  \
    {                 \
        iid_of<I>, #I \
    }
// Each entry pairs an interface id with its own name, made from the stringized macro argument.
const named_iid known_interfaces[] = {
    ZEB_NAMED(IUnknown),
    ZEB_NAMED(IDispatch),
    ZEB_NAMED(IEnumVARIANT),
    ZEB_NAMED(IClassFactory),
    ZEB_NAMED(IKernel),
    ZEB_NAMED(IComponentModel),
    ZEB_NAMED(IItemCollection),
    ZEB_NAMED(IModelItem),
    ZEB_NAMED(IDiagnostics),
    ZEB_NAMED(IItemRef),
    ZEB_NAMED(IReferenceList),
    ZEB_NAMED(IVarAttrs),
    ZEB_NAMED(ICmdAttrs),
    ZEB_NAMED(IMenuAttrs),
    ZEB_NAMED(IEditDisplayAttrs),
    ZEB_NAMED(IMethodAttrs),
    ZEB_NAMED(IRefreshSpecifier),
    ZEB_NAMED(IUnitSpecifier),
    ZEB_NAMED(IWriteAsOneSpecifier),
    ZEB_NAMED(IArrayAttrs),
    ZEB_NAMED(ICollectionAttrs),
    ZEB_NAMED(IClassFlags),
    ZEB_NAMED(IVarType),
    ZEB_NAMED(IEnumEntry),
    ZEB_NAMED(IBitEnumEntry),
    ZEB_NAMED(IStatusClasses),
    ZEB_NAMED(IOutputClassList),
    ZEB_NAMED(IOutputClass),
    ZEB_NAMED(IIndexValueList),
    ZEB_NAMED(ITransactionList),
    ZEB_NAMED(ITransaction),
    ZEB_NAMED(IDataItemList),
    ZEB_NAMED(IDataItem),
    ZEB_NAMED(IResponseCodeList),
    ZEB_NAMED(IResponseCode),
    ZEB_NAMED(IMenuItemList),
    ZEB_NAMED(IMenuItem),
    ZEB_NAMED(IEditDisplayItemList),
    ZEB_NAMED(IEditDisplayItem),
    ZEB_NAMED(IArrayElementList),
    ZEB_NAMED(IArrayElement),
    ZEB_NAMED(ICollectionMemberList),
    ZEB_NAMED(ICollectionMember),
    ZEB_NAMED(IRelationRefList),
    ZEB_NAMED(IWriteAsOneItemList),
    ZEB_NAMED(IWriteAsOneItem),
    ZEB_NAMED(IKeyedCollection),
    ZEB_NAMED(IMethodBuiltins),
    ZEB_NAMED(IMethodBuiltins2),
    ZEB_NAMED(ILocalString),
    ZEB_NAMED(IKernelInformation),
    ZEB_NAMED(IDDDataModel),
};
#undef ZEB_NAMED

}  // namespace

// This is a linear search of the table; an id not listed falls back to the id's own text form.
std::string interface_name(REFIID iid)
{
    for (const auto& known : known_interfaces) {
        if (known.iid == iid) {
            return known.name;
        }
    }
    return to_string(iid);
}

}  // namespace zeb::standin
