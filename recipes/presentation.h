// The recipes of the edit display, the arrays, the collection and the three kinds of
// relation, each written once: the items are data that one procedure per kind writes
// into the host's object.
#pragma once

#include "recipes/menu.h"

namespace zeb {

namespace pres {

// The edit display: display items shown, edit items edited, each list in DD order.
struct EditDisplay {
    std::u16string_view label;
    Table<Reference> display_items;  // resolved: variables only
    Table<Reference> edit_items;
};

struct ArrayElement {
    SHORT index = 0;
    // An item by name, or element(...) for what another array's element stands for.
    Reference reference;
    std::u16string_view description;
    std::u16string_view help;  // put even when empty
};

struct Array {
    std::u16string_view help{};  // empty: the array has none and none is put
    Table<ArrayElement> elements;
};

struct CollectionMember {
    std::u16string_view name;      // the key GetCollectionMember finds it by
    std::u16string_view variable;  // the VARIABLE it stands for
    std::u16string_view description;
    std::u16string_view help;
};

struct Collection {
    std::u16string_view label;
    Table<CollectionMember> members;
};

// Relation entries are variables; a resolved one that is not accepted is left out.
struct RefreshRelation {
    Table<Reference> dependents;
    Table<Reference> sources;
};

struct UnitRelation {
    Reference unit_var;
    Table<Reference> dependents;
};

struct WriteAsOneRelation {
    Table<Reference> items;
};

// Each writes its item into the object in Obj and returns a new reference to it.
com_ptr<IEditDisplayAttrs> build(const Context& context, IEditDisplayAttrs** Obj, const EditDisplay& data);
com_ptr<IArrayAttrs> build(const Context& context, IArrayAttrs** Obj, const Array& data);
com_ptr<ICollectionAttrs> build(const Context& context, ICollectionAttrs** Obj, const Collection& data);
com_ptr<IRefreshSpecifier> build(const Context& context, IRefreshSpecifier** Obj, const RefreshRelation& data);
com_ptr<IUnitSpecifier> build(const Context& context, IUnitSpecifier** Obj, const UnitRelation& data);
com_ptr<IWriteAsOneSpecifier> build(const Context& context, IWriteAsOneSpecifier** Obj, const WriteAsOneRelation& data);

}  // namespace pres

}  // namespace zeb
