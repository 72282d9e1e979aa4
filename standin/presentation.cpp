/*
 * Implements the setters and getters of the menu, edit display, relation, array and collection
 * items. Each setter hands its name and arguments to op() together with the change it makes. Each
 * getter hands get() a function that makes the returned interface. Every constructor makes its
 * empty lists through the host, so a getter has a list to return before any putref call; a putref
 * only swaps the pointer to the list. The hold_ methods fill array and collection content
 * directly, mark the item built, and make their element references without a host operation.
 */
#include "standin/presentation.h"

#include "standin/arguments.h"
#include "standin/automation.h"

namespace zeb::standin {

namespace {

// A reference the host itself holds, made without a host operation.
ItemRef& named_ref(Host& host, std::u16string_view name, ItemKind kind)
{
    // The host makes and keeps the object, so the returned reference stays valid as long as the
    // host does. The kind is stored as its LONG value, the same form Session::execute passes to
    // items().find.
    auto& ref = host.make<ItemRef>();
    ref.name = name;
    ref.kind = static_cast<LONG>(kind);
    return ref;
}

}  // namespace

// --- menus and edit display ---

HRESULT STDMETHODCALLTYPE MenuItem::putref_Reference(IItemRef* ref) noexcept
{
    // Setting reference_put records that the setter ran at all, so a caller can tell a put of a
    // null reference apart from no put; reference alone would be null in both cases.
    return op("IMenuItem.putref_Reference", {object_arg(ref)}, [&] {
        reference_put = true;
        reference = object_of<ItemRef>(ref);
    });
}
// The index arrives by pointer and is read through value_of, while the flag arrives by value.
HRESULT STDMETHODCALLTYPE MenuItem::put_Qualifier(LONG* index, VARIANT_BOOL value) noexcept
{
    return op("IMenuItem.put_Qualifier", {number_arg(index), bool_arg(value)}, [&] {
        // Only True puts are recorded, and a False put does not remove an earlier True one. For
        // example, putting 3 True, 5 False and then 3 True leaves qualifiers as {3, 3}.
        if (value != VARIANT_FALSE) {
            qualifiers.push_back(value_of(index));
        }
    });
}

// The empty item list is made here so that get_Items has something to return before any
// putref_Items call.
MenuAttrs::MenuAttrs(Host& host)
    : attrs_object(host, "MenuAttrs", ItemKind::MENU, "IMenuAttrs"), items(&host.make<MenuItemList>())
{
}
HRESULT STDMETHODCALLTYPE MenuAttrs::put_Label(BSTR text) noexcept
{
    // Stores the text into the optional label, which stays empty until this setter is called.
    return op(name_of("put_Label"), {text_arg(text)}, [&] { label = text_of(text); });
}
HRESULT STDMETHODCALLTYPE MenuAttrs::putref_Items(IMenuItemList* list) noexcept
{
    // Only the pointer changes. The list made in the constructor is not freed here, since the host
    // made it.
    return op(name_of("putref_Items"), {object_arg(list)}, [&] { items = object_of<MenuItemList>(list); });
}
HRESULT STDMETHODCALLTYPE MenuAttrs::get_Items(IMenuItemList** result) noexcept
{
    // When items is null, an empty com_ptr is what get() is given to return.
    return get(name_of("get_Items"), result,
               [&] { return items != nullptr ? items->ref<IMenuItemList>() : com_ptr<IMenuItemList>(); });
}

HRESULT STDMETHODCALLTYPE EditDisplayItem::putref_Reference(IItemRef* ref) noexcept
{
    // Same pattern as MenuItem: the flag marks the put even when the reference is null.
    return op("IEditDisplayItem.putref_Reference", {object_arg(ref)}, [&] {
        reference_put = true;
        reference = object_of<ItemRef>(ref);
    });
}

// The two lists are separate objects, so they are shared only if a caller puts the same list into
// both.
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
    // Replaces only the display list; edit_items is untouched.
    return op(name_of("putref_DisplayItems"), {object_arg(list)},
              [&] { display_items = object_of<EditDisplayItemList>(list); });
}
HRESULT STDMETHODCALLTYPE EditDisplayAttrs::get_DisplayItems(IEditDisplayItemList** result) noexcept
{
    return get(name_of("get_DisplayItems"), result, [&] {
        // Returns a new interface on the current display list, or an empty com_ptr when the
        // pointer is null.
        return display_items != nullptr ? display_items->ref<IEditDisplayItemList>() : com_ptr<IEditDisplayItemList>();
    });
}
HRESULT STDMETHODCALLTYPE EditDisplayAttrs::putref_EditItems(IEditDisplayItemList* list) noexcept
{
    // Replaces only the edit list; display_items is untouched.
    return op(name_of("putref_EditItems"), {object_arg(list)},
              [&] { edit_items = object_of<EditDisplayItemList>(list); });
}
HRESULT STDMETHODCALLTYPE EditDisplayAttrs::get_EditItems(IEditDisplayItemList** result) noexcept
{
    return get(name_of("get_EditItems"), result, [&] {
        return edit_items != nullptr ? edit_items->ref<IEditDisplayItemList>() : com_ptr<IEditDisplayItemList>();
    });
}

// --- relations ---

