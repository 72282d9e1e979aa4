// The stand-in host's classes: every attribute, list and entry class the plug-in
// creates, the item records and the two context objects. Each stores what is put on
// it, so that tests and the demo host can read back what a request built.
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "com/variant.h"
#include "standin/format.h"
#include "standin/host.h"

namespace zeb::standin {

using json = nlohmann::ordered_json;

std::string kind_name(LONG kind);

// Objects that the dump shows as part of an item.
class Dumpable {
public:
    virtual ~Dumpable() = default;
    virtual json to_json() const = 0;
};

// The object behind an interface pointer, if it is a stand-in object of class T.
template <class T>
T* object_of(IUnknown* p) noexcept
{
    return dynamic_cast<T*>(HostObject::of(p));
}

json dump(const HostObject* object);

class ItemRef final : public host_object<ItemRef, IItemRef> {
public:
    explicit ItemRef(Host& host) : host_object(host, "ItemRef") {}
    HRESULT STDMETHODCALLTYPE get_Name(BSTR* name) noexcept override;
    HRESULT STDMETHODCALLTYPE get_Kind(LONG* kind) noexcept override;
    HRESULT STDMETHODCALLTYPE Init(BSTR* name, LONG* kind) noexcept override;
    std::string describe() const override;

    std::u16string name;
    LONG kind = -1;
};

// The entry behind an object argument: one of ours of class T, or the call fails.
template <class T, class I>
T* entry_of(I* const* item)
{
    T* entry = item != nullptr ? object_of<T>(*item) : nullptr;
    if (entry == nullptr) {
        throw_hresult(item == nullptr || *item == nullptr ? E_POINTER : E_INVALIDARG);
    }
    return entry;
}

// Insert positions as the host's lists take them: Before n puts the entry in front of
// the n-th entry (1 = first), After n behind it, (0, 0) at the end.
template <class T>
void insert_entry(std::vector<T*>& entries, T* entry, const LONG* before, const LONG* after)
{
    const LONG b = before != nullptr ? *before : 0;
    const LONG a = after != nullptr ? *after : 0;
    std::size_t at = entries.size();
    if (b > 0) {
        at = std::min<std::size_t>(static_cast<std::size_t>(b - 1), entries.size());
    } else if (a > 0) {
        at = std::min<std::size_t>(static_cast<std::size_t>(a), entries.size());
    }
    entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(at), entry);
}

// A list's entries in the dump: what each entry dumps, or the name an entry refers to.
template <class T>
json entries_json(const std::vector<T*>& entries)
{
    json out = json::array();
    for (const T* entry : entries) {
        if constexpr (std::is_same_v<T, ItemRef>) {
            out.push_back(to_utf8(entry->name));
        } else {
            out.push_back(entry->to_json());
        }
    }
    return out;
}

// A host list whose Add takes the entry and two insert positions.
template <class Self, class I, class Entry, class EntryInterface>
class positioned_list : public host_object<Self, I>, public Dumpable {
public:
    positioned_list(Host& host, const char* class_name, const char* interface)
        : host_object<Self, I>(host, class_name), m_add(std::string(interface) + ".Add")
    {
    }
    HRESULT STDMETHODCALLTYPE Add(EntryInterface** item, LONG* before, LONG* after) noexcept override
    {
        return this->op(m_add, {object_arg(item), number_arg(before), number_arg(after)},
                        [&] { insert_entry(entries, entry_of<Entry>(item), before, after); });
    }
    json to_json() const override { return entries_json(entries); }

    std::vector<Entry*> entries;

private:
    std::string m_add;
};

// A host list whose Add appends the entry.
template <class Self, class I, class Entry, class EntryInterface>
class appending_list : public host_object<Self, I>, public Dumpable {
public:
    appending_list(Host& host, const char* class_name, const char* interface)
        : host_object<Self, I>(host, class_name), m_add(std::string(interface) + ".Add")
    {
    }
    HRESULT STDMETHODCALLTYPE Add(EntryInterface** item) noexcept override
    {
        return this->op(m_add, {object_arg(item)}, [&] { entries.push_back(entry_of<Entry>(item)); });
    }
    json to_json() const override { return entries_json(entries); }

