// The stand-in host's classes of the items that present and group others: menus, the
// edit display, the relations (refresh, unit, write-as-one), arrays and the collection.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "standin/items.h"

namespace zeb::standin {

// One entry of a menu: the item it refers to, plus the qualifier indexes put True on it.
class MenuItem final : public host_object<MenuItem, IMenuItem> {
public:
    explicit MenuItem(Host& host) : host_object(host, "MenuItem") {}
    HRESULT STDMETHODCALLTYPE putref_Reference(IItemRef* ref) noexcept override;
    HRESULT STDMETHODCALLTYPE put_Qualifier(LONG* index, VARIANT_BOOL value) noexcept override;

    // True once putref_Reference has run, even if it put a null reference.
    bool reference_put = false;
    ItemRef* reference = nullptr;
    std::vector<LONG> qualifiers;  // indexes put True, in the order put
};

// The list of menu entries that MenuAttrs returns from get_Items.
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

    std::optional<std::u16string> label;
    // Set to a host-made empty list by the constructor and replaced by putref_Items.
    MenuItemList* items;
};

// One entry of the edit display, holding only a reference and the flag showing it was put.
class EditDisplayItem final : public host_object<EditDisplayItem, IEditDisplayItem> {
public:
    explicit EditDisplayItem(Host& host) : host_object(host, "EditDisplayItem") {}
    HRESULT STDMETHODCALLTYPE putref_Reference(IItemRef* ref) noexcept override;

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

    std::optional<std::u16string> label;
    // The display and edit lists start as two distinct host-made lists.
    EditDisplayItemList* display_items;
    EditDisplayItemList* edit_items;
};

// A list of plain item references, shared by the refresh and unit specifiers for their dependents
// and sources.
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

    // Both pointers start as lists made by the host in the constructor, and each putref replaces
    // one of them.
    RelationRefList* dependents;
    RelationRefList* sources;
};

class UnitSpecifier final : public attrs_object<UnitSpecifier, IUnitSpecifier> {
public:
    explicit UnitSpecifier(Host& host);
    HRESULT STDMETHODCALLTYPE putref_UnitVar(IItemRef** ref) noexcept override;
    HRESULT STDMETHODCALLTYPE putref_Dependents(IRelationRefList* list) noexcept override;
    HRESULT STDMETHODCALLTYPE get_Dependents(IRelationRefList** result) noexcept override;

    // True once putref_UnitVar has run, whatever reference it carried.
    bool unit_var_put = false;
    ItemRef* unit_var = nullptr;
    RelationRefList* dependents;
};

// One entry of a write-as-one group: a reference, plus the flag showing it was put.
class WriteAsOneItem final : public host_object<WriteAsOneItem, IWriteAsOneItem> {
public:
    explicit WriteAsOneItem(Host& host) : host_object(host, "WriteAsOneItem") {}
    HRESULT STDMETHODCALLTYPE putref_Reference(IItemRef* ref) noexcept override;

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

    // Starts as an empty host-made list; putref_Items replaces it.
    WriteAsOneItemList* items;
};

class ArrayElement final : public host_object<ArrayElement, IArrayElement> {
public:
    explicit ArrayElement(Host& host) : host_object(host, "ArrayElement") {}
    HRESULT STDMETHODCALLTYPE get_Index(SHORT* index) noexcept override;
    HRESULT STDMETHODCALLTYPE put_Index(SHORT index) noexcept override;
    HRESULT STDMETHODCALLTYPE putref_Reference(IItemRef* ref) noexcept override;
    HRESULT STDMETHODCALLTYPE put_Description(BSTR text) noexcept override;
    HRESULT STDMETHODCALLTYPE put_Help(BSTR text) noexcept override;

    // The index is read by get_Index and set by put_Index or hold_element; it stays 0 until one of
    // them runs.
    SHORT index = 0;
    // Set by putref_Reference or, for held content, to a reference made by the host.
    ItemRef* reference = nullptr;
    std::optional<std::u16string> description;
    std::optional<std::u16string> help;
};

// The only list here that overrides get__NewEnum, which enumerates a snapshot of its entries.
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

    // The host's own content, set up by a test in place of the array's builder and not
    // logged: the array counts as built, so the Kernel answers from these elements and
    // never has the plug-in build it. hold_empty() starts a new, empty element list;
    // hold_element() adds an element that stands for the registered item (name, kind).
    ArrayAttrs& hold_empty();
    ArrayAttrs& hold_element(SHORT index, std::u16string_view item, ItemKind kind);

    std::optional<std::u16string> help;
    // Points to the list that the hold_ methods fill: the constructor's list until hold_empty or
    // putref_Elements replaces it.
    ArrayElementList* elements;
};

class CollectionMember final : public host_object<CollectionMember, ICollectionMember> {
public:
    explicit CollectionMember(Host& host) : host_object(host, "CollectionMember") {}
    HRESULT STDMETHODCALLTYPE put_Name(BSTR name) noexcept override;
    HRESULT STDMETHODCALLTYPE putref_Reference(IItemRef* ref) noexcept override;
    HRESULT STDMETHODCALLTYPE put_Description(BSTR text) noexcept override;
    HRESULT STDMETHODCALLTYPE put_Help(BSTR text) noexcept override;

    // Unlike description and help, the name is not optional; it is an empty string until put_Name
    // or hold_member sets it.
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

    // As for ArrayAttrs: the collection's content as a test holds it, by member name.
    CollectionAttrs& hold_empty();
    // The name is the member name; item and kind name the registered item that the member's
    // reference points to.
    CollectionAttrs& hold_member(std::u16string_view name, std::u16string_view item, ItemKind kind);

    std::optional<std::u16string> label;
    // Starts as a host-made empty list. hold_empty and putref_Members replace it, and hold_member
    // appends to it.
    CollectionMemberList* members;
};

}  // namespace zeb::standin
