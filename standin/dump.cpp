#include <type_traits>

#include <nlohmann/json.hpp>

#include "standin/commands.h"
#include "standin/dumpable.h"
#include "standin/items.h"
#include "standin/methods.h"
#include "standin/presentation.h"
#include "standin/variables.h"

namespace zeb::standin {

namespace {

// An unset optional becomes JSON null, so its key still appears in the dump with no value, while a
// set one goes through the library's conversion for `T`.
template <class T>
json optional_json(const std::optional<T>& value)
{
    return value ? json(*value) : json(nullptr);
}

// The text is converted to UTF-8 because the JSON strings hold narrow text; absent text gives
// null.
json text_json(const std::optional<std::u16string>& text) { return text ? json(to_utf8(*text)) : json(nullptr); }

// `v` must not be null. `VT_EMPTY` gives null, and the listed scalar types give a type and value
// pair. Any other type, by-reference ones included, gives only a type field holding the call-log
// text, e.g. a `VT_DISPATCH` holding no object gives {"type":"nothing"}.
json variant_json(const VARIANT* v)
{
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
            // Any value other than `VARIANT_FALSE` counts as true here, unlike the call log, which
            // prints odd Boolean values as they are.
            return {{"type", "BOOL"}, {"value", v->boolVal != VARIANT_FALSE}};
        case VT_BSTR:
            return {{"type", "BSTR"}, {"value", to_utf8(bstr_view(v->bstrVal))}};
        default:
            return {{"type", variant_arg(v)}};
    }
}

// An unset optional variant gives null, the same as an empty one.
json variant_json(const std::optional<variant>& v) { return v ? variant_json(v->get()) : json(nullptr); }

// A code by its name where it has one, else by its number.
template <std::size_t N>
json code_name(const std::optional<LONG>& code, const char* const (&names)[N])
{
    if (!code) {
        return nullptr;
    }
    // The name is used only when the code is in range and its slot is filled, else the number.
    // With {"DV", nullptr, "AO"}, code 2 gives "AO", while 1, -1 and 3 dump as numbers. The sign
    // check comes first, so a negative code never reaches the cast to `size_t`.
    const bool named = *code >= 0 && static_cast<std::size_t>(*code) < N && names[*code] != nullptr;
    return named ? json(names[*code]) : json(*code);
}

// The name of the referenced item, or null when there is no reference.
json reference_json(const ItemRef* ref) { return ref != nullptr ? json(to_utf8(ref->name)) : json(nullptr); }

// A list's entries in the dump: what each entry dumps, or the name an entry refers to.
template <class T>
json entries_json(const std::vector<T*>& entries)
{
    json out = json::array();
    for (const T* entry : entries) {
        // This is chosen at compile time, so a list of `ItemRef` entries, such as
        // `RelationRefList`, dumps a plain array of names. Other entry types dump their full
        // object.
        if constexpr (std::is_same_v<T, ItemRef>) {
            out.push_back(to_utf8(entry->name));
        } else {
            out.push_back(entry->to_json());
        }
    }
    return out;
}

}  // namespace

// `dynamic_cast` is used because `Dumpable` is a separate base from `HostObject`. A null object
// gives null, and a host object that is not dumpable gives its class name.
json dump(const HostObject* object)
{
    if (const auto* dumpable = dynamic_cast<const Dumpable*>(object)) {
        return dumpable->to_json();
    }
    return object != nullptr ? json(object->class_name()) : json(nullptr);
}

// --- items and lists ---

// The lists dump their entries; every list class is instantiated here, where the JSON
// library is whole.
template <class Self, class I, class Entry, class EntryInterface>
json positioned_list<Self, I, Entry, EntryInterface>::to_json() const
{
    // Both list kinds dump the same way; only how entries were added differs between them.
    return entries_json(entries);
}

template <class Self, class I, class Entry, class EntryInterface>
json appending_list<Self, I, Entry, EntryInterface>::to_json() const
{
    return entries_json(entries);
}

// Template bodies defined in this file must be instantiated here for other files to link against
// them, so a new list class needs its own line in this block.
template json positioned_list<ReferenceList, IReferenceList, ItemRef, IItemRef>::to_json() const;
template json positioned_list<DataItemList, IDataItemList, DataItem, IDataItem>::to_json() const;
template json positioned_list<MenuItemList, IMenuItemList, MenuItem, IMenuItem>::to_json() const;
template json positioned_list<EditDisplayItemList, IEditDisplayItemList, EditDisplayItem, IEditDisplayItem>::to_json()
    const;
