#include "server/registration.h"

#include "server/catalogue.h"

namespace zeb {

namespace {

// The two lists registration gets, held for the length of the call.
struct Lists {
    com_ptr<IReferenceList> commands;
    com_ptr<IReferenceList> relations;
};

// Registers one item of kind K: its attribute object and ItemRef, the reference on the
// list of its kind where it has one, and the item's record in the model's item
// collection, fetched anew for every item.
template <class K>
void register_item(const com_ptr<IComponentModel>& model, const Lists& lists, std::u16string_view name)
{
    auto attrs = create_instance<typename K::Interface>(K::attrs_class);
    auto ref = make_item_ref(name, K::kind);
    if constexpr (K::listed != Listed::none) {
        const auto& list = K::listed == Listed::commands ? lists.commands : lists.relations;
        LONG before = 0;
        LONG after = 0;
        check(list->Add(ref.address(), &before, &after));
    }
    check(attrs->putref_ItemRef(ref.address()));
    com_ptr<IItemCollection> items;
    check(model->get_Items(items.put()));
    com_ptr<IModelItem> item;
    check(attrs->get_ModelItem(item.put()));
    check(items->Add(item.address()));
}

template <class Row>
void register_rows(IComponentModel* ComponentModel, IReferenceList* CommandList, IReferenceList* RelationList,
                   std::span<const Row> rows)
{
    const auto model = com_ptr<IComponentModel>::copy_from(ComponentModel);
    const Lists lists{com_ptr<IReferenceList>::copy_from(CommandList),
                      com_ptr<IReferenceList>::copy_from(RelationList)};
    for (const Row& row : rows) {
        if constexpr (std::is_same_v<Row, RelationRow>) {
            visit_kind(
                row.kind, [&](auto kind) { register_item<decltype(kind)>(model, lists, row.name); },
                [] { throw_hresult(E_UNEXPECTED); });
        } else {
            register_item<typename Row::Kind>(model, lists, row.name);
        }
    }
}

}  // namespace

#define ZEB_DEFINE_REGISTRATION(init, procedure, rows)                                                         \
    void procedure(IComponentModel* ComponentModel, IReferenceList* CommandList, IReferenceList* RelationList) \
    {                                                                                                          \
        register_rows(ComponentModel, CommandList, RelationList, catalogue::rows());                           \
    }
ZEB_INIT_OPERATIONS(ZEB_DEFINE_REGISTRATION)
#undef ZEB_DEFINE_REGISTRATION

}  // namespace zeb
