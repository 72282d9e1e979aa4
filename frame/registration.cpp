/*
 * Creates one host attribute object for each catalogue row and gives it an item reference built
 * from the row's name and kind. It then adds that object's model item to the component model's
 * item collection. Each Register function walks one catalogue table. Commands, and the refresh and
 * unit relations, also put their reference on a host reference list; the other kinds ignore the
 * list parameters. The template argument of register_item picks the interface, and through
 * attrs_class the host class to create.
 */
#include "frame/registration.h"

#include "frame/catalogue.h"
#include "frame/references.h"

namespace zeb {

namespace {

// The host class of each kind's attribute object.
template <class I>
constexpr const CLSID& attrs_class();
// The primary template has no body, so register_item can be instantiated only for the ten
// interfaces specialized here.
template <>
constexpr const CLSID& attrs_class<IVarAttrs>()
{
    return clsid::VarAttrs;
}
template <>
constexpr const CLSID& attrs_class<ICmdAttrs>()
{
    return clsid::CmdAttrs;
}
template <>
constexpr const CLSID& attrs_class<IMenuAttrs>()
{
    return clsid::MenuAttrs;
}
template <>
constexpr const CLSID& attrs_class<IEditDisplayAttrs>()
{
    return clsid::EditDisplayAttrs;
}
template <>
constexpr const CLSID& attrs_class<IMethodAttrs>()
{
    return clsid::MethodAttrs;
}
template <>
constexpr const CLSID& attrs_class<IRefreshSpecifier>()
{
    return clsid::RefreshSpecifier;
}
template <>
constexpr const CLSID& attrs_class<IUnitSpecifier>()
{
    return clsid::UnitSpecifier;
}
template <>
constexpr const CLSID& attrs_class<IWriteAsOneSpecifier>()
{
    return clsid::WriteAsOneSpecifier;
}
template <>
constexpr const CLSID& attrs_class<IArrayAttrs>()
{
    return clsid::ArrayAttrs;
}
template <>
constexpr const CLSID& attrs_class<ICollectionAttrs>()
{
    return clsid::CollectionAttrs;
}

// Registers one item: its attribute object and ItemRef, the reference on the list
// when the kind is listed (`list` non-null), and the item's record in the model's
// item collection, fetched anew for every item.
template <class I>
void register_item(const com_ptr<IComponentModel>& model, std::u16string_view name, ItemKind kind,
                   const com_ptr<IReferenceList>* list = nullptr)
{
    auto attrs = create_instance<I>(attrs_class<I>());
    auto ref = make_item_ref(name, kind);
    if (list != nullptr) {
        // Add reports two counts through these locals; neither is read afterwards.
        LONG before = 0;
        LONG after = 0;
        check((*list)->Add(ref.address(), &before, &after));
    }
    // The attribute object and the reference list share the one reference made above.
    check(attrs->putref_ItemRef(ref.address()));
    com_ptr<IItemCollection> items;
    check(model->get_Items(items.put()));
    com_ptr<IModelItem> item;
    // The record added to the collection is the model item that the attribute object exposes, not
    // the attribute object itself.
    check(attrs->get_ModelItem(item.put()));
    check(items->Add(item.address()));
}

template <class Row>
void register_all(IComponentModel* ComponentModel, std::span<const Row> rows, ItemKind kind)
{
    // One reference to the model is held for the whole table, not one per row.
    const auto model = com_ptr<IComponentModel>::copy_from(ComponentModel);
    for (const auto& row : rows) {
        // The kind comes from the caller rather than from the row, so every row of a table is
        // registered under the same kind.
        register_item<typename Row::Interface>(model, row.name, kind);
    }
}

}  // namespace

void RegisterVariable(IComponentModel* ComponentModel, std::u16string_view name)
{
    // Each call copies its own model reference and puts the item on no list.
    register_item<IVarAttrs>(com_ptr<IComponentModel>::copy_from(ComponentModel), name, ItemKind::VARIABLE);
}

// Both list parameters go unused, so variables reach only the item collection.
void RegisterVariables(IComponentModel* ComponentModel, IReferenceList*, IReferenceList*)
{
    for (const auto& row : catalogue::variables()) {
        RegisterVariable(ComponentModel, row.name);
    }
}

void RegisterCommands(IComponentModel* ComponentModel, IReferenceList* CommandList, IReferenceList*)
{
    const auto model = com_ptr<IComponentModel>::copy_from(ComponentModel);
    // Every command is added to CommandList in catalogue order; the third parameter is ignored.
    const auto commands = com_ptr<IReferenceList>::copy_from(CommandList);
    for (const auto& row : catalogue::commands()) {
        register_item<ICmdAttrs>(model, row.name, ItemKind::COMMAND, &commands);
    }
}

void RegisterCollections(IComponentModel* ComponentModel, IReferenceList*, IReferenceList*)
{
    register_all(ComponentModel, catalogue::collections(), ItemKind::COLLECTION);
}

void RegisterMenus(IComponentModel* ComponentModel, IReferenceList*, IReferenceList*)
{
    register_all(ComponentModel, catalogue::menus(), ItemKind::MENU);
}

void RegisterEditDisplays(IComponentModel* ComponentModel, IReferenceList*, IReferenceList*)
{
    register_all(ComponentModel, catalogue::edit_displays(), ItemKind::EDIT_DISPLAY);
}

void RegisterMethods(IComponentModel* ComponentModel, IReferenceList*, IReferenceList*)
{
    register_all(ComponentModel, catalogue::methods(), ItemKind::METHOD);
}

void RegisterRelations(IComponentModel* ComponentModel, IReferenceList*, IReferenceList* RelationList)
{
    const auto model = com_ptr<IComponentModel>::copy_from(ComponentModel);
    const auto relations = com_ptr<IReferenceList>::copy_from(RelationList);
    for (const auto& row : catalogue::relations()) {
        // Each relation row carries its own kind, which both selects the interface and is stored
        // in the item reference.
        switch (row.kind) {
            case ItemKind::REFRESH:
                register_item<IRefreshSpecifier>(model, row.name, row.kind, &relations);
                break;
            case ItemKind::UNIT:
                register_item<IUnitSpecifier>(model, row.name, row.kind, &relations);
                break;
            default:  // the write-as-one relation is registered but not listed
                // Any kind other than REFRESH or UNIT is built as a write-as-one specifier.
                register_item<IWriteAsOneSpecifier>(model, row.name, row.kind);
                break;
        }
    }
}

void RegisterArrays(IComponentModel* ComponentModel, IReferenceList*, IReferenceList*)
{
    register_all(ComponentModel, catalogue::arrays(), ItemKind::ARRAY);
}

}  // namespace zeb
