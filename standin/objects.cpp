#include "standin/objects.h"

#include "host/kinds.h"

#include <algorithm>

#include "standin/builtins.h"

namespace zeb::standin {

namespace {

// Copies the BSTR into an owned string, so a stored field outlives the caller's BSTR.
std::u16string text_of(BSTR text) { return std::u16string(bstr_view(text)); }

template <class T>
json optional_json(const std::optional<T>& value)
{
    // An unset optional becomes JSON null, so the dump tells a value never put from a put zero or
    // false.
    return value ? json(*value) : json(nullptr);
}

// Text is stored as UTF-16 and converted to UTF-8 only for the dump; unset text becomes null.
json text_json(const std::optional<std::u16string>& text) { return text ? json(to_utf8(*text)) : json(nullptr); }

json variant_json(const VARIANT* v)
{
    // Renders the variant types the setters here expect as a type and a value, with Empty as null.
    // Any other type keeps only the text variant_arg formats for it, without its value.
    switch (v->vt) {
        case VT_EMPTY:
            return nullptr;
        case VT_I2:
            return {{"type", "I2"}, {"value", v->iVal}};
        case VT_I4:
            return {{"type", "I4"}, {"value", v->lVal}};
        case VT_UI1:
            return {{"type", "UI1"}, {"value", v->bVal}};
        case VT_R4:
            return {{"type", "R4"}, {"value", v->fltVal}};
        case VT_R8:
            return {{"type", "R8"}, {"value", v->dblVal}};
        case VT_BOOL:
            // Any VARIANT_BOOL other than VARIANT_FALSE counts as true, not only VARIANT_TRUE.
            return {{"type", "BOOL"}, {"value", v->boolVal != VARIANT_FALSE}};
        case VT_BSTR:
            return {{"type", "BSTR"}, {"value", to_utf8(bstr_view(v->bstrVal))}};
        default:
            return {{"type", variant_arg(v)}};
    }
}

// The overload for a stored optional variant: never put gives null, a put Empty also gives null.
json variant_json(const std::optional<variant>& v) { return v ? variant_json(v->get()) : json(nullptr); }

// A code by its name where it has one, else by its number.
template <std::size_t N>
json code_name(const std::optional<LONG>& code, const char* const (&names)[N])
{
    if (!code) {
        return nullptr;
    }
    // A code is named only when it is in range and its table slot is not null. With {"DV",
    // nullptr, "AO"}, code 2 gives "AO", while 1 and 3 dump as the numbers 1 and 3 and a negative
    // code as itself.
    const bool named = *code >= 0 && static_cast<std::size_t>(*code) < N && names[*code] != nullptr;
    return named ? json(names[*code]) : json(*code);
}

// A reference dumps as its name only; its kind is shown separately where a caller needs it.
json reference_json(const ItemRef* ref) { return ref != nullptr ? json(to_utf8(ref->name)) : json(nullptr); }

template <class T>
T* required(IUnknown* p)
{
    // Unlike entry_of this takes the interface pointer itself: null fails with E_POINTER, and a
    // pointer that is not one of the host's objects of class T fails with E_INVALIDARG.
    T* object = object_of<T>(p);
    if (object == nullptr) {
        throw_hresult(p == nullptr ? E_POINTER : E_INVALIDARG);
    }
    return object;
}

// A reference the host itself holds, made without a host operation.
ItemRef& named_ref(Host& host, std::u16string_view name, ItemKind kind)
{
    // Made with make rather than through Init, so no operation is logged or counted and the
    // failure plan cannot hit it.
    auto& ref = host.make<ItemRef>();
    ref.name = name;
    ref.kind = static_cast<LONG>(kind);
    return ref;
}

}  // namespace

std::string kind_name(LONG kind)
{
    static const char* const names[] = {"VARIABLE", "COMMAND", "MENU",         "EDIT_DISPLAY", "METHOD",
                                        "REFRESH",  "UNIT",    "WRITE_AS_ONE", "ARRAY",        "COLLECTION"};
    // Names come by position, so 4 gives "METHOD"; codes outside 0 to 9, such as -1 for an ItemRef
    // never initialised, print as their number.
    return kind >= 0 && kind < 10 ? names[kind] : std::to_string(kind);
}

json dump(const HostObject* object)
{
    // Objects that implement Dumpable render themselves in full; any other object shows only as
    // its class name, and null as JSON null.
    if (const auto* dumpable = dynamic_cast<const Dumpable*>(object)) {
        return dumpable->to_json();
    }
    return object != nullptr ? json(object->class_name()) : json(nullptr);
}

// --- ItemRef, ReferenceList, ModelItem ---

HRESULT STDMETHODCALLTYPE ItemRef::get_Name(BSTR* result) noexcept
{
    // Nulled first so a failed operation leaves the caller no string to free.
    if (result != nullptr) {
        *result = nullptr;
    }
    // check throws when the copy fails, and op catches the throw and returns an error, so the
    // caller sees the copy's failure.
    return op("IItemRef.get_Name", {}, [&] { check(copy_text_to(name, result)); });
}

HRESULT STDMETHODCALLTYPE ItemRef::get_Kind(LONG* result) noexcept
{
    return op("IItemRef.get_Kind", {}, [&] {
        if (result == nullptr) {
            throw_hresult(E_POINTER);
        }
        *result = kind;
    });
}

HRESULT STDMETHODCALLTYPE ItemRef::Init(BSTR* new_name, LONG* new_kind) noexcept
{
    // The arguments are formatted for the log before the body checks them, so a call with a null
    // pointer is still logged, then fails with E_POINTER and leaves name and kind unchanged.
    return op("IItemRef.Init", {text_arg(new_name), number_arg(new_kind)}, [&] {
        if (new_name == nullptr || new_kind == nullptr) {
            throw_hresult(E_POINTER);
        }
        name = text_of(*new_name);
        kind = *new_kind;
    });
}

std::string ItemRef::describe() const { return "ItemRef(" + quote_text(name) + ", " + std::to_string(kind) + ")"; }

json ReferenceList::to_json() const
{
    json out = json::array();
    for (const ItemRef* entry : entries) {
        // Entries keep the order insert_entry gave them, so the dump shows where Add's before and
        // after positions put each reference, with its kind by name.
        out.push_back({{"name", to_utf8(entry->name)}, {"kind", kind_name(entry->kind)}});
    }
    return out;
}

HRESULT STDMETHODCALLTYPE ModelItem::get_ItemRef(IDispatch** result) noexcept
{
    // Hands out a new reference to the attribute object's item reference. An attribute object with
    // none yields S_OK and a null result.
    return get("IModelItem.get_ItemRef", result,
               [&] { return attrs.item_ref != nullptr ? attrs.item_ref->ref<IDispatch>() : com_ptr<IDispatch>(); });
}

HRESULT ModelItem::attrs_of_kind(const char* name, ItemKind kind, IDispatch** result) noexcept
{
    // Only the matching kind hands out a reference; a mismatch still succeeds, with the result
    // left null.
    return get(name, result, [&] {
        return attrs.kind() == kind ? com_ptr<IDispatch>::copy_from(attrs.dispatch()) : com_ptr<IDispatch>();
    });
}

HRESULT STDMETHODCALLTYPE ModelItem::get_VarAttrs(IDispatch** result) noexcept
{
    return attrs_of_kind("IModelItem.get_VarAttrs", ItemKind::VARIABLE, result);
}
HRESULT STDMETHODCALLTYPE ModelItem::get_ArrayAttrs(IDispatch** result) noexcept
{
    return attrs_of_kind("IModelItem.get_ArrayAttrs", ItemKind::ARRAY, result);
}
HRESULT STDMETHODCALLTYPE ModelItem::get_CollectionAttrs(IDispatch** result) noexcept
{
    return attrs_of_kind("IModelItem.get_CollectionAttrs", ItemKind::COLLECTION, result);
}
HRESULT STDMETHODCALLTYPE ModelItem::get_MethodAttrs(IDispatch** result) noexcept
{
    return attrs_of_kind("IModelItem.get_MethodAttrs", ItemKind::METHOD, result);
}

std::string ModelItem::describe() const
{
    // The kind shows as its number here, unlike the dump, which names it through kind_name.
    return "ModelItem(" + quote_text(attrs.name()) + ", " + std::to_string(static_cast<LONG>(attrs.kind())) + ")";
}

// --- variables ---

HRESULT STDMETHODCALLTYPE ClassFlags::put_Flag(LONG* index, VARIANT_BOOL value) noexcept
{
    return op("IClassFlags.put_Flag", {number_arg(index), bool_arg(value)}, [&] {
        // The index must address an existing slot of flags. Null or out of range fails with
        // E_INVALIDARG, not E_POINTER, and changes nothing.
        if (index == nullptr || *index < 0 || *index >= static_cast<LONG>(flags.size())) {
            throw_hresult(E_INVALIDARG);
        }
        flags[static_cast<std::size_t>(*index)] = value != VARIANT_FALSE;
    });
}

json ClassFlags::to_json() const
{
    // Lists only the set flags, by index: flags of false, true, true dump as [1, 2].
    json set = json::array();
    for (std::size_t i = 0; i < flags.size(); ++i) {
        if (flags[i]) {
            set.push_back(i);
        }
    }
    return set;
}

HRESULT STDMETHODCALLTYPE EnumEntry::put_Value(LONG v) noexcept
{
    return op("IEnumEntry.put_Value", {number_arg(v)}, [&] { value = v; });
}
HRESULT STDMETHODCALLTYPE EnumEntry::get_Description(BSTR* result) noexcept
{
    if (result != nullptr) {
        *result = nullptr;
    }
    // An unset description reads back as an empty string rather than as null text.
    return op("IEnumEntry.get_Description", {},
              [&] { check(copy_text_to(description ? *description : std::u16string(), result)); });
}
HRESULT STDMETHODCALLTYPE EnumEntry::put_Description(BSTR text) noexcept
{
    return op("IEnumEntry.put_Description", {text_arg(text)}, [&] { description = text_of(text); });
}
HRESULT STDMETHODCALLTYPE EnumEntry::put_Help(BSTR text) noexcept
{
    return op("IEnumEntry.put_Help", {text_arg(text)}, [&] { help = text_of(text); });
}
json EnumEntry::to_json() const
{
    return {{"value", optional_json(value)}, {"description", text_json(description)}, {"help", text_json(help)}};
}

HRESULT STDMETHODCALLTYPE OutputClass::put_Flag(LONG* index, VARIANT_BOOL value) noexcept
{
    return op("IOutputClass.put_Flag", {number_arg(index), bool_arg(value)}, [&] {
        // Only slots 0 and 1 exist. Each stays unset until put, so the dump shows null for a flag
        // never written.
        if (index == nullptr || *index < 0 || *index > 1) {
            throw_hresult(E_INVALIDARG);
        }
        flags[static_cast<std::size_t>(*index)] = value != VARIANT_FALSE;
    });
}
HRESULT STDMETHODCALLTYPE OutputClass::put_Kind(LONG k) noexcept
{
    return op("IOutputClass.put_Kind", {number_arg(k)}, [&] { kind = k; });
}
json OutputClass::to_json() const
{
    // Code 1 has no name in this table, so it dumps as the number 1.
    static const char* const kinds[] = {"DV", nullptr, "AO"};
    return {{"kind", code_name(kind, kinds)}, {"flags", {optional_json(flags[0]), optional_json(flags[1])}}};
}

HRESULT STDMETHODCALLTYPE StatusClasses::get_OutputClasses(IOutputClassList** result) noexcept
{
    return get("IStatusClasses.get_OutputClasses", result, [&] {
        // An unset list gives S_OK with a null result rather than an error.
        return output_classes != nullptr ? output_classes->ref<IOutputClassList>() : com_ptr<IOutputClassList>();
    });
}
HRESULT STDMETHODCALLTYPE StatusClasses::putref_OutputClasses(IOutputClassList* list) noexcept
{
    // A pointer that is not one of the host's output class lists leaves the field null without
    // failing the call.
    return op("IStatusClasses.putref_OutputClasses", {object_arg(list)},
              [&] { output_classes = object_of<OutputClassList>(list); });
}
HRESULT STDMETHODCALLTYPE StatusClasses::put_Flag(LONG* index, VARIANT_BOOL value) noexcept
{
    return op("IStatusClasses.put_Flag", {number_arg(index), bool_arg(value)}, [&] {
        if (index == nullptr) {
            throw_hresult(E_POINTER);
        }
        // Unlike the other flag setters this keeps a list: each true put appends its index, so a
        // repeated index shows twice, and a false put records nothing and cannot undo an earlier
        // true.
        if (value != VARIANT_FALSE) {
            flags.push_back(*index);
        }
    });
}
json StatusClasses::to_json() const
{
    // Output classes are dumped in full from the list in place; an unset list shows null.
    return {{"flags", flags}, {"outputClasses", output_classes != nullptr ? output_classes->to_json() : json()}};
}

HRESULT STDMETHODCALLTYPE BitEnumEntry::put_Mask(LONG m) noexcept
{
    return op("IBitEnumEntry.put_Mask", {number_arg(m)}, [&] { mask = m; });
}
HRESULT STDMETHODCALLTYPE BitEnumEntry::put_Description(BSTR text) noexcept
{
    return op("IBitEnumEntry.put_Description", {text_arg(text)}, [&] { description = text_of(text); });
}
HRESULT STDMETHODCALLTYPE BitEnumEntry::put_Help(BSTR text) noexcept
{
    return op("IBitEnumEntry.put_Help", {text_arg(text)}, [&] { help = text_of(text); });
}
HRESULT STDMETHODCALLTYPE BitEnumEntry::putref_ClassFlags(IClassFlags* flags) noexcept
{
    // Keeps any host object, not only a ClassFlags, and the dump shows just its class name.
    return op("IBitEnumEntry.putref_ClassFlags", {object_arg(flags)}, [&] { class_flags = HostObject::of(flags); });
}
HRESULT STDMETHODCALLTYPE BitEnumEntry::get_StatusClasses(IStatusClasses** result) noexcept
{
    // Hands out the status classes last put, or a null result when none were.
    return get("IBitEnumEntry.get_StatusClasses", result, [&] {
        return status_classes != nullptr ? status_classes->ref<IStatusClasses>() : com_ptr<IStatusClasses>();
    });
}
HRESULT STDMETHODCALLTYPE BitEnumEntry::putref_StatusClasses(IStatusClasses* classes) noexcept
{
    // A pointer to another class or a foreign object stores null.
    return op("IBitEnumEntry.putref_StatusClasses", {object_arg(classes)},
              [&] { status_classes = object_of<StatusClasses>(classes); });
}
HRESULT STDMETHODCALLTYPE BitEnumEntry::putref_Action(IItemRef* ref) noexcept
{
    // The action reference is kept by pointer, so a later Init on it changes what the dump shows.
    return op("IBitEnumEntry.putref_Action", {object_arg(ref)}, [&] { action = object_of<ItemRef>(ref); });
}
json BitEnumEntry::to_json() const
{
    // Status classes are dumped in full, while the class flags show only as a class name.
    return {{"mask", optional_json(mask)},
            {"description", text_json(description)},
            {"help", text_json(help)},
            {"action", reference_json(action)},
            {"classFlags", class_flags != nullptr ? json(class_flags->class_name()) : json()},
            {"statusClasses", status_classes != nullptr ? status_classes->to_json() : json()}};
}

HRESULT STDMETHODCALLTYPE IndexValueList::Add(VARIANT* value) noexcept
{
    // Null fails with E_POINTER and appends nothing. VariantCopy gives the list its own copy, so
    // the caller may clear its variant after the call; a failed copy is thrown and nothing is
    // appended.
    return op("IIndexValueList.Add", {variant_arg(value)}, [&] {
        if (value == nullptr) {
            throw_hresult(E_POINTER);
        }
        variant copy;
        check(VariantCopy(copy.get(), value));
        values.push_back(std::move(copy));
    });
}
json IndexValueList::to_json() const
{
    // Values dump in the order added, each through variant_json.
    json out = json::array();
    for (const auto& v : values) {
        out.push_back(variant_json(v.get()));
    }
    return out;
}

namespace {

variant copy_of(const VARIANT* value)
{
    // Deep-copies a variant argument for storage and fails with E_POINTER on null; each setter
    // here that keeps a VARIANT goes through it.
    if (value == nullptr) {
        throw_hresult(E_POINTER);
    }
    variant copy;
    check(VariantCopy(copy.get(), value));
    return copy;
}

template <class T>
T value_of(const T* p)
{
    // Reads an argument passed by pointer and fails with E_POINTER on null, before the body
    // changes anything.
    if (p == nullptr) {
        throw_hresult(E_POINTER);
    }
    return *p;
}

void put_limit(std::vector<std::pair<LONG, variant>>& limits, LONG range, variant value)
{
    // Keeps one limit per range index: a second put for a range replaces its value in place, and a
    // new range is appended. Puts for ranges 0, 1 and 0 leave two entries in first-put order,
    // range 0 holding the last value.
    for (auto& limit : limits) {
        if (limit.first == range) {
            limit.second = std::move(value);
            return;
        }
    }
    limits.emplace_back(range, std::move(value));
}

}  // namespace

HRESULT STDMETHODCALLTYPE VarType::put_Kind(LONG* k) noexcept
{
    // A null pointer fails with E_POINTER and leaves the kind unset.
    return op("IVarType.put_Kind", {number_arg(k)}, [&] { kind = value_of(k); });
}
HRESULT STDMETHODCALLTYPE VarType::put_Size(SHORT* s) noexcept
{
    return op("IVarType.put_Size", {number_arg(s)}, [&] { size = value_of(s); });
}
HRESULT STDMETHODCALLTYPE VarType::put_HighestRangeIndex(SHORT* index) noexcept
{
    return op("IVarType.put_HighestRangeIndex", {number_arg(index)}, [&] { highest_range_index = value_of(index); });
}
HRESULT STDMETHODCALLTYPE VarType::put_MinValue(LONG* range, VARIANT* value) noexcept
{
    // Both the range and the value are required; either null fails before the limit list is
    // touched.
    return op("IVarType.put_MinValue", {number_arg(range), variant_arg(value)},
              [&] { put_limit(min_values, value_of(range), copy_of(value)); });
}
HRESULT STDMETHODCALLTYPE VarType::put_MaxValue(LONG* range, VARIANT* value) noexcept
{
    return op("IVarType.put_MaxValue", {number_arg(range), variant_arg(value)},
              [&] { put_limit(max_values, value_of(range), copy_of(value)); });
}
HRESULT STDMETHODCALLTYPE VarType::put_ScalingFactor(VARIANT* factor) noexcept
{
    return op("IVarType.put_ScalingFactor", {variant_arg(factor)}, [&] { scaling_factor = copy_of(factor); });
}
HRESULT STDMETHODCALLTYPE VarType::put_DisplayFormat(BSTR* format) noexcept
{
    // The format comes as a pointer to a BSTR, so the pointer is checked before the text is
    // copied.
    return op("IVarType.put_DisplayFormat", {text_arg(format)}, [&] { display_format = text_of(value_of(format)); });
}
HRESULT STDMETHODCALLTYPE VarType::put_EditFormat(BSTR* format) noexcept
{
    return op("IVarType.put_EditFormat", {text_arg(format)}, [&] { edit_format = text_of(value_of(format)); });
}
HRESULT STDMETHODCALLTYPE VarType::put_HighestEnumValue(LONG* value) noexcept
{
    return op("IVarType.put_HighestEnumValue", {number_arg(value)}, [&] { highest_enum_value = value_of(value); });
}
HRESULT STDMETHODCALLTYPE VarType::put_HighestBitMask(LONG* mask) noexcept
{
    return op("IVarType.put_HighestBitMask", {number_arg(mask)}, [&] { highest_bit_mask = value_of(mask); });
}
HRESULT STDMETHODCALLTYPE VarType::GetEnumEntry(LONG value, IDispatch** result) noexcept
{
    // Nulled first so that a miss or a failure leaves the caller nothing to release.
    if (result != nullptr) {
        *result = nullptr;
    }
    return op("IVarType.GetEnumEntry", {number_arg(value)}, [&] {
        if (result == nullptr) {
            throw_hresult(E_POINTER);
        }
        // Searches in the order added and hands out the first match, so of two entries added with
        // one value the earlier wins. No match still succeeds, with the result left null.
        for (const auto& [v, entry] : entries) {
            if (v == value) {
                *result = entry->ref<IDispatch>().detach();
                return;
            }
        }
    });
}
HRESULT STDMETHODCALLTYPE VarType::AddEnumEntry(LONG value, IEnumEntry** entry) noexcept
{
    // The value is stored beside the entry, apart from the entry's own put_Value; the dump shows
    // it as addedAs.
    return op("IVarType.AddEnumEntry", {number_arg(value), object_arg(entry)},
              [&] { entries.emplace_back(value, entry_of<EnumEntry>(entry)); });
}
HRESULT STDMETHODCALLTYPE VarType::AddBitEnumEntry(LONG mask, IBitEnumEntry** entry) noexcept
{
    // Bit entries are kept apart from enum entries, each with the mask passed here.
    return op("IVarType.AddBitEnumEntry", {number_arg(mask), object_arg(entry)},
              [&] { bits.emplace_back(mask, entry_of<BitEnumEntry>(entry)); });
}
HRESULT STDMETHODCALLTYPE VarType::get_IndexArray(IArrayAttrs** result) noexcept
{
    return get("IVarType.get_IndexArray", result,
               [&] { return index_array != nullptr ? index_array->ref<IArrayAttrs>() : com_ptr<IArrayAttrs>(); });
}
HRESULT STDMETHODCALLTYPE VarType::putref_IndexArray(IDispatch** array) noexcept
{
    // Takes a pointer to an IDispatch pointer; null fails with E_POINTER, and a dispatch that is
    // not one of the host's ArrayAttrs stores null.
    return op("IVarType.putref_IndexArray", {object_arg(array)},
              [&] { index_array = object_of<ArrayAttrs>(value_of(array)); });
}
HRESULT STDMETHODCALLTYPE VarType::get_IndexValues(IIndexValueList** result) noexcept
{
    return get("IVarType.get_IndexValues", result, [&] {
        return index_values != nullptr ? index_values->ref<IIndexValueList>() : com_ptr<IIndexValueList>();
    });
}
HRESULT STDMETHODCALLTYPE VarType::putref_IndexValues(IIndexValueList** list) noexcept
{
    return op("IVarType.putref_IndexValues", {object_arg(list)},
              [&] { index_values = object_of<IndexValueList>(value_of(list)); });
}
json VarType::to_json() const
{
    json out = json::object();
    // Codes whose slot is null, and codes past the table, dump as their numbers.
    static const char* const kinds[] = {"FLOAT",        nullptr,          nullptr, "UNSIGNED_INTEGER",
                                        "ENUMERATED",   "BIT_ENUMERATED", "INDEX", "ASCII",
                                        "PACKED_ASCII", nullptr,          nullptr, "DATE"};
    out["kind"] = code_name(kind, kinds);
    out["size"] = optional_json(size);
    out["scalingFactor"] = variant_json(scaling_factor);
    out["displayFormat"] = text_json(display_format);
    out["editFormat"] = text_json(edit_format);
    out["highestRangeIndex"] = optional_json(highest_range_index);
    // Each limit dumps with its range index, in the order put_limit keeps them.
    auto limits = [](const std::vector<std::pair<LONG, variant>>& values) {
        json list = json::array();
        for (const auto& [range, value] : values) {
            list.push_back({{"rangeIndex", range}, {"value", variant_json(value.get())}});
        }
        return list;
    };
    out["minValue"] = limits(min_values);
    out["maxValue"] = limits(max_values);
    out["highestEnumValue"] = optional_json(highest_enum_value);
    out["highestBitMask"] = optional_json(highest_bit_mask);
    json list = json::array();
    for (const auto& [value, entry] : entries) {
        json e = entry->to_json();
        // Each entry's own JSON gains addedAs, the value or mask given to Add, so a mismatch with
        // the value the entry was put shows side by side.
        e["addedAs"] = value;
        list.push_back(e);
    }
    out["entries"] = list;
    list = json::array();
    for (const auto& [mask, entry] : bits) {
        json e = entry->to_json();
        e["addedAs"] = mask;
        list.push_back(e);
    }
    out["bits"] = list;
    // The index array dumps by its item name only, which is empty text when it has no item
    // reference.
    out["indexArray"] = index_array != nullptr ? json(to_utf8(index_array->name())) : json(nullptr);
    out["indexValues"] = index_values != nullptr ? index_values->to_json() : json(nullptr);
    return out;
}

// Each VarAttrs is made with its own ClassFlags and VarType through make, unlogged, so
// get_ClassFlags and get_Type hand out objects before the plug-in puts any.
VarAttrs::VarAttrs(Host& host)
    : attrs_object(host, "VarAttrs", ItemKind::VARIABLE, "IVarAttrs"),
      class_flags(host.make<ClassFlags>()),
      type(&host.make<VarType>())
{
}
HRESULT STDMETHODCALLTYPE VarAttrs::get_ClassFlags(IClassFlags** result) noexcept
{
    // class_flags is a reference made with the object, so this getter always hands out a non-null
    // result when it succeeds.
    return get(name_of("get_ClassFlags"), result, [&] { return class_flags.ref<IClassFlags>(); });
}
HRESULT STDMETHODCALLTYPE VarAttrs::put_ConstantUnit(BSTR unit) noexcept
{
    return op(name_of("put_ConstantUnit"), {text_arg(unit)}, [&] { constant_unit = text_of(unit); });
}
HRESULT STDMETHODCALLTYPE VarAttrs::put_Help(BSTR text) noexcept
{
    return op(name_of("put_Help"), {text_arg(text)}, [&] { help = text_of(text); });
}
HRESULT STDMETHODCALLTYPE VarAttrs::put_Label(BSTR text) noexcept
{
    return op(name_of("put_Label"), {text_arg(text)}, [&] { label = text_of(text); });
}
HRESULT STDMETHODCALLTYPE VarAttrs::putref_EditActions(IReferenceList* actions) noexcept
{
    // Edit actions keep the list object itself, so entries the plug-in adds after this put still
    // show in the dump.
    return op(name_of("putref_EditActions"), {object_arg(actions)},
              [&] { edit_actions = object_of<ReferenceList>(actions); });
}
HRESULT STDMETHODCALLTYPE VarAttrs::get_Type(IVarType** result) noexcept
{
    return get(name_of("get_Type"), result,
               [&] { return type != nullptr ? type->ref<IVarType>() : com_ptr<IVarType>(); });
}
HRESULT STDMETHODCALLTYPE VarAttrs::putref_Type(IVarType* new_type) noexcept
{
    // A null or foreign type leaves type null; get_Type then succeeds with null and the dump shows
    // null.
    return op(name_of("putref_Type"), {object_arg(new_type)}, [&] { type = object_of<VarType>(new_type); });
}
HRESULT STDMETHODCALLTYPE VarAttrs::put_Handling(LONG* index, VARIANT_BOOL flag) noexcept
{
    return op(name_of("put_Handling"), {number_arg(index), bool_arg(flag)}, [&] {
        // Slot 0 is dumped as write and slot 1 as read; any other index, or null, fails with
        // E_INVALIDARG.
        if (index == nullptr || *index < 0 || *index > 1) {
            throw_hresult(E_INVALIDARG);
        }
        handling[static_cast<std::size_t>(*index)] = flag != VARIANT_FALSE;
    });
}
HRESULT STDMETHODCALLTYPE VarAttrs::get_Value(VARIANT* result) noexcept
{
    if (result != nullptr) {
        // VariantInit runs before op so the out variant is Empty even when the operation fails.
        VariantInit(result);
    }
    return op(name_of("get_Value"), {}, [&] {
        if (result == nullptr) {
            throw_hresult(E_POINTER);
        }
        check(VariantCopy(result, value.get()));
    });
}
json VarAttrs::to_json() const
{
    json out = json::object();
    out["label"] = text_json(label);
    out["help"] = text_json(help);
    out["classFlags"] = class_flags.to_json();
    out["handling"] = {{"write", optional_json(handling[0])}, {"read", optional_json(handling[1])}};
    out["type"] = type != nullptr ? type->to_json() : json(nullptr);
    out["constantUnit"] = text_json(constant_unit);
    out["editActions"] = edit_actions != nullptr ? edit_actions->to_json() : json(nullptr);
    return out;
}

// --- commands ---

HRESULT STDMETHODCALLTYPE DataItem::put_Kind(LONG* k) noexcept
{
    return op("IDataItem.put_Kind", {number_arg(k)}, [&] { kind = value_of(k); });
}
HRESULT STDMETHODCALLTYPE DataItem::put_Value(VARIANT v) noexcept
{
    // The VARIANT comes by value, so it lives only for the call; copy_of takes a deep copy before
    // the body returns.
    return op("IDataItem.put_Value", {variant_arg(&v)}, [&] { value = copy_of(&v); });
}
HRESULT STDMETHODCALLTYPE DataItem::putref_Reference(IItemRef** ref) noexcept
{
    return op("IDataItem.putref_Reference", {object_arg(ref)}, [&] {
        // reference_put records that a put happened, so the dump can tell a put null reference
        // from no put at all.
        reference_put = true;
        reference = object_of<ItemRef>(value_of(ref));
    });
}
HRESULT STDMETHODCALLTYPE DataItem::put_Mask(LONG m) noexcept
{
    return op("IDataItem.put_Mask", {number_arg(m)}, [&] { mask = m; });
}
HRESULT STDMETHODCALLTYPE DataItem::put_InfoQualifier(VARIANT_BOOL v) noexcept
{
    return op("IDataItem.put_InfoQualifier", {bool_arg(v)}, [&] { info = v != VARIANT_FALSE; });
}
HRESULT STDMETHODCALLTYPE DataItem::put_IndexQualifier(VARIANT_BOOL v) noexcept
{
    return op("IDataItem.put_IndexQualifier", {bool_arg(v)}, [&] { index = v != VARIANT_FALSE; });
}
json DataItem::to_json() const
{
    json out = json::object();
    static const char* const kinds[] = {"CONSTANT", "REFERENCE"};
    out["kind"] = code_name(kind, kinds);
    // value and reference show in the dump only once put; mask shows null, and the two qualifiers
    // false, until put.
    if (value) {
        out["value"] = variant_json(value);
    }
    if (reference_put) {
        out["reference"] = reference_json(reference);
    }
    out["mask"] = optional_json(mask);
    out["info"] = info.value_or(false);
    out["index"] = index.value_or(false);
    return out;
}

// Request and reply lists are made with the transaction, so their getters hand out lists before
// the plug-in puts any.
Transaction::Transaction(Host& host)
    : host_object(host, "Transaction"), request(&host.make<DataItemList>()), reply(&host.make<DataItemList>())
{
}
HRESULT STDMETHODCALLTYPE Transaction::put_Number(LONG n) noexcept
{
    return op("ITransaction.put_Number", {number_arg(n)}, [&] { number = n; });
}
HRESULT STDMETHODCALLTYPE Transaction::putref_Request(IDataItemList* list) noexcept
{
    // A list that is not one of the host's DataItemLists stores null, after which get_Request
    // hands out null.
    return op("ITransaction.putref_Request", {object_arg(list)}, [&] { request = object_of<DataItemList>(list); });
}
HRESULT STDMETHODCALLTYPE Transaction::putref_Reply(IDataItemList* list) noexcept
{
    return op("ITransaction.putref_Reply", {object_arg(list)}, [&] { reply = object_of<DataItemList>(list); });
}
HRESULT STDMETHODCALLTYPE Transaction::get_Request(IDataItemList** result) noexcept
{
    return get("ITransaction.get_Request", result,
               [&] { return request != nullptr ? request->ref<IDataItemList>() : com_ptr<IDataItemList>(); });
}
HRESULT STDMETHODCALLTYPE Transaction::get_Reply(IDataItemList** result) noexcept
{
    return get("ITransaction.get_Reply", result,
               [&] { return reply != nullptr ? reply->ref<IDataItemList>() : com_ptr<IDataItemList>(); });
}
json Transaction::to_json() const
{
    // Request and reply dump in full from the lists in place, null where a put cleared them.
    return {{"number", optional_json(number)},
            {"request", request != nullptr ? request->to_json() : json()},
            {"reply", reply != nullptr ? reply->to_json() : json()}};
}

HRESULT STDMETHODCALLTYPE ResponseCode::put_Value(LONG v) noexcept
{
    return op("IResponseCode.put_Value", {number_arg(v)}, [&] { value = v; });
}
HRESULT STDMETHODCALLTYPE ResponseCode::put_Kind(LONG k) noexcept
{
    return op("IResponseCode.put_Kind", {number_arg(k)}, [&] { kind = k; });
}
HRESULT STDMETHODCALLTYPE ResponseCode::put_Description(BSTR text) noexcept
{
    return op("IResponseCode.put_Description", {text_arg(text)}, [&] { description = text_of(text); });
}
HRESULT STDMETHODCALLTYPE ResponseCode::put_Help(BSTR text) noexcept
{
    return op("IResponseCode.put_Help", {text_arg(text)}, [&] { help = text_of(text); });
}
json ResponseCode::to_json() const
{
    // Named by position, so codes 0 to 6 dump as these names and any other code as its number.
    static const char* const kinds[] = {"SUCCESS",    "DATA_ENTRY_WARNING", "MISC_WARNING", "DATA_ENTRY_ERROR",
                                        "MODE_ERROR", "PROCESS_ERROR",      "MISC_ERROR"};
    return {{"value", optional_json(value)},
            {"kind", code_name(kind, kinds)},
            {"description", text_json(description)},
            {"help", text_json(help)}};
}

// transactions is a reference made with the object and cannot be replaced; response_codes is a
// pointer that putref_ResponseCodes can replace or clear.
CmdAttrs::CmdAttrs(Host& host)
    : attrs_object(host, "CmdAttrs", ItemKind::COMMAND, "ICmdAttrs"),
      transactions(host.make<TransactionList>()),
      response_codes(&host.make<ResponseCodeList>())
{
}
HRESULT STDMETHODCALLTYPE CmdAttrs::put_Number(LONG n) noexcept
{
    return op(name_of("put_Number"), {number_arg(n)}, [&] { number = n; });
}
HRESULT STDMETHODCALLTYPE CmdAttrs::put_Operation(LONG o) noexcept
{
    return op(name_of("put_Operation"), {number_arg(o)}, [&] { operation = o; });
}
HRESULT STDMETHODCALLTYPE CmdAttrs::get_Transactions(ITransactionList** result) noexcept
{
    return get(name_of("get_Transactions"), result, [&] { return transactions.ref<ITransactionList>(); });
}
HRESULT STDMETHODCALLTYPE CmdAttrs::putref_ResponseCodes(IResponseCodeList* list) noexcept
{
    return op(name_of("putref_ResponseCodes"), {object_arg(list)},
              [&] { response_codes = object_of<ResponseCodeList>(list); });
}
HRESULT STDMETHODCALLTYPE CmdAttrs::get_ResponseCodes(IResponseCodeList** result) noexcept
{
    return get(name_of("get_ResponseCodes"), result, [&] {
        return response_codes != nullptr ? response_codes->ref<IResponseCodeList>() : com_ptr<IResponseCodeList>();
    });
}
json CmdAttrs::to_json() const
{
    // Operations 0 to 2 dump by name; any other code dumps as its number.
    static const char* const operations[] = {"READ", "WRITE", "COMMAND"};
    return {{"number", optional_json(number)},
            {"operation", code_name(operation, operations)},
            {"transactions", transactions.to_json()},
            {"responseCodes", response_codes != nullptr ? response_codes->to_json() : json()}};
}

// --- menus and edit display ---

HRESULT STDMETHODCALLTYPE MenuItem::putref_Reference(IItemRef* ref) noexcept
{
    return op("IMenuItem.putref_Reference", {object_arg(ref)}, [&] {
        // Marked as put before the pointer is checked, so a put null reference shows as null in
        // the dump instead of being left out.
        reference_put = true;
        reference = object_of<ItemRef>(ref);
    });
}
HRESULT STDMETHODCALLTYPE MenuItem::put_Qualifier(LONG* index, VARIANT_BOOL value) noexcept
{
    return op("IMenuItem.put_Qualifier", {number_arg(index), bool_arg(value)}, [&] {
        // Like StatusClasses, only true puts are kept, in order, as indices. The index is read
        // only when value is true, so a null index with false succeeds.
        if (value != VARIANT_FALSE) {
            qualifiers.push_back(value_of(index));
        }
    });
}
json MenuItem::to_json() const
{
    // The kind shown is the reference's own kind by name, or null when no reference was put.
    return {{"reference", reference_json(reference)},
            {"kind", reference != nullptr ? json(kind_name(reference->kind)) : json(nullptr)},
            {"flags", qualifiers}};
}

// The item list is made with the menu, so get_Items hands out a list before any put.
MenuAttrs::MenuAttrs(Host& host)
    : attrs_object(host, "MenuAttrs", ItemKind::MENU, "IMenuAttrs"), items(&host.make<MenuItemList>())
{
}
HRESULT STDMETHODCALLTYPE MenuAttrs::put_Label(BSTR text) noexcept
{
    return op(name_of("put_Label"), {text_arg(text)}, [&] { label = text_of(text); });
}
HRESULT STDMETHODCALLTYPE MenuAttrs::putref_Items(IMenuItemList* list) noexcept
{
    // A foreign or null list clears items, and get_Items then hands out null.
    return op(name_of("putref_Items"), {object_arg(list)}, [&] { items = object_of<MenuItemList>(list); });
}
HRESULT STDMETHODCALLTYPE MenuAttrs::get_Items(IMenuItemList** result) noexcept
{
    return get(name_of("get_Items"), result,
               [&] { return items != nullptr ? items->ref<IMenuItemList>() : com_ptr<IMenuItemList>(); });
}
json MenuAttrs::to_json() const
{
    return {{"label", text_json(label)}, {"items", items != nullptr ? items->to_json() : json()}};
}

HRESULT STDMETHODCALLTYPE EditDisplayItem::putref_Reference(IItemRef* ref) noexcept
{
    // reference_put lets the dump tell a put null from no put, as for menu items.
    return op("IEditDisplayItem.putref_Reference", {object_arg(ref)}, [&] {
        reference_put = true;
        reference = object_of<ItemRef>(ref);
    });
}
json EditDisplayItem::to_json() const { return {{"reference", reference_json(reference)}}; }

// Display and edit items get two separate lists, so entries added to one never show in the other.
EditDisplayAttrs::EditDisplayAttrs(Host& host)
    : attrs_object(host, "EditDisplayAttrs", ItemKind::EDIT_DISPLAY, "IEditDisplayAttrs"),
      display_items(&host.make<EditDisplayItemList>()),
      edit_items(&host.make<EditDisplayItemList>())
{
}
HRESULT STDMETHODCALLTYPE EditDisplayAttrs::put_Label(BSTR text) noexcept
{
    return op(name_of("put_Label"), {text_arg(text)}, [&] { label = text_of(text); });
}
HRESULT STDMETHODCALLTYPE EditDisplayAttrs::putref_DisplayItems(IEditDisplayItemList* list) noexcept
{
    // Replaces only the display list; the edit list is unaffected.
    return op(name_of("putref_DisplayItems"), {object_arg(list)},
              [&] { display_items = object_of<EditDisplayItemList>(list); });
}
HRESULT STDMETHODCALLTYPE EditDisplayAttrs::get_DisplayItems(IEditDisplayItemList** result) noexcept
{
    return get(name_of("get_DisplayItems"), result, [&] {
        return display_items != nullptr ? display_items->ref<IEditDisplayItemList>() : com_ptr<IEditDisplayItemList>();
    });
}
HRESULT STDMETHODCALLTYPE EditDisplayAttrs::putref_EditItems(IEditDisplayItemList* list) noexcept
{
    return op(name_of("putref_EditItems"), {object_arg(list)},
              [&] { edit_items = object_of<EditDisplayItemList>(list); });
}
HRESULT STDMETHODCALLTYPE EditDisplayAttrs::get_EditItems(IEditDisplayItemList** result) noexcept
{
    return get(name_of("get_EditItems"), result, [&] {
        return edit_items != nullptr ? edit_items->ref<IEditDisplayItemList>() : com_ptr<IEditDisplayItemList>();
    });
}
json EditDisplayAttrs::to_json() const
{
    return {{"label", text_json(label)},
            {"displayItems", display_items != nullptr ? display_items->to_json() : json()},
            {"editItems", edit_items != nullptr ? edit_items->to_json() : json()}};
}

HRESULT STDMETHODCALLTYPE MethodAttrs::put_Label(BSTR text) noexcept
{
    return op(name_of("put_Label"), {text_arg(text)}, [&] { label = text_of(text); });
}
HRESULT STDMETHODCALLTYPE MethodAttrs::put_Help(BSTR text) noexcept
{
    return op(name_of("put_Help"), {text_arg(text)}, [&] { help = text_of(text); });
}
// Label and help dump as null until put.
json MethodAttrs::to_json() const { return {{"label", text_json(label)}, {"help", text_json(help)}}; }

// --- relations ---

RefreshSpecifier::RefreshSpecifier(Host& host)
    : attrs_object(host, "RefreshSpecifier", ItemKind::REFRESH, "IRefreshSpecifier"),
      dependents(&host.make<RelationRefList>()),
      sources(&host.make<RelationRefList>())
{
}
HRESULT STDMETHODCALLTYPE RefreshSpecifier::putref_Dependents(IRelationRefList* list) noexcept
{
    // A foreign or null list clears dependents, and the getter then hands out null.
    return op(name_of("putref_Dependents"), {object_arg(list)}, [&] { dependents = object_of<RelationRefList>(list); });
}
HRESULT STDMETHODCALLTYPE RefreshSpecifier::get_Dependents(IRelationRefList** result) noexcept
{
    return get(name_of("get_Dependents"), result, [&] {
        return dependents != nullptr ? dependents->ref<IRelationRefList>() : com_ptr<IRelationRefList>();
    });
}
HRESULT STDMETHODCALLTYPE RefreshSpecifier::putref_Sources(IRelationRefList* list) noexcept
{
    return op(name_of("putref_Sources"), {object_arg(list)}, [&] { sources = object_of<RelationRefList>(list); });
}
HRESULT STDMETHODCALLTYPE RefreshSpecifier::get_Sources(IRelationRefList** result) noexcept
{
    // Sources and dependents are separate lists made with the specifier.
    return get(name_of("get_Sources"), result,
               [&] { return sources != nullptr ? sources->ref<IRelationRefList>() : com_ptr<IRelationRefList>(); });
}
json RefreshSpecifier::to_json() const
{
    return {{"dependents", dependents != nullptr ? dependents->to_json() : json()},
            {"sources", sources != nullptr ? sources->to_json() : json()}};
}

// The unit specifier is made with its own dependents list.
UnitSpecifier::UnitSpecifier(Host& host)
    : attrs_object(host, "UnitSpecifier", ItemKind::UNIT, "IUnitSpecifier"), dependents(&host.make<RelationRefList>())
{
}
HRESULT STDMETHODCALLTYPE UnitSpecifier::putref_UnitVar(IItemRef** ref) noexcept
{
    return op(name_of("putref_UnitVar"), {object_arg(ref)}, [&] {
        // unit_var_put records a put; a null pointer argument fails in value_of before unit_var
        // changes.
        unit_var_put = true;
        unit_var = object_of<ItemRef>(value_of(ref));
    });
}
HRESULT STDMETHODCALLTYPE UnitSpecifier::putref_Dependents(IRelationRefList* list) noexcept
{
    return op(name_of("putref_Dependents"), {object_arg(list)}, [&] { dependents = object_of<RelationRefList>(list); });
}
HRESULT STDMETHODCALLTYPE UnitSpecifier::get_Dependents(IRelationRefList** result) noexcept
{
    return get(name_of("get_Dependents"), result, [&] {
        return dependents != nullptr ? dependents->ref<IRelationRefList>() : com_ptr<IRelationRefList>();
    });
}
json UnitSpecifier::to_json() const
{
    // The unit variable dumps by name, null when never put or put as a foreign object.
    return {{"unitVar", reference_json(unit_var)},
            {"dependents", dependents != nullptr ? dependents->to_json() : json()}};
}

HRESULT STDMETHODCALLTYPE WriteAsOneItem::putref_Reference(IItemRef* ref) noexcept
{
    // reference_put lets the dump tell a put null reference from no put.
    return op("IWriteAsOneItem.putref_Reference", {object_arg(ref)}, [&] {
        reference_put = true;
        reference = object_of<ItemRef>(ref);
    });
}
json WriteAsOneItem::to_json() const { return {{"reference", reference_json(reference)}}; }

// The item list is made with the specifier, so get_Items hands out a list before any put.
WriteAsOneSpecifier::WriteAsOneSpecifier(Host& host)
    : attrs_object(host, "WriteAsOneSpecifier", ItemKind::WRITE_AS_ONE, "IWriteAsOneSpecifier"),
      items(&host.make<WriteAsOneItemList>())
{
}
HRESULT STDMETHODCALLTYPE WriteAsOneSpecifier::putref_Items(IWriteAsOneItemList* list) noexcept
{
    return op(name_of("putref_Items"), {object_arg(list)}, [&] { items = object_of<WriteAsOneItemList>(list); });
}
HRESULT STDMETHODCALLTYPE WriteAsOneSpecifier::get_Items(IWriteAsOneItemList** result) noexcept
{
    return get(name_of("get_Items"), result,
               [&] { return items != nullptr ? items->ref<IWriteAsOneItemList>() : com_ptr<IWriteAsOneItemList>(); });
}
json WriteAsOneSpecifier::to_json() const { return {{"items", items != nullptr ? items->to_json() : json()}}; }

// --- arrays and collection ---

HRESULT STDMETHODCALLTYPE ArrayElement::get_Index(SHORT* result) noexcept
{
    // Null fails with E_POINTER; otherwise the index last put is returned.
    return op("IArrayElement.get_Index", {}, [&] {
        if (result == nullptr) {
            throw_hresult(E_POINTER);
        }
        *result = index;
    });
}
HRESULT STDMETHODCALLTYPE ArrayElement::put_Index(SHORT i) noexcept
{
    return op("IArrayElement.put_Index", {number_arg(i)}, [&] { index = i; });
}
HRESULT STDMETHODCALLTYPE ArrayElement::putref_Reference(IItemRef* ref) noexcept
{
    // The element's reference is what Kernel::GetArrayElement follows, by name and kind, to the
    // item it hands out.
    return op("IArrayElement.putref_Reference", {object_arg(ref)}, [&] { reference = object_of<ItemRef>(ref); });
}
HRESULT STDMETHODCALLTYPE ArrayElement::put_Description(BSTR text) noexcept
{
    return op("IArrayElement.put_Description", {text_arg(text)}, [&] { description = text_of(text); });
}
HRESULT STDMETHODCALLTYPE ArrayElement::put_Help(BSTR text) noexcept
{
    return op("IArrayElement.put_Help", {text_arg(text)}, [&] { help = text_of(text); });
}
json ArrayElement::to_json() const
{
    // The index always dumps, since it is not optional; reference, description and help dump as
    // null until put.
    return {{"index", index},
            {"reference", reference_json(reference)},
            {"description", text_json(description)},
            {"help", text_json(help)}};
}

HRESULT STDMETHODCALLTYPE ArrayElementList::get__NewEnum(IUnknown** result) noexcept
{
    // Takes a snapshot: each element is wrapped as an object variant holding a new IDispatch
    // reference, so elements added later do not show in an enumeration already begun.
    return get("IArrayElementList.get__NewEnum", result, [&] {
        std::vector<variant> items;
        for (ArrayElement* element : entries) {
            items.push_back(variant::object(element->ref<IDispatch>()));
        }
        // Each call makes a new Enumerator that stays in the host's object list for the host's
        // whole life.
        return host().make<Enumerator>(std::move(items)).ref<IUnknown>();
    });
}

// The element list is made with the array, so get_Elements hands out a list before any put.
ArrayAttrs::ArrayAttrs(Host& host)
    : attrs_object(host, "ArrayAttrs", ItemKind::ARRAY, "IArrayAttrs"), elements(&host.make<ArrayElementList>())
{
}
HRESULT STDMETHODCALLTYPE ArrayAttrs::put_Help(BSTR text) noexcept
{
    return op(name_of("put_Help"), {text_arg(text)}, [&] { help = text_of(text); });
}
HRESULT STDMETHODCALLTYPE ArrayAttrs::putref_Elements(IArrayElementList* list) noexcept
{
    return op(name_of("putref_Elements"), {object_arg(list)}, [&] { elements = object_of<ArrayElementList>(list); });
}
HRESULT STDMETHODCALLTYPE ArrayAttrs::get_Elements(IArrayElementList** result) noexcept
{
    return get(name_of("get_Elements"), result,
               [&] { return elements != nullptr ? elements->ref<IArrayElementList>() : com_ptr<IArrayElementList>(); });
}
ArrayAttrs& ArrayAttrs::hold_empty()
{
    // Host-side setup: marks the array built, so Kernel will not ask the plug-in to build it, and
    // gives it a fresh empty element list, without any logged operation.
    built = true;
    elements = &host().make<ArrayElementList>();
    return *this;
}
ArrayAttrs& ArrayAttrs::hold_element(SHORT index, std::u16string_view item, ItemKind kind)
{
    // Marks the array built and appends an element straight to the current element list, with a
    // host-held reference naming the item; it writes through elements, so that list must exist.
    // Returns the array so calls can chain.
    built = true;
    auto& element = host().make<ArrayElement>();
    element.index = index;
    element.reference = &named_ref(host(), item, kind);
    elements->entries.push_back(&element);
    return *this;
}
json ArrayAttrs::to_json() const
{
    // Elements dump in list order, null where the list was cleared.
    return {{"help", text_json(help)}, {"elements", elements != nullptr ? elements->to_json() : json()}};
}

HRESULT STDMETHODCALLTYPE CollectionMember::put_Name(BSTR text) noexcept
{
    return op("ICollectionMember.put_Name", {text_arg(text)}, [&] { name = text_of(text); });
}
HRESULT STDMETHODCALLTYPE CollectionMember::putref_Reference(IItemRef* ref) noexcept
{
    return op("ICollectionMember.putref_Reference", {object_arg(ref)}, [&] { reference = object_of<ItemRef>(ref); });
}
HRESULT STDMETHODCALLTYPE CollectionMember::put_Description(BSTR text) noexcept
{
    return op("ICollectionMember.put_Description", {text_arg(text)}, [&] { description = text_of(text); });
}
HRESULT STDMETHODCALLTYPE CollectionMember::put_Help(BSTR text) noexcept
{
    return op("ICollectionMember.put_Help", {text_arg(text)}, [&] { help = text_of(text); });
}
json CollectionMember::to_json() const
{
    // The name always dumps as text, empty when never put; the other fields dump as null until
    // put.
    return {{"name", to_utf8(name)},
            {"reference", reference_json(reference)},
            {"description", text_json(description)},
            {"help", text_json(help)}};
}

CollectionAttrs::CollectionAttrs(Host& host)
    : attrs_object(host, "CollectionAttrs", ItemKind::COLLECTION, "ICollectionAttrs"),
      members(&host.make<CollectionMemberList>())
{
}
// The label replaces any earlier one.
HRESULT STDMETHODCALLTYPE CollectionAttrs::put_Label(BSTR text) noexcept
{
    return op(name_of("put_Label"), {text_arg(text)}, [&] { label = text_of(text); });
}
HRESULT STDMETHODCALLTYPE CollectionAttrs::putref_Members(ICollectionMemberList* list) noexcept
{
    // A foreign or null list clears members, after which GetCollectionMember finds none.
    return op(name_of("putref_Members"), {object_arg(list)}, [&] { members = object_of<CollectionMemberList>(list); });
}
HRESULT STDMETHODCALLTYPE CollectionAttrs::get_Members(ICollectionMemberList** result) noexcept
{
    return get(name_of("get_Members"), result, [&] {
        return members != nullptr ? members->ref<ICollectionMemberList>() : com_ptr<ICollectionMemberList>();
    });
}
CollectionAttrs& CollectionAttrs::hold_empty()
{
    built = true;
    // Like ArrayAttrs::hold_empty: marks the collection built so the plug-in is not asked to build
    // it, with a fresh empty member list.
    members = &host().make<CollectionMemberList>();
    return *this;
}
CollectionAttrs& CollectionAttrs::hold_member(std::u16string_view member, std::u16string_view item, ItemKind kind)
{
    // Appends a member named member that refers to item of the given kind; the member list must
    // exist. Returns the collection for chaining.
    built = true;
    auto& entry = host().make<CollectionMember>();
    entry.name = member;
    entry.reference = &named_ref(host(), item, kind);
    members->entries.push_back(&entry);
    return *this;
}
json CollectionAttrs::to_json() const
{
    return {{"label", text_json(label)}, {"members", members != nullptr ? members->to_json() : json()}};
}

// --- the host's own objects ---

AttrsObject* ItemCollection::find(std::u16string_view name, LONG kind) const
{
    // Linear search in insertion order: the first entry with both the kind and the name wins, so a
    // name registered twice under one kind resolves to the earlier entry.
    for (ModelItem* item : entries) {
        if (static_cast<LONG>(item->attrs.kind()) == kind && item->attrs.name() == name) {
            return &item->attrs;
        }
    }
    return nullptr;
}

HRESULT STDMETHODCALLTYPE ItemCollection::Lookup(IItemRef** ref, IDispatch** result) noexcept
{
    return get("IItemCollection.Lookup", result, [&] {
        // The wanted reference must be one of the host's ItemRefs, and only its name and kind are
        // compared, not its identity.
        const ItemRef* wanted = required<ItemRef>(value_of(ref));
        AttrsObject* attrs = find(wanted->name, wanted->kind);
        // Not found gives S_OK with a null result. Unlike Kernel, Lookup hands out the item's
        // record without having the plug-in build it.
        return attrs != nullptr ? attrs->model_item->ref<IDispatch>() : com_ptr<IDispatch>();
    });
}

HRESULT STDMETHODCALLTYPE ItemCollection::Add(IModelItem** item) noexcept
{
    // The entry must be one of the host's ModelItems; any other pointer fails with E_INVALIDARG
    // and nothing is added.
    return op("IItemCollection.Add", {object_arg(item)}, [&] { entries.push_back(entry_of<ModelItem>(item)); });
}

HRESULT STDMETHODCALLTYPE Diagnostics::Report(BSTR* text) noexcept
{
    // Each report is kept as a host diagnostic in arrival order; a null pointer fails with
    // E_POINTER and posts nothing.
    return op("IDiagnostics.Report", {text_arg(text)}, [&] { host().post_diagnostic(text_of(value_of(text))); });
}

namespace {

// Has the plug-in build a registered item, as the host does before others read it.
HRESULT build_through_plugin(Host& host, AttrsObject& attrs)
{
    IDDDataModel* plugin = host.plugin();
    // Without an attached plug-in nothing is built; S_OK is returned and the item stays as
    // registered.
    if (plugin == nullptr) {
        return S_OK;
    }
    // New outside references for the duration of the call, handed to the plug-in as its kernel and
    // model.
    auto kernel = host.kernel().ref<IKernel>();
    auto model = host.model().ref<IComponentModel>();
    bstr name(attrs.name());
    // Selects, by the item's kind, its interface type and the plug-in's compute method for it; a
    // kind without one yields E_INVALIDARG.
    return visit_kind(
        attrs.kind(),
        [&](auto kind) {
            using I = typename decltype(kind)::Interface;
            auto obj = com_ptr<I>::copy_from(static_cast<I*>(attrs.dispatch()));
            com_ptr<I> result;
            // The plug-in fills the attribute object passed in; the result it hands back is not
            // kept.
            return (plugin->*decltype(kind)::compute)(kernel.get(), model.get(), name.address(), obj.address(),
                                                      result.put());
        },
        [] { return E_INVALIDARG; });
}

LONG index_of(const VARIANT* index)
{
    // Accepts only the three integer variant types; anything else, Empty included, fails with
    // DISP_E_TYPEMISMATCH.
    switch (index->vt) {
        case VT_I2:
            return index->iVal;
        case VT_I4:
            return index->lVal;
        case VT_UI1:
            return index->bVal;
        default:
            throw_hresult(DISP_E_TYPEMISMATCH);
    }
}

}  // namespace

AttrsObject* Kernel::resolve(IItemRef* ref, ItemKind kind)
{
    // Fails with E_POINTER or E_INVALIDARG unless the reference is one of the host's ItemRefs; an
    // unregistered name gives null.
    const ItemRef* wanted = required<ItemRef>(ref);
    return built(host().items().find(wanted->name, static_cast<LONG>(kind)));
}

AttrsObject* Kernel::built(AttrsObject* attrs)
{
    // Sets built before calling the plug-in, so an item reached again during its own build is not
    // built a second time, and a failed build is never retried.
    if (attrs != nullptr && !attrs->built) {
        attrs->built = true;
        HRESULT built = S_OK;
        // Runs quietly, so the plug-in's host operations during the build are neither logged,
        // counted nor failed.
        host().quietly([&] { built = build_through_plugin(host(), *attrs); });
        if (FAILED(built)) {
            // A failed build is recorded with the item's name, kind and code; the attribute object
            // is still returned.
            failed_builds.push_back({attrs->name(), attrs->kind(), built});
        }
    }
    return attrs;
}

HRESULT Kernel::get_attrs(const char* name, IItemRef** ref, ItemKind kind, IDispatch** result) noexcept
{
    // Nulled first so a failure or an unknown item leaves the caller nothing to release.
    if (result != nullptr) {
        *result = nullptr;
    }
    return op(name, {object_arg(ref)}, [&] {
        if (result == nullptr) {
            throw_hresult(E_POINTER);
        }
        // An unknown item gives S_OK with null; a known one is built on first use before its
        // attribute object is handed out.
        if (AttrsObject* attrs = resolve(value_of(ref), kind)) {
            *result = com_ptr<IDispatch>::copy_from(attrs->dispatch()).detach();
        }
    });
}

HRESULT STDMETHODCALLTYPE Kernel::GetVarAttrs(IItemRef** ref, IDispatch** result) noexcept
{
    return get_attrs("IKernel.GetVarAttrs", ref, ItemKind::VARIABLE, result);
}
HRESULT STDMETHODCALLTYPE Kernel::GetArrayAttrs(IItemRef** ref, IDispatch** result) noexcept
{
    return get_attrs("IKernel.GetArrayAttrs", ref, ItemKind::ARRAY, result);
}
HRESULT STDMETHODCALLTYPE Kernel::GetMethodAttrs(IItemRef** ref, IDispatch** result) noexcept
{
    return get_attrs("IKernel.GetMethodAttrs", ref, ItemKind::METHOD, result);
}

HRESULT STDMETHODCALLTYPE Kernel::GetArrayElement(IDispatch** array, VARIANT* index, IDispatch** result) noexcept
{
    if (result != nullptr) {
        *result = nullptr;
    }
    return op("IKernel.GetArrayElement", {object_arg(array), variant_arg(index)}, [&] {
        if (result == nullptr || index == nullptr) {
            throw_hresult(E_POINTER);
        }
        // The array must be one of the host's ArrayAttrs; the index is read once it is known to be
        // non-null.
        const ArrayAttrs* attrs = required<ArrayAttrs>(value_of(array));
        // A variable not read from the device yet holds Empty, which automation turns into 0.
        const LONG wanted = index->vt == VT_EMPTY ? 0 : index_of(index);
        // A cleared element list yields S_OK with a null result.
        if (attrs->elements == nullptr) {
            return;  // an array without an element list has no element
        }
        // The first element with the wanted index and a reference wins; an element with a matching
        // index but no reference is skipped.
        for (const ArrayElement* element : attrs->elements->entries) {
            if (element->index == wanted && element->reference != nullptr) {
                // The element's collection has its members once the host hands it out.
                if (AttrsObject* item =
                        built(host().items().find(element->reference->name, element->reference->kind))) {
                    *result = item->model_item->ref<IDispatch>().detach();
                }
                // Stops at the first match even when its item is not registered, leaving the
                // result null.
                return;
            }
        }
    });
}

HRESULT STDMETHODCALLTYPE Kernel::GetCollectionMember(IDispatch** collection, VARIANT* member,
                                                      IDispatch** result) noexcept
{
    if (result != nullptr) {
        *result = nullptr;
    }
    return op("IKernel.GetCollectionMember", {object_arg(collection), variant_arg(member)}, [&] {
        if (result == nullptr || member == nullptr) {
            throw_hresult(E_POINTER);
        }
        // Members are looked up by name only; an integer position fails with DISP_E_TYPEMISMATCH.
        if (member->vt != VT_BSTR) {
            throw_hresult(DISP_E_TYPEMISMATCH);
        }
        const CollectionAttrs* attrs = required<CollectionAttrs>(value_of(collection));
        if (attrs->members == nullptr) {
            return;  // a collection without a member list has no member
        }
        for (const CollectionMember* entry : attrs->members->entries) {
            // Names compare exactly, case included, and the first matching member with a reference
            // is used.
            if (entry->name == bstr_view(member->bstrVal) && entry->reference != nullptr) {
                // Unlike GetArrayElement, the member's item is handed out without being built
                // first.
                if (AttrsObject* item = host().items().find(entry->reference->name, entry->reference->kind)) {
                    *result = item->model_item->ref<IDispatch>().detach();
                }
                return;
            }
        }
    });
}

HRESULT STDMETHODCALLTYPE ComponentModel::get_Items(IItemCollection** result) noexcept
{
    // m_items is a reference, so each call hands out a new reference to the same collection.
    return get("IComponentModel.get_Items", result, [&] { return m_items.ref<IItemCollection>(); });
}
HRESULT STDMETHODCALLTYPE ComponentModel::get_Diagnostics(IDiagnostics** result) noexcept
{
    return get("IComponentModel.get_Diagnostics", result, [&] { return m_diagnostics.ref<IDiagnostics>(); });
}
HRESULT STDMETHODCALLTYPE ComponentModel::GetBuiltins(IModelItem** method, BSTR* name, IDispatch** result) noexcept
{
    if (result != nullptr) {
        *result = nullptr;
    }
    // The method and name arguments are only logged; each call hands out a new reference to the
    // host's builtins object.
    return op("IComponentModel.GetBuiltins", {object_arg(method), text_arg(name)}, [&] {
        if (result == nullptr) {
            throw_hresult(E_POINTER);
        }
        *result = static_cast<IDispatch*>(host().builtins().ref<IMethodBuiltins>().detach());
    });
}

// --- keyed collection and enumerator ---

std::optional<std::size_t> KeyedCollection::position(const VARIANT* index) const
{
    if (index == nullptr) {
        return std::nullopt;
    }
    // A BSTR index is a key, matched exactly; any other index is a 1-based position, so 1 is the
    // first entry, and 0 or a position past the end gives no position.
    if (index->vt == VT_BSTR) {
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].key == bstr_view(index->bstrVal)) {
                return i;
            }
        }
        return std::nullopt;
    }
    // index_of throws DISP_E_TYPEMISMATCH for a non-integer index; Item and Remove return that
    // failure rather than DISP_E_BADINDEX.
    const LONG n = index_of(index);
    if (n < 1 || static_cast<std::size_t>(n) > entries.size()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(n - 1);
}