    std::vector<Entry*> entries;

private:
    std::string m_add;
};

class ReferenceList final : public positioned_list<ReferenceList, IReferenceList, ItemRef, IItemRef> {
public:
    explicit ReferenceList(Host& host) : positioned_list(host, "ReferenceList", "IReferenceList") {}
    json to_json() const override;
};

class AttrsObject;

// The kind-neutral record of one attribute object, made with it.
class ModelItem final : public host_object<ModelItem, IModelItem> {
public:
    ModelItem(Host& host, AttrsObject& owner) : host_object(host, "ModelItem"), attrs(owner) {}
    HRESULT STDMETHODCALLTYPE get_ItemRef(IDispatch** result) noexcept override;
    HRESULT STDMETHODCALLTYPE get_VarAttrs(IDispatch** result) noexcept override;
    HRESULT STDMETHODCALLTYPE get_ArrayAttrs(IDispatch** result) noexcept override;
    HRESULT STDMETHODCALLTYPE get_CollectionAttrs(IDispatch** result) noexcept override;
    HRESULT STDMETHODCALLTYPE get_MethodAttrs(IDispatch** result) noexcept override;
    std::string describe() const override;

    AttrsObject& attrs;

private:
    HRESULT attrs_of_kind(const char* name, ItemKind kind, IDispatch** result) noexcept;
};

// What every attribute object shares: its item reference, its record, and whether the
// host has had it built for a reference.
class AttrsObject : public Dumpable {
public:
    AttrsObject(ItemKind kind, const char* interface_name) : m_kind(kind), m_interface(interface_name) {}
    ItemKind kind() const noexcept { return m_kind; }
    const char* interface_name() const noexcept { return m_interface; }
    virtual HostObject& self() = 0;
    virtual IDispatch* dispatch() = 0;
    std::u16string name() const { return item_ref != nullptr ? item_ref->name : u""; }

    ItemRef* item_ref = nullptr;
    ModelItem* model_item = nullptr;
    bool built = false;

private:
    ItemKind m_kind;
    const char* m_interface;
};

template <class Self, class I>
class attrs_object : public host_object<Self, I>, public AttrsObject {
public:
    attrs_object(Host& host, const char* class_name, ItemKind kind, const char* interface)
        : host_object<Self, I>(host, class_name), AttrsObject(kind, interface)
    {
        model_item = &host.template make<ModelItem>(*this);
    }

    HRESULT STDMETHODCALLTYPE putref_ItemRef(IItemRef** ref) noexcept override
    {
        return this->op(name_of("putref_ItemRef"), {object_arg(ref)},
                        [&] { item_ref = ref != nullptr ? object_of<ItemRef>(*ref) : nullptr; });
    }
    HRESULT STDMETHODCALLTYPE get_ModelItem(IModelItem** result) noexcept override
    {
        return this->get(name_of("get_ModelItem"), result, [&] { return model_item->template ref<IModelItem>(); });
    }

    HostObject& self() override { return *this; }
    IDispatch* dispatch() override { return static_cast<I*>(static_cast<Self*>(this)); }
    std::string describe() const override { return this->class_name() + "(" + quote_text(name()) + ")"; }

protected:
    std::string name_of(const char* operation) const { return std::string(interface_name()) + "." + operation; }
};

// --- variables ---

class ClassFlags final : public host_object<ClassFlags, IClassFlags> {
public:
    explicit ClassFlags(Host& host) : host_object(host, "ClassFlags") {}
    HRESULT STDMETHODCALLTYPE put_Flag(LONG* index, VARIANT_BOOL value) noexcept override;
    json to_json() const;

    std::array<bool, 13> flags{};
};

