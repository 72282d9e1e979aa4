#include "recipes/presentation.h"

#include <iterator>
#include <span>

#include "recipes/references.h"

namespace zeb::pres {

namespace {

// An item's own reference, which the host hands out as a plain object, passed on as it
// came: unqueried, as the reference it is.
com_ptr<IItemRef> as_returned(com_ptr<IDispatch> object)
{
    return com_ptr<IItemRef>::attach(static_cast<IItemRef*>(object.detach()));
}

// --- edit display ---

using EditListGetter = HRESULT (STDMETHODCALLTYPE IEditDisplayAttrs::*)(IEditDisplayItemList**);

// Each item goes in first (Before 1), so the items are added last DD item first.
void add_edit_display_items(const Context& context, const com_ptr<IEditDisplayAttrs>& obj, EditListGetter list_of,
                            std::span<const Reference> items)
{
    for (auto entry = std::rbegin(items); entry != std::rend(items); ++entry) {
        com_ptr<IItemRef> ref = reference_of(context, *entry, variable_member);
        auto item = create_instance<IEditDisplayItem>(clsid::EditDisplayItem);
        check(item->putref_Reference(ref.get()));
        com_ptr<IEditDisplayItemList> list;
        check((obj.get()->*list_of)(list.put()));
        LONG before = 1;
        LONG after = 0;
        check(list->Add(item.address(), &before, &after));
    }
}

// --- arrays ---

// A plain reference, queried for IItemRef as it is handed on, or what another array's
// element stands for: that element's own reference as returned, or no reference call at
// all when the element is missing.
void put_element_reference(const Context& context, const com_ptr<IArrayElement>& element, const Reference& reference)
{
    if (!reference.resolved()) {
        check(element->putref_Reference(queried(make_item_ref(reference.name, reference.kind)).get()));
        return;
    }
    com_ptr<IModelItem> found = find_array_element(context, reference.member.array, reference.member.index);
    if (!found) {
        post_reference_diagnostic(context, reference.at, reference_text::not_found);
        return;
    }
    com_ptr<IDispatch> ref;
    check(found->get_ItemRef(ref.put()));
    check(element->putref_Reference(as_returned(std::move(ref)).get()));
}

// --- relations ---

template <class I>
using RefListGetter = HRESULT (STDMETHODCALLTYPE I::*)(IRelationRefList**);

// Appends each entry that stands for a variable; one that does not resolve is left out.
// A resolved entry goes to the list queried for IItemRef once more, right before the Add
// (context.h); a plain one as it was made.
template <class I>
void add_relation_entries(const Context& context, const com_ptr<I>& obj, RefListGetter<I> list_of,
                          std::span<const Reference> entries)
{
    for (const Reference& entry : entries) {
        com_ptr<IItemRef> ref = reference_of(context, entry, variable_member);
        if (!ref) {
            continue;
        }
        com_ptr<IRelationRefList> list;
        check((obj.get()->*list_of)(list.put()));
        if (entry.resolved()) {
            ref = queried(ref);
        }
        check(list->Add(ref.address()));
    }
}

// The unit variable; a resolved one is put as the member's reference asked anew (a call
// the device description makes, context.h), and not at all when it does not resolve.
void put_unit_var(const Context& context, const com_ptr<IUnitSpecifier>& obj, const Reference& reference)
{
    com_ptr<IItemRef> ref;
    if (reference.resolved()) {
        ResolvedMember found = resolve_array_member(context, reference.member, reference.at, variable_member);
        if (!found.ref) {
            return;
        }
        com_ptr<IDispatch> again;
        check(found.item->get_ItemRef(again.put()));
        ref = as_returned(std::move(again));
    } else {
        ref = make_item_ref(reference.name, reference.kind);
    }
    check(obj->putref_UnitVar(ref.address()));
}

}  // namespace

com_ptr<IEditDisplayAttrs> build(const Context& context, IEditDisplayAttrs** Obj, const EditDisplay& data)
{
    const auto obj = com_ptr<IEditDisplayAttrs>::copy_from(*Obj);
    check(obj->put_Label(bstr(data.label).get()));
    check(obj->putref_DisplayItems(create_instance<IEditDisplayItemList>(clsid::EditDisplayItemList).get()));
    add_edit_display_items(context, obj, &IEditDisplayAttrs::get_DisplayItems, data.display_items);
    check(obj->putref_EditItems(create_instance<IEditDisplayItemList>(clsid::EditDisplayItemList).get()));
    add_edit_display_items(context, obj, &IEditDisplayAttrs::get_EditItems, data.edit_items);
    return obj;
}

com_ptr<IArrayAttrs> build(const Context& context, IArrayAttrs** Obj, const Array& data)
{
    const auto obj = com_ptr<IArrayAttrs>::copy_from(*Obj);
    if (!data.help.empty()) {
        check(obj->put_Help(bstr(data.help).get()));
    }
    check(obj->putref_Elements(create_instance<IArrayElementList>(clsid::ArrayElementList).get()));
    for (const ArrayElement& entry : data.elements) {
        auto element = create_instance<IArrayElement>(clsid::ArrayElement);
        check(element->put_Index(entry.index));
        put_element_reference(context, element, entry.reference);
        check(element->put_Description(bstr(entry.description).get()));
        check(element->put_Help(bstr(entry.help).get()));
        com_ptr<IArrayElementList> list;
        check(obj->get_Elements(list.put()));
        LONG before = 0;  // (0, 0) appends
        LONG after = 0;
        check(list->Add(element.address(), &before, &after));
    }
    return obj;
}

com_ptr<ICollectionAttrs> build(const Context&, ICollectionAttrs** Obj, const Collection& data)
{
    const auto obj = com_ptr<ICollectionAttrs>::copy_from(*Obj);
    check(obj->put_Label(bstr(data.label).get()));
    check(obj->putref_Members(create_instance<ICollectionMemberList>(clsid::CollectionMemberList).get()));
    for (const CollectionMember& entry : data.members) {
        auto member = create_instance<ICollectionMember>(clsid::CollectionMember);
        check(member->put_Name(bstr(entry.name).get()));
        check(member->putref_Reference(queried(make_item_ref(entry.variable, ItemKind::VARIABLE)).get()));
        check(member->put_Description(bstr(entry.description).get()));
        check(member->put_Help(bstr(entry.help).get()));
        com_ptr<ICollectionMemberList> list;
        check(obj->get_Members(list.put()));
        check(list->Add(member.address()));
    }
    return obj;
}

com_ptr<IRefreshSpecifier> build(const Context& context, IRefreshSpecifier** Obj, const RefreshRelation& data)
{
    const auto obj = com_ptr<IRefreshSpecifier>::copy_from(*Obj);
    // The dependents are put and filled before the sources: the device description's order (context.h).
    check(obj->putref_Dependents(create_instance<IRelationRefList>(clsid::RelationRefList).get()));
    add_relation_entries(context, obj, &IRefreshSpecifier::get_Dependents, data.dependents);
    check(obj->putref_Sources(create_instance<IRelationRefList>(clsid::RelationRefList).get()));
    add_relation_entries(context, obj, &IRefreshSpecifier::get_Sources, data.sources);
    return obj;
}

com_ptr<IUnitSpecifier> build(const Context& context, IUnitSpecifier** Obj, const UnitRelation& data)
{
    const auto obj = com_ptr<IUnitSpecifier>::copy_from(*Obj);
    put_unit_var(context, obj, data.unit_var);
    check(obj->putref_Dependents(create_instance<IRelationRefList>(clsid::RelationRefList).get()));
    add_relation_entries(context, obj, &IUnitSpecifier::get_Dependents, data.dependents);
    return obj;
}

com_ptr<IWriteAsOneSpecifier> build(const Context& context, IWriteAsOneSpecifier** Obj, const WriteAsOneRelation& data)
{
    const auto obj = com_ptr<IWriteAsOneSpecifier>::copy_from(*Obj);
    check(obj->putref_Items(create_instance<IWriteAsOneItemList>(clsid::WriteAsOneItemList).get()));
    for (const Reference& entry : data.items) {
        com_ptr<IItemRef> ref = reference_of(context, entry, variable_member);
        if (!ref) {
            continue;
        }
        auto item = create_instance<IWriteAsOneItem>(clsid::WriteAsOneItem);
        check(item->putref_Reference(queried(ref).get()));
        com_ptr<IWriteAsOneItemList> list;
        check(obj->get_Items(list.put()));
        LONG before = 0;  // (0, 0) appends
        LONG after = 0;
        check(list->Add(item.address(), &before, &after));
    }
    return obj;
}

}  // namespace zeb::pres
