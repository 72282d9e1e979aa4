#include "recipes/menu.h"

#include "recipes/references.h"

namespace zeb::pres {

com_ptr<IItemRef> reference_of(const Context& context, const Reference& reference, const MemberPolicy& policy)
{
    if (reference.resolved()) {
        return resolve_array_member(context, reference.member, reference.at, policy).ref;
    }
    return make_item_ref(reference.name, reference.kind);
}

namespace {

void add_item(const Context& context, const com_ptr<IMenuAttrs>& obj, const MenuEntry& entry)
{
    auto item = create_instance<IMenuItem>(clsid::MenuItem);
    // An item that does not resolve is added all the same, with no reference.
    com_ptr<IItemRef> ref = reference_of(context, entry.reference, menu_member);
    check(item->putref_Reference(ref.get()));
    for (unsigned bit = 0; bit < 32; ++bit) {
        if ((entry.flags.bits & (1u << bit)) != 0) {
            LONG index = static_cast<LONG>(bit);
            check(item->put_Qualifier(&index, VARIANT_TRUE));
        }
    }
    com_ptr<IMenuItemList> list;
    check(obj->get_Items(list.put()));
    LONG before = 0;  // (0, 0) appends: the list ends in menu order
    LONG after = 0;
    check(list->Add(item.address(), &before, &after));
}

}  // namespace

com_ptr<IMenuAttrs> build(const Context& context, IMenuAttrs** Obj, const Menu& menu)
{
    const auto obj = com_ptr<IMenuAttrs>::copy_from(*Obj);
    check(obj->put_Label(bstr(menu.label).get()));
    // A new, empty list: a second build leaves one set of items, not two.
    check(obj->putref_Items(create_instance<IMenuItemList>(clsid::MenuItemList).get()));
    for (const MenuEntry& entry : menu.items) {
        add_item(context, obj, entry);
    }
    return obj;
}

}  // namespace zeb::pres