class EnumEntry final : public host_object<EnumEntry, IEnumEntry>, public Dumpable {
public:
    explicit EnumEntry(Host& host) : host_object(host, "EnumEntry") {}
    HRESULT STDMETHODCALLTYPE put_Value(LONG value) noexcept override;
    HRESULT STDMETHODCALLTYPE get_Description(BSTR* text) noexcept override;
    HRESULT STDMETHODCALLTYPE put_Description(BSTR text) noexcept override;
    HRESULT STDMETHODCALLTYPE put_Help(BSTR text) noexcept override;
    json to_json() const override;

    std::optional<LONG> value;
    std::optional<std::u16string> description;
    std::optional<std::u16string> help;
};

class OutputClass final : public host_object<OutputClass, IOutputClass>, public Dumpable {
public:
    explicit OutputClass(Host& host) : host_object(host, "OutputClass") {}
    HRESULT STDMETHODCALLTYPE put_Flag(LONG* index, VARIANT_BOOL value) noexcept override;
    HRESULT STDMETHODCALLTYPE put_Kind(LONG kind) noexcept override;
    json to_json() const override;

    std::optional<LONG> kind;
    std::array<std::optional<bool>, 2> flags{};
};

class OutputClassList final : public appending_list<OutputClassList, IOutputClassList, OutputClass, IOutputClass> {
public:
    explicit OutputClassList(Host& host) : appending_list(host, "OutputClassList", "IOutputClassList") {}
};

class StatusClasses final : public host_object<StatusClasses, IStatusClasses>, public Dumpable {
public:
    explicit StatusClasses(Host& host) : host_object(host, "StatusClasses") {}
    HRESULT STDMETHODCALLTYPE get_OutputClasses(IOutputClassList** result) noexcept override;
    HRESULT STDMETHODCALLTYPE putref_OutputClasses(IOutputClassList* list) noexcept override;
    HRESULT STDMETHODCALLTYPE put_Flag(LONG* index, VARIANT_BOOL value) noexcept override;
    json to_json() const override;

    OutputClassList* output_classes = nullptr;
    std::vector<LONG> flags;  // indexes put True, in the order put
};

class BitEnumEntry final : public host_object<BitEnumEntry, IBitEnumEntry>, public Dumpable {
public:
    explicit BitEnumEntry(Host& host) : host_object(host, "BitEnumEntry") {}
    HRESULT STDMETHODCALLTYPE put_Mask(LONG mask) noexcept override;
    HRESULT STDMETHODCALLTYPE put_Description(BSTR text) noexcept override;
    HRESULT STDMETHODCALLTYPE put_Help(BSTR text) noexcept override;
    HRESULT STDMETHODCALLTYPE putref_ClassFlags(IClassFlags* flags) noexcept override;
    HRESULT STDMETHODCALLTYPE get_StatusClasses(IStatusClasses** result) noexcept override;
    HRESULT STDMETHODCALLTYPE putref_StatusClasses(IStatusClasses* classes) noexcept override;
    HRESULT STDMETHODCALLTYPE putref_Action(IItemRef* action) noexcept override;
    json to_json() const override;

    std::optional<LONG> mask;
    std::optional<std::u16string> description;
    std::optional<std::u16string> help;
    HostObject* class_flags = nullptr;
    StatusClasses* status_classes = nullptr;
    ItemRef* action = nullptr;
};

class IndexValueList final : public host_object<IndexValueList, IIndexValueList>, public Dumpable {
public:
    explicit IndexValueList(Host& host) : host_object(host, "IndexValueList") {}
    HRESULT STDMETHODCALLTYPE Add(VARIANT* value) noexcept override;
    json to_json() const override;

    std::vector<variant> values;
};

class ArrayAttrs;

class VarType final : public host_object<VarType, IVarType>, public Dumpable {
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
    json to_json() const override;

