/*
 * Writes a variable's definition onto the host's variable object, one group at a time.
 * build_variable visits each Group variant in the given order and dispatches it to the matching
 * make overload. Each overload reaches the variable through variable_in and fetches sub-objects
 * (type, class flags, status classes) anew for each single operation. Type groups put the kind and
 * size first, then defaults, limits, formats or entries; enumerations compute their highest value
 * with largest before any entry is added. The exported helpers clear class and handling flags and
 * copy entry descriptions out of another variable's code table.
 */
#include "recipes/variable.h"

#include "com/variant.h"
#include "recipes/enumeration.h"
#include "recipes/references.h"

namespace zeb {

namespace {

// The variable object in Obj at this moment: every operation goes to it.
IVarAttrs& variable_in(IVarAttrs** Obj)
{
    // Both the slot and the object in it are checked on every call, so a null at either level
    // fails with E_POINTER instead of being dereferenced.
    if (Obj == nullptr || *Obj == nullptr) {
        throw_hresult(E_POINTER);
    }
    return **Obj;
}

// Sub-objects are fetched anew before each operation and released after it, as the
// device description does (context.h): each fetch is a call the host sees, and each
// operation reaches the object the variable hands out at that moment.
com_ptr<IClassFlags> class_flags_of(IVarAttrs** Obj)
{
    com_ptr<IClassFlags> flags;
    check(variable_in(Obj).get_ClassFlags(flags.put()));
    return flags;
}

com_ptr<IVarType> type_of(IVarAttrs** Obj)
{
    com_ptr<IVarType> type;
    check(variable_in(Obj).get_Type(type.put()));
    return type;
}

com_ptr<IStatusClasses> status_classes_of(const com_ptr<IBitEnumEntry>& bit)
{
    com_ptr<IStatusClasses> classes;
    check(bit->get_StatusClasses(classes.put()));
    return classes;
}

// The largest value, mask or the like of a list.
template <class List, class Project>
LONG largest(const List& list, Project project)
{
    // With an empty list the result stays 0. The first flag lets the first item win even when it
    // is negative: {-5, -3} gives -3, not 0.
    LONG result = 0;
    bool first = true;
    for (const auto& item : list) {
        const LONG value = project(item);
        if (first || value > result) {
            result = value;
        }
        first = false;
    }
    return result;
}

// --- type attributes ---

void put_kind(IVarAttrs** Obj, VarTypeKind kind)
{
    // Put takes the code by pointer, so the enum is converted into a local whose address can be
    // passed.
    LONG code = static_cast<LONG>(kind);
    check(type_of(Obj)->put_Kind(&code));
}

void put_size(IVarAttrs** Obj, SHORT size) { check(type_of(Obj)->put_Size(&size)); }

// A format the device description leaves out is not put.
void put_formats(IVarAttrs** Obj, std::u16string_view display, std::u16string_view edit)
{
    // Empty means the format is not put, so the %G put by put_arithmetic_defaults stays when a
    // group gives none.
    if (!display.empty()) {
        bstr text(display);
        check(type_of(Obj)->put_DisplayFormat(text.address()));
    }
    if (!edit.empty()) {
        bstr text(edit);
        check(type_of(Obj)->put_EditFormat(text.address()));
    }
}

void put_scaling_factor(IVarAttrs** Obj, variant factor) { check(type_of(Obj)->put_ScalingFactor(factor.get())); }

void put_arithmetic_defaults(IVarAttrs** Obj)
{
    // Scaling 1 as a two-byte integer, %G for both formats and highest range index 0. Callers put
    // the group's own formats and scaling afterwards, so these are only the values left when a
    // group gives none.
    put_scaling_factor(Obj, variant::i2(1));
    put_formats(Obj, u"%G", u"%G");
    SHORT highest_range_index = 0;
    check(type_of(Obj)->put_HighestRangeIndex(&highest_range_index));
}

variant limit_value(const Limit& limit)
{
    // Only VT_I2 gives a two-byte variant; any other tag gives a four-byte one: i2(5) gives an i2
    // variant 5, and i4(70000) gives an i4 variant 70000.
    return limit.type == VT_I2 ? variant::i2(static_cast<SHORT>(limit.value)) : variant::i4(limit.value);
}

// One entry: created, given its value, then its texts, and added under its value.
template <class Description>
void add_enum_entry(IVarAttrs** Obj, LONG value, Description description, std::u16string_view help)
{
    // The description is a callable so that its text is made only after put_Value; for copied
    // enumerations this means the code-table lookup happens at that point.
    auto entry = create_instance<IEnumEntry>(clsid::EnumEntry);
    check(entry->put_Value(value));
    check(entry->put_Description(description().get()));
    check(entry->put_Help(bstr(help).get()));
    check(type_of(Obj)->AddEnumEntry(value, entry.address()));
}

void put_bit_classes(const com_ptr<IBitEnumEntry>& bit, const BitClasses& classes)
{
    // With no status classes, the bit's slot is set to null and nothing else is made.
    if (classes.form == BitClasses::Form::none) {
        check(bit->putref_StatusClasses(nullptr));
        return;
    }
    // Status and output forms both start from a new StatusClasses object given an empty
    // output-class list.
    check(bit->putref_StatusClasses(create_instance<IStatusClasses>(clsid::StatusClasses).get()));
    {
        // The status classes are fetched back first, then the new list is made for them: the
        // device description's order (context.h).
        auto installed = status_classes_of(bit);
        auto list = create_instance<IOutputClassList>(clsid::OutputClassList);
        check(installed->putref_OutputClasses(list.get()));
    }
    if (classes.form == BitClasses::Form::status) {
        // Every index fetches the status classes again: status_classes(1, 3) makes two fetches and
        // sets flags 1 and 3 true.
        for (LONG index : classes.status) {
            check(status_classes_of(bit)->put_Flag(&index, VARIANT_TRUE));
        }
        return;
    }
    auto record = create_instance<IOutputClass>(clsid::OutputClass);
    check(record->put_Kind(static_cast<LONG>(classes.output_kind)));
    // Record flags 0 and 1 take output_flags[0] and [1]; the index is copied into its own local
    // because put_Flag takes it by pointer.
    for (LONG index = 0; index < 2; ++index) {
        LONG argument = index;
        const bool flag = classes.output_flags[static_cast<std::size_t>(index)];
        check(record->put_Flag(&argument, flag ? VARIANT_TRUE : VARIANT_FALSE));
    }
    // The list is fetched back from the installed status classes, not reused from above, and the
    // record is added to it.
    com_ptr<IOutputClassList> list;
    check(status_classes_of(bit)->get_OutputClasses(list.put()));
    check(list->Add(record.address()));
}

// --- the groups ---

void make(const Context&, IVarAttrs** Obj, const Label& group)
{
    check(variable_in(Obj).put_Label(bstr(group.text).get()));
}

void make(const Context&, IVarAttrs** Obj, const Help& group)
{
    check(variable_in(Obj).put_Help(bstr(group.text).get()));
}

void make(const Context& context, IVarAttrs** Obj, const Classes& group)
{
    // All 13 flags are cleared first, so only the listed ones end up true, whatever the object
    // held before.
    ClearClassFlags(context, class_flags_of(Obj).address());
    for (ClassFlag flag : group) {
        LONG index = static_cast<LONG>(flag);
        check(class_flags_of(Obj)->put_Flag(&index, VARIANT_TRUE));
    }
}

void make(const Context& context, IVarAttrs** Obj, const Handling& group)
{
    // Both handling flags are cleared first, so a group with READ alone leaves WRITE false.
    ClearHandlingFlags(context, Obj);
    for (HandlingFlag flag : group) {
        LONG index = static_cast<LONG>(flag);
        check(variable_in(Obj).put_Handling(&index, VARIANT_TRUE));
    }
}

void make(const Context&, IVarAttrs** Obj, const ConstantUnit& group)
{
    check(variable_in(Obj).put_ConstantUnit(bstr(group.text).get()));
}

void make(const Context&, IVarAttrs** Obj, const EditAction& group)
{
    auto list = create_instance<IReferenceList>(clsid::ReferenceList);
    auto method = make_item_ref(group.method, ItemKind::METHOD);
    LONG before = 1;  // as the first entry
    LONG after = 0;
    check(list->Add(method.address(), &before, &after));
    check(variable_in(Obj).putref_EditActions(list.get()));
}

void make(const Context&, IVarAttrs** Obj, const Float& group)
{
    // Only Float installs a new type object; every other type group writes into the type the
    // variable already holds.
    check(variable_in(Obj).putref_Type(create_instance<IVarType>(clsid::VarType).get()));
    put_kind(Obj, VarTypeKind::FLOAT);
    put_arithmetic_defaults(Obj);
    // The group's formats go after the defaults, so a Float with no formats keeps %G.
    put_formats(Obj, group.display, group.edit);
}

void make(const Context&, IVarAttrs** Obj, const UnsignedInteger& group)
{
    put_kind(Obj, VarTypeKind::UNSIGNED_INTEGER);
    put_size(Obj, group.size);
    put_arithmetic_defaults(Obj);
    // Limits go into range index 0, which matches the highest range index 0 put by the defaults.
    if (group.min) {
        LONG range_index = 0;
        variant value = limit_value(*group.min);
        check(type_of(Obj)->put_MinValue(&range_index, value.get()));
    }
    if (group.max) {
        LONG range_index = 0;
        variant value = limit_value(*group.max);
        check(type_of(Obj)->put_MaxValue(&range_index, value.get()));
    }
    put_formats(Obj, group.display, group.edit);
    // An r8 factor replaces the two-byte default of 1 only when the group gives one.
    if (group.scaling) {
        put_scaling_factor(Obj, variant::r8(*group.scaling));
    }
}

void put_enumeration(IVarAttrs** Obj, SHORT size, LONG highest)
{
    put_kind(Obj, VarTypeKind::ENUMERATED);
    put_size(Obj, size);
    check(type_of(Obj)->put_HighestEnumValue(&highest));
}

void make(const Context&, IVarAttrs** Obj, const Enumerated& group)
{
    // The highest value is put before any entry: entries 0, 1 and 250 give highest 250.
    put_enumeration(Obj, group.size, largest(group.entries, [](const EnumText& entry) { return entry.value; }));
    for (const EnumText& entry : group.entries) {
        add_enum_entry(
            Obj, entry.value, [&] { return bstr(entry.description); }, entry.help);
    }
}

void make(const Context& context, IVarAttrs** Obj, const CopiedEnumerated& group)
{
    // Values 0, 1, 250, 251, 252 and 253 give highest 253.
    put_enumeration(Obj, group.size, largest(group.values, [](LONG value) { return value; }));
    for (LONG value : group.values) {
        // Help is empty; each description is looked up through copy_entry_text, one kernel lookup
        // per value.
        add_enum_entry(
            Obj, value, [&] { return copy_entry_text(context, group.table, value); }, u"");
    }
}

void make(const Context& context, IVarAttrs** Obj, const BitEnumerated& group)
{
    put_kind(Obj, VarTypeKind::BIT_ENUMERATED);
    put_size(Obj, group.size);
    // Masks 1, 2 and 8 give highest mask 8; largest does not rely on the bits being in ascending
    // order.
    LONG highest = largest(group.bits, [](const Bit& bit) { return bit.mask; });
    check(type_of(Obj)->put_HighestBitMask(&highest));
    for (const Bit& bit : group.bits) {
        auto entry = create_instance<IBitEnumEntry>(clsid::BitEnumEntry);
        check(entry->put_Mask(bit.mask));
        // With no code table the bit's own text is used; otherwise the table's entry whose value
        // equals the mask.
        const bstr text =
            group.copied_from.empty() ? bstr(bit.text) : copy_entry_text(context, group.copied_from, bit.mask);
        check(entry->put_Description(text.get()));
        // Help, action and class flags are all put explicitly, with empty or null values, before
        // the status classes.
        check(entry->put_Help(bstr(u"").get()));
        check(entry->putref_Action(nullptr));
        check(entry->putref_ClassFlags(nullptr));
        put_bit_classes(entry, bit.classes);
        check(type_of(Obj)->AddBitEnumEntry(bit.mask, entry.address()));
    }
}

void make(const Context& context, IVarAttrs** Obj, const Index& group)
{
    put_kind(Obj, VarTypeKind::INDEX);
    // An index variable's size is fixed at 1, whatever the array.
    put_size(Obj, 1);
    {
        // The array is resolved by name through the kernel, and its model item then supplies the
        // array object put as the index array.
        auto ref = make_item_ref(group.array, ItemKind::ARRAY);
        com_ptr<IDispatch> resolved;
        check(context.kernel->GetArrayAttrs(ref.address(), resolved.put()));
        auto record = model_item_of(resolved.as<IArrayAttrs>());
        // The type that receives the array is fetched between the array's two calls, where
        // the device description fetches it (context.h).
        auto type = type_of(Obj);
        com_ptr<IDispatch> array;
        check(record->get_ArrayAttrs(array.put()));
        check(type->putref_IndexArray(array.address()));
    }
    {
        // A new empty allowed-value list is installed; it is filled below from the elements of the
        // index array fetched back.
        auto type = type_of(Obj);
        auto allowed = create_instance<IIndexValueList>(clsid::IndexValueList);
        check(type->putref_IndexValues(allowed.address()));
    }
    com_ptr<IArrayAttrs> array;
    check(type_of(Obj)->get_IndexArray(array.put()));
    com_ptr<IArrayElementList> elements;
    check(array->get_Elements(elements.put()));
    // Elements with indexes 1, 2 and 3 give allowed values 1, 2 and 3 as i2 variants; the list is
    // fetched again for each element.
    for_each_item<IArrayElement>(elements, [&](com_ptr<IArrayElement>& element) {
        com_ptr<IIndexValueList> allowed;
        check(type_of(Obj)->get_IndexValues(allowed.put()));
        SHORT index = 0;
        check(element->get_Index(&index));
        variant value = variant::i2(index);
        check(allowed->Add(value.get()));
    });
}

template <VarTypeKind Kind>
void make(const Context&, IVarAttrs** Obj, const Sized<Kind>& group)
{
    put_kind(Obj, Kind);
    put_size(Obj, group.size);
}

}  // namespace

com_ptr<IVarAttrs> build_variable(const Context& context, IVarAttrs** Obj, std::span<const Group> groups)
{
    // Groups are made in the given order; a throwing check leaves the earlier groups written and
    // the later ones not made.
    for (const Group& group : groups) {
        std::visit([&](const auto& values) { make(context, Obj, values); }, group);
    }
    // The reference returned is to whatever object *Obj holds after the last group.
    return com_ptr<IVarAttrs>::copy_from(&variable_in(Obj));
}

void ClearClassFlags(const Context&, IClassFlags** Flags)
{
    // Only the slot itself is checked here; the object in it is reached anew for each put.
    if (Flags == nullptr) {
        throw_hresult(E_POINTER);
    }
    // Indexes 0 to 12 inclusive: 13 flags.
    for (LONG index = 0; index <= 12; ++index) {
        LONG argument = index;  // by reference: what the host does to it cannot move the loop
        // Each put goes through a new reference taken from *Flags, so it reaches the object in the
        // slot at that moment.
        check(com_ptr<IClassFlags>::copy_from(*Flags)->put_Flag(&argument, VARIANT_FALSE));
    }
}

void ClearHandlingFlags(const Context&, IVarAttrs** Variable)
{
    // WRITE is cleared before READ.
    for (HandlingFlag flag : {HandlingFlag::WRITE, HandlingFlag::READ}) {
        LONG index = static_cast<LONG>(flag);
        check(variable_in(Variable).put_Handling(&index, VARIANT_FALSE));
    }
}

bstr copy_entry_text(const Context& context, std::u16string_view table, LONG value)
{
    // The table is resolved as a variable by name, and its model item, own VarAttrs and type are
    // then read in turn. With value 250 the result is the description of the table's entry 250,
    // with nothing cached between calls.
    auto ref = make_item_ref(table, ItemKind::VARIABLE);
    com_ptr<IDispatch> resolved;
    check(context.kernel->GetVarAttrs(ref.address(), resolved.put()));
    com_ptr<IDispatch> own;
    check(model_item_of(resolved.as<IVarAttrs>())->get_VarAttrs(own.put()));
    com_ptr<IVarType> type;
    check(own.as<IVarAttrs>()->get_Type(type.put()));
    com_ptr<IDispatch> found;
    check(type->GetEnumEntry(value, found.put()));
    bstr text;
    check(found.as<IEnumEntry>()->get_Description(text.put()));
    return text;
}

}  // namespace zeb