HRESULT STDMETHODCALLTYPE KeyedCollection::Item(VARIANT* index, VARIANT* result) noexcept
{
    if (result != nullptr) {
        // VariantInit first so the out variant is Empty when the lookup fails.
        VariantInit(result);
    }
    return op("IKeyedCollection.Item", {variant_arg(index)}, [&] {
        const auto at = position(index);
        // An absent position and a null result both fail with DISP_E_BADINDEX.
        if (!at || result == nullptr) {
            throw_hresult(DISP_E_BADINDEX);
        }
        check(VariantCopy(result, entries[*at].item.get()));
    });
}

HRESULT STDMETHODCALLTYPE KeyedCollection::Add(VARIANT* item, VARIANT* key, VARIANT* before, VARIANT* after) noexcept
{
    return op("IKeyedCollection.Add", {variant_arg(item), variant_arg(key), variant_arg(before), variant_arg(after)},
              [&] {
                  // The item is copied before the key is checked. A BSTR key already held fails
                  // with E_INVALIDARG and adds nothing; a non-BSTR key, or none, adds the entry
                  // without a key, reachable only by position. Before and after are only logged:
                  // entries always go at the end.
                  Entry entry{{}, copy_of(item)};
                  if (key != nullptr && key->vt == VT_BSTR) {
                      entry.key = bstr_view(key->bstrVal);
                      if (position(key)) {
                          throw_hresult(E_INVALIDARG);  // a key is held once
                      }
                  }
                  entries.push_back(std::move(entry));
              });
}