    std::optional<LONG> kind;
    std::optional<SHORT> size;
    std::optional<SHORT> highest_range_index;
    std::vector<std::pair<LONG, variant>> min_values;
    std::vector<std::pair<LONG, variant>> max_values;
    std::optional<variant> scaling_factor;
    std::optional<std::u16string> display_format;
    std::optional<std::u16string> edit_format;
    std::optional<LONG> highest_enum_value;
    std::optional<LONG> highest_bit_mask;
    std::vector<std::pair<LONG, EnumEntry*>> entries;
    std::vector<std::pair<LONG, BitEnumEntry*>> bits;
    ArrayAttrs* index_array = nullptr;
    IndexValueList* index_values = nullptr;
};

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
    json to_json() const override;

    ClassFlags& class_flags;
    VarType* type;
    std::optional<std::u16string> label;
    std::optional<std::u16string> help;
    std::optional<std::u16string> constant_unit;
    std::array<std::optional<bool>, 2> handling{};
    ReferenceList* edit_actions = nullptr;
    variant value;  // the current value, as a test sets it
};

// --- commands ---

class DataItem final : public host_object<DataItem, IDataItem>, public Dumpable {
public:
    explicit DataItem(Host& host) : host_object(host, "DataItem") {}
    HRESULT STDMETHODCALLTYPE put_Kind(LONG* kind) noexcept override;
    HRESULT STDMETHODCALLTYPE put_Value(VARIANT value) noexcept override;
    HRESULT STDMETHODCALLTYPE putref_Reference(IItemRef** ref) noexcept override;
    HRESULT STDMETHODCALLTYPE put_Mask(LONG mask) noexcept override;
    HRESULT STDMETHODCALLTYPE put_InfoQualifier(VARIANT_BOOL value) noexcept override;
    HRESULT STDMETHODCALLTYPE put_IndexQualifier(VARIANT_BOOL value) noexcept override;
    json to_json() const override;

    std::optional<LONG> kind;
    std::optional<variant> value;
    bool reference_put = false;
    ItemRef* reference = nullptr;
    std::optional<LONG> mask;
    std::optional<bool> info;
    std::optional<bool> index;
};

class DataItemList final : public positioned_list<DataItemList, IDataItemList, DataItem, IDataItem> {
public:
    explicit DataItemList(Host& host) : positioned_list(host, "DataItemList", "IDataItemList") {}
};

class Transaction final : public host_object<Transaction, ITransaction>, public Dumpable {
public:
    explicit Transaction(Host& host);
    HRESULT STDMETHODCALLTYPE put_Number(LONG number) noexcept override;
    HRESULT STDMETHODCALLTYPE putref_Request(IDataItemList* list) noexcept override;
    HRESULT STDMETHODCALLTYPE putref_Reply(IDataItemList* list) noexcept override;
    HRESULT STDMETHODCALLTYPE get_Request(IDataItemList** result) noexcept override;
    HRESULT STDMETHODCALLTYPE get_Reply(IDataItemList** result) noexcept override;
    json to_json() const override;

    std::optional<LONG> number;
    DataItemList* request;
    DataItemList* reply;
};

class TransactionList final : public appending_list<TransactionList, ITransactionList, Transaction, ITransaction> {
public:
    explicit TransactionList(Host& host) : appending_list(host, "TransactionList", "ITransactionList") {}
};

class ResponseCode final : public host_object<ResponseCode, IResponseCode>, public Dumpable {
public:
    explicit ResponseCode(Host& host) : host_object(host, "ResponseCode") {}
    HRESULT STDMETHODCALLTYPE put_Value(LONG value) noexcept override;
    HRESULT STDMETHODCALLTYPE put_Kind(LONG kind) noexcept override;
    HRESULT STDMETHODCALLTYPE put_Description(BSTR text) noexcept override;
    HRESULT STDMETHODCALLTYPE put_Help(BSTR text) noexcept override;
    json to_json() const override;

    std::optional<LONG> value;
    std::optional<LONG> kind;
    std::optional<std::u16string> description;
    std::optional<std::u16string> help;
};

class ResponseCodeList final : public appending_list<ResponseCodeList, IResponseCodeList, ResponseCode, IResponseCode> {
public:
    explicit ResponseCodeList(Host& host) : appending_list(host, "ResponseCodeList", "IResponseCodeList") {}
};