template json positioned_list<WriteAsOneItemList, IWriteAsOneItemList, WriteAsOneItem, IWriteAsOneItem>::to_json()
    const;
template json positioned_list<ArrayElementList, IArrayElementList, ArrayElement, IArrayElement>::to_json() const;
template json appending_list<OutputClassList, IOutputClassList, OutputClass, IOutputClass>::to_json() const;
template json appending_list<TransactionList, ITransactionList, Transaction, ITransaction>::to_json() const;
template json appending_list<ResponseCodeList, IResponseCodeList, ResponseCode, IResponseCode>::to_json() const;
template json appending_list<RelationRefList, IRelationRefList, ItemRef, IItemRef>::to_json() const;
template json
appending_list<CollectionMemberList, ICollectionMemberList, CollectionMember, ICollectionMember>::to_json() const;

// Unlike the generic list dump of names, each reference here also carries its kind's name.
json ReferenceList::to_json() const
{
    json out = json::array();
    for (const ItemRef* entry : entries) {
        out.push_back({{"name", to_utf8(entry->name)}, {"kind", kind_name(entry->kind)}});
    }
    return out;
}

// --- variables ---

json ClassFlags::to_json() const
{
    // Only the positions of set flags are listed, e.g. flags 0 and 3 set give [0,3].
    json set = json::array();
    for (std::size_t i = 0; i < flags.size(); ++i) {
        if (flags[i]) {
            set.push_back(i);
        }
    }
    return set;
}

json EnumEntry::to_json() const
{
    return {{"value", optional_json(value)}, {"description", text_json(description)}, {"help", text_json(help)}};
}

json OutputClass::to_json() const
{
    // Kind 1 has no name and dumps as a number. The two flags are dumped as a pair, each null when
    // unset.
    static const char* const kinds[] = {"DV", nullptr, "AO"};
    return {{"kind", code_name(kind, kinds)}, {"flags", {optional_json(flags[0]), optional_json(flags[1])}}};
}

json StatusClasses::to_json() const
{
    // When no output class list is set, `json()` yields null.
    return {{"flags", flags}, {"outputClasses", output_classes != nullptr ? output_classes->to_json() : json()}};
}

json BitEnumEntry::to_json() const
{
    // Class flags show only their class name here, not the set flags.
    return {{"mask", optional_json(mask)},
            {"description", text_json(description)},
            {"help", text_json(help)},
            {"action", reference_json(action)},
            {"classFlags", class_flags != nullptr ? json(class_flags->class_name()) : json()},
            {"statusClasses", status_classes != nullptr ? status_classes->to_json() : json()}};
}

// Each held value dumps in the variant form, so an empty one shows as null.
json IndexValueList::to_json() const
{
    json out = json::array();
    for (const auto& v : values) {
        out.push_back(variant_json(v.get()));
    }
    return out;
}

