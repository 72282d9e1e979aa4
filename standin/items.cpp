/*
 * Implements the item reference's getters and its Init, and the model item's getters that hand out
 * its attribute object or its item reference. Every method runs its body through op or get, so
 * each call is logged, counted and can be failed by the host's failure plan before it reads or
 * changes a field.
 */
#include "standin/items.h"

#include "standin/arguments.h"

namespace zeb::standin {

std::string kind_name(LONG kind)
{
    static const char* const names[] = {"VARIABLE", "COMMAND", "MENU",         "EDIT_DISPLAY", "METHOD",
                                        "REFRESH",  "UNIT",    "WRITE_AS_ONE", "ARRAY",        "COLLECTION"};
    // Looks the name up by position in the table, so 8 gives "ARRAY". Any code outside 0 to 9
    // comes back as its decimal number, so an ItemRef never initialised (kind -1) shows "-1".
    return kind >= 0 && kind < 10 ? names[kind] : std::to_string(kind);
}

HRESULT STDMETHODCALLTYPE ItemRef::get_Name(BSTR* result) noexcept
{
    // The out parameter is nulled before op runs, so a planned failure or a null-pointer failure
    // still leaves the caller nothing to free.
    if (result != nullptr) {
        *result = nullptr;
    }
    return op("IItemRef.get_Name", {}, [&] { check(copy_text_to(name, result)); });
}

HRESULT STDMETHODCALLTYPE ItemRef::get_Kind(LONG* result) noexcept
{
    return op("IItemRef.get_Kind", {}, [&] {
        if (result == nullptr) {
            throw_hresult(E_POINTER);
        }
        *result = kind;
    });
}

HRESULT STDMETHODCALLTYPE ItemRef::Init(BSTR* new_name, LONG* new_kind) noexcept
{
    return op("IItemRef.Init", {text_arg(new_name), number_arg(new_kind)}, [&] {
        if (new_name == nullptr || new_kind == nullptr) {
            throw_hresult(E_POINTER);
        }
        name = text_of(*new_name);
        kind = *new_kind;
    });
}

std::string ItemRef::describe() const { return "ItemRef(" + quote_text(name) + ", " + std::to_string(kind) + ")"; }

HRESULT STDMETHODCALLTYPE ModelItem::get_ItemRef(IDispatch** result) noexcept
{
    return get("IModelItem.get_ItemRef", result,
               [&] { return attrs.item_ref != nullptr ? attrs.item_ref->ref<IDispatch>() : com_ptr<IDispatch>(); });
}

HRESULT ModelItem::attrs_of_kind(const char* name, ItemKind kind, IDispatch** result) noexcept
{
    return get(name, result, [&] {
        // Only the getter whose kind matches the attribute object hands out a new reference.
        // Asking a variable's record for its method attributes succeeds with null.
        return attrs.kind() == kind ? com_ptr<IDispatch>::copy_from(attrs.dispatch()) : com_ptr<IDispatch>();
    });
}

HRESULT STDMETHODCALLTYPE ModelItem::get_VarAttrs(IDispatch** result) noexcept
{
    return attrs_of_kind("IModelItem.get_VarAttrs", ItemKind::VARIABLE, result);
}
HRESULT STDMETHODCALLTYPE ModelItem::get_ArrayAttrs(IDispatch** result) noexcept
{
    return attrs_of_kind("IModelItem.get_ArrayAttrs", ItemKind::ARRAY, result);
}
HRESULT STDMETHODCALLTYPE ModelItem::get_CollectionAttrs(IDispatch** result) noexcept
{
    return attrs_of_kind("IModelItem.get_CollectionAttrs", ItemKind::COLLECTION, result);
}
HRESULT STDMETHODCALLTYPE ModelItem::get_MethodAttrs(IDispatch** result) noexcept
{
    return attrs_of_kind("IModelItem.get_MethodAttrs", ItemKind::METHOD, result);
}

std::string ModelItem::describe() const
{
    return "ModelItem(" + quote_text(attrs.name()) + ", " + std::to_string(static_cast<LONG>(attrs.kind())) + ")";
}

}  // namespace zeb::standin