class CmdAttrs final : public attrs_object<CmdAttrs, ICmdAttrs> {
public:
    explicit CmdAttrs(Host& host);
    HRESULT STDMETHODCALLTYPE put_Number(LONG number) noexcept override;
    HRESULT STDMETHODCALLTYPE put_Operation(LONG operation) noexcept override;
    HRESULT STDMETHODCALLTYPE get_Transactions(ITransactionList** result) noexcept override;
    HRESULT STDMETHODCALLTYPE putref_ResponseCodes(IResponseCodeList* list) noexcept override;
    HRESULT STDMETHODCALLTYPE get_ResponseCodes(IResponseCodeList** result) noexcept override;
    json to_json() const override;

    std::optional<LONG> number;
    std::optional<LONG> operation;
    TransactionList& transactions;
    ResponseCodeList* response_codes;
};

// --- menus, edit display, relations, arrays, collection ---

class MenuItem final : public host_object<MenuItem, IMenuItem>, public Dumpable {
public:
    explicit MenuItem(Host& host) : host_object(host, "MenuItem") {}
    HRESULT STDMETHODCALLTYPE putref_Reference(IItemRef* ref) noexcept override;
    HRESULT STDMETHODCALLTYPE put_Qualifier(LONG* index, VARIANT_BOOL value) noexcept override;
    json to_json() const override;

    bool reference_put = false;
    ItemRef* reference = nullptr;
    std::vector<LONG> qualifiers;  // indexes put True, in the order put
};

class MenuItemList final : public positioned_list<MenuItemList, IMenuItemList, MenuItem, IMenuItem> {
public:
    explicit MenuItemList(Host& host) : positioned_list(host, "MenuItemList", "IMenuItemList") {}
};

class MenuAttrs final : public attrs_object<MenuAttrs, IMenuAttrs> {
public:
    explicit MenuAttrs(Host& host);
    HRESULT STDMETHODCALLTYPE put_Label(BSTR text) noexcept override;
    HRESULT STDMETHODCALLTYPE putref_Items(IMenuItemList* list) noexcept override;
    HRESULT STDMETHODCALLTYPE get_Items(IMenuItemList** result) noexcept override;
    json to_json() const override;

    std::optional<std::u16string> label;
    MenuItemList* items;
};

class EditDisplayItem final : public host_object<EditDisplayItem, IEditDisplayItem>, public Dumpable {
public:
    explicit EditDisplayItem(Host& host) : host_object(host, "EditDisplayItem") {}
    HRESULT STDMETHODCALLTYPE putref_Reference(IItemRef* ref) noexcept override;
    json to_json() const override;

    bool reference_put = false;
    ItemRef* reference = nullptr;
};

class EditDisplayItemList final
    : public positioned_list<EditDisplayItemList, IEditDisplayItemList, EditDisplayItem, IEditDisplayItem> {
public:
    explicit EditDisplayItemList(Host& host) : positioned_list(host, "EditDisplayItemList", "IEditDisplayItemList") {}
};

class EditDisplayAttrs final : public attrs_object<EditDisplayAttrs, IEditDisplayAttrs> {
public:
    explicit EditDisplayAttrs(Host& host);
    HRESULT STDMETHODCALLTYPE put_Label(BSTR text) noexcept override;
    HRESULT STDMETHODCALLTYPE putref_DisplayItems(IEditDisplayItemList* list) noexcept override;
    HRESULT STDMETHODCALLTYPE get_DisplayItems(IEditDisplayItemList** result) noexcept override;
    HRESULT STDMETHODCALLTYPE putref_EditItems(IEditDisplayItemList* list) noexcept override;
    HRESULT STDMETHODCALLTYPE get_EditItems(IEditDisplayItemList** result) noexcept override;
    json to_json() const override;

    std::optional<std::u16string> label;
    EditDisplayItemList* display_items;
    EditDisplayItemList* edit_items;
};

class MethodAttrs final : public attrs_object<MethodAttrs, IMethodAttrs> {
public:
    explicit MethodAttrs(Host& host) : attrs_object(host, "MethodAttrs", ItemKind::METHOD, "IMethodAttrs") {}
    HRESULT STDMETHODCALLTYPE put_Label(BSTR text) noexcept override;
    HRESULT STDMETHODCALLTYPE put_Help(BSTR text) noexcept override;
    json to_json() const override;