HRESULT STDMETHODCALLTYPE KeyedCollection::Count(LONG* result) noexcept
{
    // The count taken at the time of the call.
    return op("IKeyedCollection.Count", {}, [&] { *result = static_cast<LONG>(entries.size()); });
}

HRESULT STDMETHODCALLTYPE KeyedCollection::Remove(VARIANT* index) noexcept
{
    return op("IKeyedCollection.Remove", {variant_arg(index)}, [&] {
        const auto at = position(index);
        if (!at) {
            throw_hresult(DISP_E_BADINDEX);
        }
        // Later entries shift down by one, so a position taken before a Remove may afterwards name
        // a different entry.
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(*at));
    });
}

HRESULT STDMETHODCALLTYPE KeyedCollection::_NewEnum(IUnknown** result) noexcept
{
    // Copies each entry's item into a new Enumerator, so later Adds and Removes do not show in an
    // enumeration already begun.
    return get("IKeyedCollection._NewEnum", result, [&] {
        std::vector<variant> items;
        for (const auto& entry : entries) {
            items.push_back(entry.item);
        }
        return host().make<Enumerator>(std::move(items)).ref<IUnknown>();
    });
}

HRESULT STDMETHODCALLTYPE Enumerator::Next(ULONG count, VARIANT* items, ULONG* fetched) noexcept
{
    // Nulled first so a failed operation reports nothing fetched.
    if (fetched != nullptr) {
        *fetched = 0;
    }
    HRESULT more = S_OK;
    const HRESULT hr = op("IEnumVARIANT.Next", {number_arg(count)}, [&] {
        ULONG n = 0;
        // Copies at most count items from the current position and advances past them. With 5
        // items at position 3, Next(4) copies 2, sets fetched to 2 and yields S_FALSE.
        for (; n < count && m_next < m_items.size(); ++n, ++m_next) {
            VariantInit(&items[n]);
            check(VariantCopy(&items[n], m_items[m_next].get()));
        }
        if (fetched != nullptr) {
            *fetched = n;
        }
        more = n == count ? S_OK : S_FALSE;
    });
    // An operation failure wins over S_FALSE; otherwise S_FALSE reports a short fetch.
    return FAILED(hr) ? hr : more;
}

