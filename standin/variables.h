// The stand-in host's classes of a variable: its attributes, type, class flags,
// enumeration and bit-enumeration entries, status classes and index values.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "com/variant.h"
#include "standin/items.h"

namespace zeb::standin {

// Records the flags a plug-in puts by index: 13 slots, all false until put.
class ClassFlags final : public host_object<ClassFlags, IClassFlags> {
public:
    explicit ClassFlags(Host& host) : host_object(host, "ClassFlags") {}
    HRESULT STDMETHODCALLTYPE put_Flag(LONG* index, VARIANT_BOOL value) noexcept override;

    // Set only by put_Flag, which rejects indexes outside these 13 slots.
    std::array<bool, 13> flags{};
};

// An enumeration entry as VarType::AddEnumEntry records it; its value, description and help stay
// empty optionals until put.
class EnumEntry final : public host_object<EnumEntry, IEnumEntry> {
public:
    explicit EnumEntry(Host& host) : host_object(host, "EnumEntry") {}
    HRESULT STDMETHODCALLTYPE put_Value(LONG value) noexcept override;
    HRESULT STDMETHODCALLTYPE get_Description(BSTR* text) noexcept override;
    HRESULT STDMETHODCALLTYPE put_Description(BSTR text) noexcept override;
    HRESULT STDMETHODCALLTYPE put_Help(BSTR text) noexcept override;

    // Optional so that a test can tell a value never put from one put as zero.
    std::optional<LONG> value;
    std::optional<std::u16string> description;
    std::optional<std::u16string> help;
};

// An output class with a kind and two flags that put_Flag fills.
class OutputClass final : public host_object<OutputClass, IOutputClass> {
public:
    explicit OutputClass(Host& host) : host_object(host, "OutputClass") {}
    HRESULT STDMETHODCALLTYPE put_Flag(LONG* index, VARIANT_BOOL value) noexcept override;
    HRESULT STDMETHODCALLTYPE put_Kind(LONG kind) noexcept override;

    std::optional<LONG> kind;
    // Each slot is empty until put, so a false put differs from no put at all.
    std::array<std::optional<bool>, 2> flags{};
};

class OutputClassList final : public appending_list<OutputClassList, IOutputClassList, OutputClass, IOutputClass> {
public:
    explicit OutputClassList(Host& host) : appending_list(host, "OutputClassList", "IOutputClassList") {}
};

// Status classes of a bit-enumeration entry: an output-class list set by reference, and the flag
// indexes put true.
class StatusClasses final : public host_object<StatusClasses, IStatusClasses> {
public:
    explicit StatusClasses(Host& host) : host_object(host, "StatusClasses") {}
    HRESULT STDMETHODCALLTYPE get_OutputClasses(IOutputClassList** result) noexcept override;
    HRESULT STDMETHODCALLTYPE putref_OutputClasses(IOutputClassList* list) noexcept override;
    HRESULT STDMETHODCALLTYPE put_Flag(LONG* index, VARIANT_BOOL value) noexcept override;

    // Null until putref_OutputClasses runs.
    OutputClassList* output_classes = nullptr;
    std::vector<LONG> flags;  // indexes put True, in the order put
};

// A bit-enumeration entry as VarType::AddBitEnumEntry records it; its scalar fields stay empty and
// its pointers null until put.
class BitEnumEntry final : public host_object<BitEnumEntry, IBitEnumEntry> {
public:
    explicit BitEnumEntry(Host& host) : host_object(host, "BitEnumEntry") {}
    HRESULT STDMETHODCALLTYPE put_Mask(LONG mask) noexcept override;
    HRESULT STDMETHODCALLTYPE put_Description(BSTR text) noexcept override;
    HRESULT STDMETHODCALLTYPE put_Help(BSTR text) noexcept override;
    HRESULT STDMETHODCALLTYPE putref_ClassFlags(IClassFlags* flags) noexcept override;
    HRESULT STDMETHODCALLTYPE get_StatusClasses(IStatusClasses** result) noexcept override;
    HRESULT STDMETHODCALLTYPE putref_StatusClasses(IStatusClasses* classes) noexcept override;
    HRESULT STDMETHODCALLTYPE putref_Action(IItemRef* action) noexcept override;

    std::optional<LONG> mask;
    std::optional<std::u16string> description;
    std::optional<std::u16string> help;
    // Held as the generic HostObject that HostObject::of() gives, not as a ClassFlags.
    HostObject* class_flags = nullptr;
    StatusClasses* status_classes = nullptr;
    ItemRef* action = nullptr;
};

// Collects copies of the values added, in the order added.
class IndexValueList final : public host_object<IndexValueList, IIndexValueList> {
public:
    explicit IndexValueList(Host& host) : host_object(host, "IndexValueList") {}
    HRESULT STDMETHODCALLTYPE Add(VARIANT* value) noexcept override;