    std::optional<std::u16string> label;
    std::optional<std::u16string> help;
};

class RelationRefList final : public appending_list<RelationRefList, IRelationRefList, ItemRef, IItemRef> {
public:
    explicit RelationRefList(Host& host) : appending_list(host, "RelationRefList", "IRelationRefList") {}
};

class RefreshSpecifier final : public attrs_object<RefreshSpecifier, IRefreshSpecifier> {
public:
    explicit RefreshSpecifier(Host& host);
    HRESULT STDMETHODCALLTYPE putref_Dependents(IRelationRefList* list) noexcept override;
    HRESULT STDMETHODCALLTYPE get_Dependents(IRelationRefList** result) noexcept override;
    HRESULT STDMETHODCALLTYPE putref_Sources(IRelationRefList* list) noexcept override;
    HRESULT STDMETHODCALLTYPE get_Sources(IRelationRefList** result) noexcept override;
    json to_json() const override;

    RelationRefList* dependents;
    RelationRefList* sources;
};

class UnitSpecifier final : public attrs_object<UnitSpecifier, IUnitSpecifier> {
public:
    explicit UnitSpecifier(Host& host);
    HRESULT STDMETHODCALLTYPE putref_UnitVar(IItemRef** ref) noexcept override;
    HRESULT STDMETHODCALLTYPE putref_Dependents(IRelationRefList* list) noexcept override;
    HRESULT STDMETHODCALLTYPE get_Dependents(IRelationRefList** result) noexcept override;
    json to_json() const override;

    bool unit_var_put = false;
    ItemRef* unit_var = nullptr;
    RelationRefList* dependents;
};

class WriteAsOneItem final : public host_object<WriteAsOneItem, IWriteAsOneItem>, public Dumpable {
public:
    explicit WriteAsOneItem(Host& host) : host_object(host, "WriteAsOneItem") {}
    HRESULT STDMETHODCALLTYPE putref_Reference(IItemRef* ref) noexcept override;
    json to_json() const override;

    bool reference_put = false;
    ItemRef* reference = nullptr;
};

class WriteAsOneItemList final
    : public positioned_list<WriteAsOneItemList, IWriteAsOneItemList, WriteAsOneItem, IWriteAsOneItem> {
public:
    explicit WriteAsOneItemList(Host& host) : positioned_list(host, "WriteAsOneItemList", "IWriteAsOneItemList") {}
};

class WriteAsOneSpecifier final : public attrs_object<WriteAsOneSpecifier, IWriteAsOneSpecifier> {
public:
    explicit WriteAsOneSpecifier(Host& host);
    HRESULT STDMETHODCALLTYPE putref_Items(IWriteAsOneItemList* list) noexcept override;
    HRESULT STDMETHODCALLTYPE get_Items(IWriteAsOneItemList** result) noexcept override;
    json to_json() const override;

    WriteAsOneItemList* items;
};

class ArrayElement final : public host_object<ArrayElement, IArrayElement>, public Dumpable {
public:
    explicit ArrayElement(Host& host) : host_object(host, "ArrayElement") {}
    HRESULT STDMETHODCALLTYPE get_Index(SHORT* index) noexcept override;
    HRESULT STDMETHODCALLTYPE put_Index(SHORT index) noexcept override;
    HRESULT STDMETHODCALLTYPE putref_Reference(IItemRef* ref) noexcept override;
    HRESULT STDMETHODCALLTYPE put_Description(BSTR text) noexcept override;
    HRESULT STDMETHODCALLTYPE put_Help(BSTR text) noexcept override;
    json to_json() const override;

    SHORT index = 0;
    ItemRef* reference = nullptr;
    std::optional<std::u16string> description;
    std::optional<std::u16string> help;
};

