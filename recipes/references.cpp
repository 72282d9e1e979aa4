/*
 * Creates host ItemRef objects from a name and kind, and re-queries an existing reference for
 * IItemRef.
 */
#include "recipes/references.h"

namespace zeb {

com_ptr<IItemRef> make_item_ref(std::u16string_view name, ItemKind kind)
{
    auto ref = create_instance<IItemRef>(clsid::ItemRef);
    bstr text(name);
    LONG code = static_cast<LONG>(kind);
    check(ref->Init(text.address(), &code));
    return ref;
}

com_ptr<IItemRef> queried(const com_ptr<IItemRef>& ref) { return ref.as<IItemRef>(); }

}  // namespace zeb