RefreshSpecifier::RefreshSpecifier(Host& host)
    : attrs_object(host, "RefreshSpecifier", ItemKind::REFRESH, "IRefreshSpecifier"),
      dependents(&host.make<RelationRefList>()),
      sources(&host.make<RelationRefList>())
{
}
HRESULT STDMETHODCALLTYPE RefreshSpecifier::putref_Dependents(IRelationRefList* list) noexcept
{
    // Dependents and sources are independent lists, so replacing one leaves the other as it was.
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
    return get(name_of("get_Sources"), result,
               [&] { return sources != nullptr ? sources->ref<IRelationRefList>() : com_ptr<IRelationRefList>(); });
}

// Unlike RefreshSpecifier, only a dependents list is made here, because this item has no sources.
UnitSpecifier::UnitSpecifier(Host& host)
    : attrs_object(host, "UnitSpecifier", ItemKind::UNIT, "IUnitSpecifier"), dependents(&host.make<RelationRefList>())
{
}
// The reference arrives as a pointer to an interface pointer, so value_of reads it before
// object_of turns it into the host's ItemRef.
HRESULT STDMETHODCALLTYPE UnitSpecifier::putref_UnitVar(IItemRef** ref) noexcept
{
    return op(name_of("putref_UnitVar"), {object_arg(ref)}, [&] {
        // unit_var_put records that this setter was called, in the same way as the reference_put
        // flags.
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

HRESULT STDMETHODCALLTYPE WriteAsOneItem::putref_Reference(IItemRef* ref) noexcept
{
    return op("IWriteAsOneItem.putref_Reference", {object_arg(ref)}, [&] {
        reference_put = true;
        reference = object_of<ItemRef>(ref);
    });
}

// The item list starts empty and belongs to the host, like the other attribute lists.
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

// --- arrays and collection ---

HRESULT STDMETHODCALLTYPE ArrayElement::get_Index(SHORT* result) noexcept
{
    // The index getter runs through op() rather than get(), with no arguments. A null result
    // pointer makes the body throw E_POINTER before anything is written.
    return op("IArrayElement.get_Index", {}, [&] {
        if (result == nullptr) {
            throw_hresult(E_POINTER);
        }
        *result = index;
    });
}
HRESULT STDMETHODCALLTYPE ArrayElement::put_Index(SHORT i) noexcept
{
    // Stores the short as given; get_Index returns the last value put, or 0 if none was.
    return op("IArrayElement.put_Index", {number_arg(i)}, [&] { index = i; });
}
HRESULT STDMETHODCALLTYPE ArrayElement::putref_Reference(IItemRef* ref) noexcept
{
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

HRESULT STDMETHODCALLTYPE ArrayElementList::get__NewEnum(IUnknown** result) noexcept
{
    // Builds a snapshot. The element pointers are copied into a local vector in entries order and
    // then moved into a new host-made Enumerator. Elements appended to entries afterwards do not
    // appear in an enumerator that was already handed out.
    return get("IArrayElementList.get__NewEnum", result, [&] {
        std::vector<variant> items;
        for (ArrayElement* element : entries) {
            items.push_back(variant::object(element->ref<IDispatch>()));
        }
        return host().make<Enumerator>(std::move(items)).ref<IUnknown>();
    });
}

// Makes the empty element list that hold_element appends to and that get_Elements returns.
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
    // Setting built makes Session::build_once skip compute for this item. The new list replaces
    // whatever the constructor or a putref set, and the old one stays with the host.
    built = true;
    elements = &host().make<ArrayElementList>();
    return *this;
}
ArrayAttrs& ArrayAttrs::hold_element(SHORT index, std::u16string_view item, ItemKind kind)
{
    // Appends to the current list without sorting or checking indexes. For example,
    // hold_element(2, ...) followed by hold_element(0, ...) leaves entries with indexes 2 and 0,
    // in that order. To drop earlier entries, call hold_empty first.
    built = true;
    auto& element = host().make<ArrayElement>();
    element.index = index;
    // The element's reference is made by named_ref, so it is not a reference that the plug-in put.
    element.reference = &named_ref(host(), item, kind);
    elements->entries.push_back(&element);
    return *this;
}

HRESULT STDMETHODCALLTYPE CollectionMember::put_Name(BSTR text) noexcept
{
    // Stores the member's name, which hold_member sets directly instead.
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

// The member list starts empty and is host-made, so get_Members works before putref_Members.
CollectionAttrs::CollectionAttrs(Host& host)
    : attrs_object(host, "CollectionAttrs", ItemKind::COLLECTION, "ICollectionAttrs"),
      members(&host.make<CollectionMemberList>())
{
}
HRESULT STDMETHODCALLTYPE CollectionAttrs::put_Label(BSTR text) noexcept
{
    return op(name_of("put_Label"), {text_arg(text)}, [&] { label = text_of(text); });
}
HRESULT STDMETHODCALLTYPE CollectionAttrs::putref_Members(ICollectionMemberList* list) noexcept
{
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
    // Works like ArrayAttrs::hold_empty: the item counts as built, and a fresh member list
    // replaces the current one.
    built = true;
    members = &host().make<CollectionMemberList>();
    return *this;
}
CollectionAttrs& CollectionAttrs::hold_member(std::u16string_view member, std::u16string_view item, ItemKind kind)
{
    // Appends one member in call order. Member names are not checked, so two calls with the same
    // name give two entries.
    built = true;
    auto& entry = host().make<CollectionMember>();
    entry.name = member;
    entry.reference = &named_ref(host(), item, kind);
    members->entries.push_back(&entry);
    return *this;
}

}  // namespace zeb::standin