class ArrayElementList final
    : public positioned_list<ArrayElementList, IArrayElementList, ArrayElement, IArrayElement> {
public:
    explicit ArrayElementList(Host& host) : positioned_list(host, "ArrayElementList", "IArrayElementList") {}
    HRESULT STDMETHODCALLTYPE get__NewEnum(IUnknown** result) noexcept override;
};

class ArrayAttrs final : public attrs_object<ArrayAttrs, IArrayAttrs> {
public:
    explicit ArrayAttrs(Host& host);
    HRESULT STDMETHODCALLTYPE put_Help(BSTR text) noexcept override;
    HRESULT STDMETHODCALLTYPE putref_Elements(IArrayElementList* list) noexcept override;
    HRESULT STDMETHODCALLTYPE get_Elements(IArrayElementList** result) noexcept override;
    json to_json() const override;

    // The host's own content, set up by a test in place of the array's builder and not
    // logged: the array counts as built, so the Kernel answers from these elements and
    // never has the plug-in build it. hold_empty() starts a new, empty element list;
    // hold_element() adds an element that stands for the registered item (name, kind).
    ArrayAttrs& hold_empty();
    ArrayAttrs& hold_element(SHORT index, std::u16string_view item, ItemKind kind);

    std::optional<std::u16string> help;
    ArrayElementList* elements;
};

class CollectionMember final : public host_object<CollectionMember, ICollectionMember>, public Dumpable {
public:
    explicit CollectionMember(Host& host) : host_object(host, "CollectionMember") {}
    HRESULT STDMETHODCALLTYPE put_Name(BSTR name) noexcept override;
    HRESULT STDMETHODCALLTYPE putref_Reference(IItemRef* ref) noexcept override;
    HRESULT STDMETHODCALLTYPE put_Description(BSTR text) noexcept override;
    HRESULT STDMETHODCALLTYPE put_Help(BSTR text) noexcept override;
    json to_json() const override;

    std::u16string name;
    ItemRef* reference = nullptr;
    std::optional<std::u16string> description;
    std::optional<std::u16string> help;
};

class CollectionMemberList final
    : public appending_list<CollectionMemberList, ICollectionMemberList, CollectionMember, ICollectionMember> {
public:
    explicit CollectionMemberList(Host& host) : appending_list(host, "CollectionMemberList", "ICollectionMemberList") {}
};

class CollectionAttrs final : public attrs_object<CollectionAttrs, ICollectionAttrs> {
public:
    explicit CollectionAttrs(Host& host);
    HRESULT STDMETHODCALLTYPE put_Label(BSTR text) noexcept override;
    HRESULT STDMETHODCALLTYPE putref_Members(ICollectionMemberList* list) noexcept override;
    HRESULT STDMETHODCALLTYPE get_Members(ICollectionMemberList** result) noexcept override;
    json to_json() const override;

    // As for ArrayAttrs: the collection's content as a test holds it, by member name.
    CollectionAttrs& hold_empty();
    CollectionAttrs& hold_member(std::u16string_view name, std::u16string_view item, ItemKind kind);

    std::optional<std::u16string> label;
    CollectionMemberList* members;
};

// --- the host's own objects ---

class ItemCollection final : public host_object<ItemCollection, IItemCollection> {
public:
    explicit ItemCollection(Host& host) : host_object(host, "ItemCollection") {}
    HRESULT STDMETHODCALLTYPE Lookup(IItemRef** ref, IDispatch** result) noexcept override;
    HRESULT STDMETHODCALLTYPE Add(IModelItem** item) noexcept override;

    // The first registered item with this name and kind.
    AttrsObject* find(std::u16string_view name, LONG kind) const;

    std::vector<ModelItem*> entries;
};

class Diagnostics final : public host_object<Diagnostics, IDiagnostics> {
public:
    explicit Diagnostics(Host& host) : host_object(host, "Diagnostics") {}
    HRESULT STDMETHODCALLTYPE Report(BSTR* text) noexcept override;
};