ULONG STDMETHODCALLTYPE Enumerator::Release() noexcept
{
    // The object stays in the host's list after its last outside reference goes; only its items
    // are cleared then.
    const ULONG left = host_object::Release();
    if (left == 0) {
        m_items.clear();
    }
    return left;
}

HRESULT STDMETHODCALLTYPE Enumerator::Skip(ULONG count) noexcept
{
    // Clamps at the end: with 5 items at position 4, Skip(3) leaves the position at 5.
    return op("IEnumVARIANT.Skip", {number_arg(count)},
              [&] { m_next = std::min<std::size_t>(m_items.size(), m_next + count); });
}

HRESULT STDMETHODCALLTYPE Enumerator::Reset() noexcept
{
    // Rewinds to the first item; the items themselves are unchanged.
    return op("IEnumVARIANT.Reset", {}, [&] { m_next = 0; });
}

HRESULT STDMETHODCALLTYPE Enumerator::Clone(IEnumVARIANT** result) noexcept
{
    return get("IEnumVARIANT.Clone", result, [&] {
        // The clone gets its own copy of the items and the current position, so advancing one
        // enumerator leaves the other where it was.
        auto& copy = host().make<Enumerator>(m_items);
        copy.m_next = m_next;
        return copy.ref<IEnumVARIANT>();
    });
}

}  // namespace zeb::standin