// The kind table has gaps, so codes such as 1, 2, 9 and 10 dump as numbers.
json VarType::to_json() const
{
    json out = json::object();
    static const char* const kinds[] = {"FLOAT",        nullptr,          nullptr, "UNSIGNED_INTEGER",
                                        "ENUMERATED",   "BIT_ENUMERATED", "INDEX", "ASCII",
                                        "PACKED_ASCII", nullptr,          nullptr, "DATE"};
    out["kind"] = code_name(kind, kinds);
    out["size"] = optional_json(size);
    out["scalingFactor"] = variant_json(scaling_factor);
    out["displayFormat"] = text_json(display_format);
    out["editFormat"] = text_json(edit_format);
    out["highestRangeIndex"] = optional_json(highest_range_index);
    // Min and max limits are kept per range index, e.g. {rangeIndex 0, value R8 1.5}.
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
    // Each entry's own dump gains "addedAs", the value it was registered under, so a mismatch with
    // its own "value" field shows in the dump.
    for (const auto& [value, entry] : entries) {
        json e = entry->to_json();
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
    // The index array appears only by name, not with its whole dump.
    out["indexArray"] = index_array != nullptr ? json(to_utf8(index_array->name())) : json(nullptr);
    out["indexValues"] = index_values != nullptr ? index_values->to_json() : json(nullptr);
    return out;
}

json VarAttrs::to_json() const
{
    json out = json::object();
    out["label"] = text_json(label);
    out["help"] = text_json(help);
    out["classFlags"] = class_flags.to_json();
    // Slot 0 of `handling` is dumped as write and slot 1 as read.
    out["handling"] = {{"write", optional_json(handling[0])}, {"read", optional_json(handling[1])}};
    out["type"] = type != nullptr ? type->to_json() : json(nullptr);
    out["constantUnit"] = text_json(constant_unit);
    out["editActions"] = edit_actions != nullptr ? edit_actions->to_json() : json(nullptr);
    return out;
}

// --- commands ---

json DataItem::to_json() const
{
    json out = json::object();
    static const char* const kinds[] = {"CONSTANT", "REFERENCE"};
    out["kind"] = code_name(kind, kinds);
    if (value) {
        // The "value" key is added only when a value was set, so an unset value and an empty one
        // can be told apart.
        out["value"] = variant_json(value);
    }
    // When a reference was put, the key is present, and it holds null if nothing was put. When
    // none was put, the key is left out entirely.
    if (reference_put) {
        out["reference"] = reference_json(reference);
    }
    out["mask"] = optional_json(mask);
    // An unset info or index flag dumps as false, not null.
    out["info"] = info.value_or(false);
    out["index"] = index.value_or(false);
    return out;
}

json Transaction::to_json() const
{
    return {{"number", optional_json(number)},
            {"request", request != nullptr ? request->to_json() : json()},
            {"reply", reply != nullptr ? reply->to_json() : json()}};
}

json ResponseCode::to_json() const
{
    // Codes 0 to 6 have names; any other code dumps as a number.
    static const char* const kinds[] = {"SUCCESS",    "DATA_ENTRY_WARNING", "MISC_WARNING", "DATA_ENTRY_ERROR",
                                        "MODE_ERROR", "PROCESS_ERROR",      "MISC_ERROR"};
    return {{"value", optional_json(value)},
            {"kind", code_name(kind, kinds)},
            {"description", text_json(description)},
            {"help", text_json(help)}};
}

json CmdAttrs::to_json() const
{
    static const char* const operations[] = {"READ", "WRITE", "COMMAND"};
    return {{"number", optional_json(number)},
            {"operation", code_name(operation, operations)},
            {"transactions", transactions.to_json()},
            {"responseCodes", response_codes != nullptr ? response_codes->to_json() : json()}};
}

// --- menus, edit display, relations, arrays and collection ---

json MenuItem::to_json() const
{
    return {{"reference", reference_json(reference)},
            {"kind", reference != nullptr ? json(kind_name(reference->kind)) : json(nullptr)},
            {"flags", qualifiers}};
}

json MenuAttrs::to_json() const
{
    return {{"label", text_json(label)}, {"items", items != nullptr ? items->to_json() : json()}};
}

json EditDisplayItem::to_json() const { return {{"reference", reference_json(reference)}}; }

json EditDisplayAttrs::to_json() const
{
    return {{"label", text_json(label)},
            {"displayItems", display_items != nullptr ? display_items->to_json() : json()},
            {"editItems", edit_items != nullptr ? edit_items->to_json() : json()}};
}

json RefreshSpecifier::to_json() const
{
    return {{"dependents", dependents != nullptr ? dependents->to_json() : json()},
            {"sources", sources != nullptr ? sources->to_json() : json()}};
}

json UnitSpecifier::to_json() const
{
    return {{"unitVar", reference_json(unit_var)},
            {"dependents", dependents != nullptr ? dependents->to_json() : json()}};
}

json WriteAsOneItem::to_json() const { return {{"reference", reference_json(reference)}}; }

json WriteAsOneSpecifier::to_json() const { return {{"items", items != nullptr ? items->to_json() : json()}}; }

json ArrayElement::to_json() const
{
    // The element's index is dumped as stored, beside the item it refers to.
    return {{"index", index},
            {"reference", reference_json(reference)},
            {"description", text_json(description)},
            {"help", text_json(help)}};
}

json ArrayAttrs::to_json() const
{
    return {{"help", text_json(help)}, {"elements", elements != nullptr ? elements->to_json() : json()}};
}

json CollectionMember::to_json() const
{
    // A member's name is always present, while its other fields may be null.
    return {{"name", to_utf8(name)},
            {"reference", reference_json(reference)},
            {"description", text_json(description)},
            {"help", text_json(help)}};
}

json CollectionAttrs::to_json() const
{
    return {{"label", text_json(label)}, {"members", members != nullptr ? members->to_json() : json()}};
}

// --- methods ---

json MethodAttrs::to_json() const { return {{"label", text_json(label)}, {"help", text_json(help)}}; }

}  // namespace zeb::standin