class Kernel final : public host_object<Kernel, IKernel> {
public:
    explicit Kernel(Host& host) : host_object(host, "Kernel") {}
    HRESULT STDMETHODCALLTYPE GetVarAttrs(IItemRef** ref, IDispatch** result) noexcept override;
    HRESULT STDMETHODCALLTYPE GetArrayAttrs(IItemRef** ref, IDispatch** result) noexcept override;
    HRESULT STDMETHODCALLTYPE GetArrayElement(IDispatch** array, VARIANT* index, IDispatch** result) noexcept override;
    HRESULT STDMETHODCALLTYPE GetCollectionMember(IDispatch** collection, VARIANT* member,
                                                  IDispatch** result) noexcept override;
    HRESULT STDMETHODCALLTYPE GetMethodAttrs(IItemRef** ref, IDispatch** result) noexcept override;

    // The registered item named by `ref`, built through the plug-in the first time it
    // is asked for, so that what other items copy from it is real.
    AttrsObject* resolve(IItemRef* ref, ItemKind kind);
    // The same for a registered item found otherwise (an array element's collection).
    AttrsObject* built(AttrsObject* attrs);

    // The builds of referenced items that failed: the request goes on with the item as it
    // is, and the demo host shows which item and which code.
    struct FailedBuild {
        std::u16string name;
        ItemKind kind;
        HRESULT result;
    };
    std::vector<FailedBuild> failed_builds;

private:
    HRESULT get_attrs(const char* name, IItemRef** ref, ItemKind kind, IDispatch** result) noexcept;
};

class ComponentModel final : public host_object<ComponentModel, IComponentModel> {
public:
    ComponentModel(Host& host, ItemCollection& items, Diagnostics& diagnostics)
        : host_object(host, "ComponentModel"), m_items(items), m_diagnostics(diagnostics)
    {
    }
    HRESULT STDMETHODCALLTYPE get_Items(IItemCollection** result) noexcept override;
    HRESULT STDMETHODCALLTYPE get_Diagnostics(IDiagnostics** result) noexcept override;
    // The builtins object of the host's method runs (Host::builtins).
    HRESULT STDMETHODCALLTYPE GetBuiltins(IModelItem** method, BSTR* name, IDispatch** result) noexcept override;

private:
    ItemCollection& m_items;
    Diagnostics& m_diagnostics;
};

// The automation runtime's keyed collection: items kept in order under optional keys.
class KeyedCollection final : public host_object<KeyedCollection, IKeyedCollection> {
public:
    explicit KeyedCollection(Host& host) : host_object(host, "Collection") {}
    HRESULT STDMETHODCALLTYPE Item(VARIANT* index, VARIANT* result) noexcept override;
    HRESULT STDMETHODCALLTYPE Add(VARIANT* item, VARIANT* key, VARIANT* before, VARIANT* after) noexcept override;
    HRESULT STDMETHODCALLTYPE Count(LONG* result) noexcept override;
    HRESULT STDMETHODCALLTYPE Remove(VARIANT* index) noexcept override;
    HRESULT STDMETHODCALLTYPE _NewEnum(IUnknown** result) noexcept override;

    struct Entry {
        std::u16string key;
        variant item;
    };
    std::vector<Entry> entries;

private:
    std::optional<std::size_t> position(const VARIANT* index) const;
};

// The standard enumeration over a snapshot of a list.
class Enumerator final : public host_object<Enumerator, IEnumVARIANT> {
public:
    Enumerator(Host& host, std::vector<variant> items) : host_object(host, "Enumerator"), m_items(std::move(items)) {}
    // Like any enumerator, it lets go of its items with its last reference.
    ULONG STDMETHODCALLTYPE Release() noexcept override;
    HRESULT STDMETHODCALLTYPE Next(ULONG count, VARIANT* items, ULONG* fetched) noexcept override;
    HRESULT STDMETHODCALLTYPE Skip(ULONG count) noexcept override;
    HRESULT STDMETHODCALLTYPE Reset() noexcept override;
    HRESULT STDMETHODCALLTYPE Clone(IEnumVARIANT** result) noexcept override;

private:
    std::vector<variant> m_items;
    std::size_t m_next = 0;
};

}  // namespace zeb::standin
