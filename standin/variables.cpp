/*
 * Records what a plug-in puts into a variable's attributes, type, flags, enumeration entries,
 * status classes and index values, so tests can read the public fields afterwards. Every method
 * runs its work in a lambda through op() or get(), handing over an operation name and its argument
 * descriptions; a failure leaves the lambda through throw_hresult() or check(). Put methods store
 * plain values into optional fields, and putref methods keep the raw pointer that object_of()
 * gives for the passed interface. VarAttrs makes its ClassFlags and VarType through the host when
 * it is built, so get_ClassFlags and get_Type have an object before anything is put.
 */
#include "standin/variables.h"

#include "standin/arguments.h"
#include "standin/presentation.h"

namespace zeb::standin {

namespace {

// Keeps one value per range index. A put for a range already listed replaces its value, and any
// other range is appended, so the list stays in order of first put. For example, puts for ranges
// 0, 1 and 0 leave two pairs, with range 0 holding the third value.
void put_limit(std::vector<std::pair<LONG, variant>>& limits, LONG range, variant value)
{
    for (auto& limit : limits) {
        if (limit.first == range) {
            limit.second = std::move(value);
            return;
        }
    }
    limits.emplace_back(range, std::move(value));
}

}  // namespace

HRESULT STDMETHODCALLTYPE ClassFlags::put_Flag(LONG* index, VARIANT_BOOL value) noexcept
{
    return op("IClassFlags.put_Flag", {number_arg(index), bool_arg(value)}, [&] {
        // Only 0 through flags.size() - 1 (0 to 12 for the 13 slots) is accepted; a null pointer
        // gets the same E_INVALIDARG as an index out of range.
        if (index == nullptr || *index < 0 || *index >= static_cast<LONG>(flags.size())) {
            throw_hresult(E_INVALIDARG);
        }
        // Any VARIANT_BOOL other than VARIANT_FALSE counts as true, not just VARIANT_TRUE.
        flags[static_cast<std::size_t>(*index)] = value != VARIANT_FALSE;
    });
}

HRESULT STDMETHODCALLTYPE EnumEntry::put_Value(LONG v) noexcept
{
    return op("IEnumEntry.put_Value", {number_arg(v)}, [&] { value = v; });
}
HRESULT STDMETHODCALLTYPE EnumEntry::get_Description(BSTR* result) noexcept
{
    // The out-parameter is cleared before op() runs, so a failing call leaves no stale string
    // behind.
    if (result != nullptr) {
        *result = nullptr;
    }
    // A description that was never put is handed out as an empty string.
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

HRESULT STDMETHODCALLTYPE OutputClass::put_Flag(LONG* index, VARIANT_BOOL value) noexcept
{
    return op("IOutputClass.put_Flag", {number_arg(index), bool_arg(value)}, [&] {
        // Two slots only, matching the two-element flags array.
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

HRESULT STDMETHODCALLTYPE StatusClasses::get_OutputClasses(IOutputClassList** result) noexcept
{
    return get("IStatusClasses.get_OutputClasses", result, [&] {
        // A null list is handed out until putref_OutputClasses has run.
        return output_classes != nullptr ? output_classes->ref<IOutputClassList>() : com_ptr<IOutputClassList>();
    });
}
HRESULT STDMETHODCALLTYPE StatusClasses::putref_OutputClasses(IOutputClassList* list) noexcept
{
    return op("IStatusClasses.putref_OutputClasses", {object_arg(list)},
              [&] { output_classes = object_of<OutputClassList>(list); });
}
HRESULT STDMETHODCALLTYPE StatusClasses::put_Flag(LONG* index, VARIANT_BOOL value) noexcept
{
    return op("IStatusClasses.put_Flag", {number_arg(index), bool_arg(value)}, [&] {
        // Unlike the other put_Flag methods, a null index gives E_POINTER here, and there is no
        // range check.
        if (index == nullptr) {
            throw_hresult(E_POINTER);
        }
        // A false put is not recorded and does not remove an earlier true put of the same index;
        // repeated true puts are all kept.
        if (value != VARIANT_FALSE) {
            flags.push_back(*index);
        }
    });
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
    // Kept as the generic HostObject that HostObject::of() gives, not as a ClassFlags.
    return op("IBitEnumEntry.putref_ClassFlags", {object_arg(flags)}, [&] { class_flags = HostObject::of(flags); });
}
HRESULT STDMETHODCALLTYPE BitEnumEntry::get_StatusClasses(IStatusClasses** result) noexcept
{
    return get("IBitEnumEntry.get_StatusClasses", result, [&] {
        return status_classes != nullptr ? status_classes->ref<IStatusClasses>() : com_ptr<IStatusClasses>();
    });
}
HRESULT STDMETHODCALLTYPE BitEnumEntry::putref_StatusClasses(IStatusClasses* classes) noexcept
{
    return op("IBitEnumEntry.putref_StatusClasses", {object_arg(classes)},
              [&] { status_classes = object_of<StatusClasses>(classes); });
}
HRESULT STDMETHODCALLTYPE BitEnumEntry::putref_Action(IItemRef* ref) noexcept
{
    return op("IBitEnumEntry.putref_Action", {object_arg(ref)}, [&] { action = object_of<ItemRef>(ref); });
}

HRESULT STDMETHODCALLTYPE IndexValueList::Add(VARIANT* value) noexcept
{
    return op("IIndexValueList.Add", {variant_arg(value)}, [&] {
        if (value == nullptr) {
            throw_hresult(E_POINTER);
        }
        // The list keeps its own copy made by VariantCopy; if the copy fails, check() throws
        // before push_back, so the list is left unchanged.
        variant copy;
        check(VariantCopy(copy.get(), value));
        values.push_back(std::move(copy));
    });
}

HRESULT STDMETHODCALLTYPE VarType::put_Kind(LONG* k) noexcept
{
    // The pointer arguments of the VarType puts are read through value_of() before being stored.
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
    // Cleared before op() so that on a null pointer, or a value with no entry, the caller sees
    // null.
    if (result != nullptr) {
        *result = nullptr;
    }
    return op("IVarType.GetEnumEntry", {number_arg(value)}, [&] {
        if (result == nullptr) {
            throw_hresult(E_POINTER);
        }
        // Entries are searched in the order added, and the first with an equal value wins; if none
        // matches, the lambda returns with *result still null.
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
    // Appends without checking whether the value is already present, so a duplicate is kept, but
    // GetEnumEntry only ever reaches the first.
    return op("IVarType.AddEnumEntry", {number_arg(value), object_arg(entry)},
              [&] { entries.emplace_back(value, entry_of<EnumEntry>(entry)); });
}
HRESULT STDMETHODCALLTYPE VarType::AddBitEnumEntry(LONG mask, IBitEnumEntry** entry) noexcept
{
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
    // The pointer-to-pointer is read through value_of() before object_of() looks up the ArrayAttrs
    // behind it.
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

// class_flags binds to a host-made ClassFlags for the object's whole life, while type starts on a
// host-made VarType that putref_Type can later replace.
VarAttrs::VarAttrs(Host& host)
    : attrs_object(host, "VarAttrs", ItemKind::VARIABLE, "IVarAttrs"),
      class_flags(host.make<ClassFlags>()),
      type(&host.make<VarType>())
{
}
HRESULT STDMETHODCALLTYPE VarAttrs::get_ClassFlags(IClassFlags** result) noexcept
{
    // Operation names come from name_of(), where the other classes spell theirs out in full.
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
    // Replaces the type built in the constructor; get_Type then hands out whatever object_of()
    // gave, or null.
    return op(name_of("putref_Type"), {object_arg(new_type)}, [&] { type = object_of<VarType>(new_type); });
}
HRESULT STDMETHODCALLTYPE VarAttrs::put_Handling(LONG* index, VARIANT_BOOL flag) noexcept
{
    return op(name_of("put_Handling"), {number_arg(index), bool_arg(flag)}, [&] {
        // Same two-slot rule as OutputClass::put_Flag: index 0 or 1; anything else, or null, gives
        // E_INVALIDARG.
        if (index == nullptr || *index < 0 || *index > 1) {
            throw_hresult(E_INVALIDARG);
        }
        handling[static_cast<std::size_t>(*index)] = flag != VARIANT_FALSE;
    });
}
HRESULT STDMETHODCALLTYPE VarAttrs::get_Value(VARIANT* result) noexcept
{
    // VariantInit runs first so the caller's VARIANT is empty, not garbage, if op() ends in
    // failure.
    if (result != nullptr) {
        VariantInit(result);
    }
    return op(name_of("get_Value"), {}, [&] {
        if (result == nullptr) {
            throw_hresult(E_POINTER);
        }
        // Hands out a copy of the value a test set; the stored value stays with the object.
        check(VariantCopy(result, value.get()));
    });
}

}  // namespace zeb::standin