    std::vector<variant> values;
};

class ArrayAttrs;

// A variable's type. Its scalar settings stay empty optionals until put, range limits are kept per
// range index, and enumeration entries are kept in the order added.
class VarType final : public host_object<VarType, IVarType> {
public:
    explicit VarType(Host& host) : host_object(host, "VarType") {}
    HRESULT STDMETHODCALLTYPE put_Kind(LONG* kind) noexcept override;
    HRESULT STDMETHODCALLTYPE put_Size(SHORT* size) noexcept override;
    HRESULT STDMETHODCALLTYPE put_HighestRangeIndex(SHORT* index) noexcept override;
    HRESULT STDMETHODCALLTYPE put_MinValue(LONG* range_index, VARIANT* value) noexcept override;
    HRESULT STDMETHODCALLTYPE put_MaxValue(LONG* range_index, VARIANT* value) noexcept override;
    HRESULT STDMETHODCALLTYPE put_ScalingFactor(VARIANT* factor) noexcept override;
    HRESULT STDMETHODCALLTYPE put_DisplayFormat(BSTR* format) noexcept override;
    HRESULT STDMETHODCALLTYPE put_EditFormat(BSTR* format) noexcept override;
    HRESULT STDMETHODCALLTYPE put_HighestEnumValue(LONG* value) noexcept override;
    HRESULT STDMETHODCALLTYPE put_HighestBitMask(LONG* mask) noexcept override;
    HRESULT STDMETHODCALLTYPE GetEnumEntry(LONG value, IDispatch** result) noexcept override;
    HRESULT STDMETHODCALLTYPE AddEnumEntry(LONG value, IEnumEntry** entry) noexcept override;
    HRESULT STDMETHODCALLTYPE AddBitEnumEntry(LONG mask, IBitEnumEntry** entry) noexcept override;
    HRESULT STDMETHODCALLTYPE get_IndexArray(IArrayAttrs** result) noexcept override;
    HRESULT STDMETHODCALLTYPE putref_IndexArray(IDispatch** array) noexcept override;
    HRESULT STDMETHODCALLTYPE get_IndexValues(IIndexValueList** result) noexcept override;
    HRESULT STDMETHODCALLTYPE putref_IndexValues(IIndexValueList** list) noexcept override;

    std::optional<LONG> kind;
    std::optional<SHORT> size;
    std::optional<SHORT> highest_range_index;
    // One pair per range index, kept unique by put_limit and ordered by first put.
    std::vector<std::pair<LONG, variant>> min_values;
    std::vector<std::pair<LONG, variant>> max_values;
    std::optional<variant> scaling_factor;
    std::optional<std::u16string> display_format;
    std::optional<std::u16string> edit_format;
    std::optional<LONG> highest_enum_value;
    std::optional<LONG> highest_bit_mask;
    // Pairs of the value or mask given with each entry, in the order added; duplicates are kept.
    std::vector<std::pair<LONG, EnumEntry*>> entries;
    std::vector<std::pair<LONG, BitEnumEntry*>> bits;
    // Set only by the putref methods, and null until then.
    ArrayAttrs* index_array = nullptr;
    IndexValueList* index_values = nullptr;
};

// A variable's attributes: made with its own ClassFlags and VarType, then filled by the plug-in's
// puts and read back by tests.
class VarAttrs final : public attrs_object<VarAttrs, IVarAttrs> {
public:
    explicit VarAttrs(Host& host);
    HRESULT STDMETHODCALLTYPE get_ClassFlags(IClassFlags** result) noexcept override;
    HRESULT STDMETHODCALLTYPE put_ConstantUnit(BSTR unit) noexcept override;
    HRESULT STDMETHODCALLTYPE put_Help(BSTR text) noexcept override;
    HRESULT STDMETHODCALLTYPE put_Label(BSTR text) noexcept override;
    HRESULT STDMETHODCALLTYPE putref_EditActions(IReferenceList* actions) noexcept override;
    HRESULT STDMETHODCALLTYPE get_Type(IVarType** result) noexcept override;
    HRESULT STDMETHODCALLTYPE putref_Type(IVarType* type) noexcept override;
    HRESULT STDMETHODCALLTYPE put_Handling(LONG* index, VARIANT_BOOL value) noexcept override;
    HRESULT STDMETHODCALLTYPE get_Value(VARIANT* result) noexcept override;

    // A reference, so the ClassFlags made with the object is never swapped.
    ClassFlags& class_flags;
    // A pointer, because putref_Type may replace the type made in the constructor.
    VarType* type;
    std::optional<std::u16string> label;
    std::optional<std::u16string> help;
    std::optional<std::u16string> constant_unit;
    // Slots 0 and 1, as put_Handling accepts them; each is empty until put.
    std::array<std::optional<bool>, 2> handling{};
    // Null until putref_EditActions runs.
    ReferenceList* edit_actions = nullptr;
    variant value;  // the current value, as a test sets it
};

}  // namespace zeb::standin
