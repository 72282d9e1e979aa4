/*
 * Resolves array[index].MEMBER references through Kernel calls and posts a positioned diagnostic
 * for each one that fails. resolve_array_member runs the single steps in order: the array and its
 * model item, the index, the array object fetched again, the element, its collection, the member,
 * then the kind check against the policy. Each step gives nothing back as nothing, so the caller
 * decides whether to test it. required turns a nothing that the next call would use into
 * E_POINTER.
 */
#include "recipes/array_member.h"

#include "recipes/references.h"

namespace zeb {

namespace {

// Right-aligned in `width` characters; a wider number keeps all its digits.
void append_right_aligned(std::u16string& out, int number, std::size_t width)
{
    const std::string digits = std::to_string(number);
    if (digits.size() < width) {
        out.append(width - digits.size(), u' ');
    }
    out.append(digits.begin(), digits.end());
}

// The kind is read once for each kind the place allows, every read before the decision,
// as the device description does (context.h): once where only a variable will do, four
// times for a menu item.
bool accepts(const com_ptr<IItemRef>& ref, const MemberPolicy& policy)
{
    bool accepted = false;
    // kind_of stands left of || so that the read happens on every pass. With accepted first, a
    // match would short-circuit the remaining reads: a VARIABLE under the menu policy would be
    // read once instead of four times.
    for (ItemKind allowed : policy.allowed) {
        accepted = (kind_of(ref) == static_cast<LONG>(allowed)) || accepted;
    }
    return accepted;
}

// A result the next step calls with: nothing there is a failure like any other.
template <class I>
const com_ptr<I>& required(const com_ptr<I>& object)
{
    // Returns the same reference it was given, so callers can chain .get() on it.
    if (!object) {
        throw_hresult(E_POINTER);
    }
    return object;
}

}  // namespace

std::u16string reference_diagnostic(const DdPosition& at, std::u16string_view text)
{
    std::u16string out(at.path);
    out += u':';
    append_right_aligned(out, at.line, 4);
    out += u',';
    append_right_aligned(out, at.column, 3);
    out += u": ";
    out += text;
    return out;
}

void post_reference_diagnostic(const Context& context, const DdPosition& at, std::u16string_view text)
{
    com_ptr<IDiagnostics> sink;
    check(context.model->get_Diagnostics(sink.put()));
    bstr copy(reference_diagnostic(at, text));
    check(sink->Report(copy.address()));
}

com_ptr<IArrayAttrs> find_array(const Context& context, std::u16string_view array)
{
    auto ref = make_item_ref(array, ItemKind::ARRAY);
    com_ptr<IDispatch> found;
    check(context.kernel->GetArrayAttrs(ref.address(), found.put()));
    return taken_as<IArrayAttrs>(found);
}

variant index_value(const Context& context, const ElementIndex& index)
{
    // An empty variable name selects the constant, so no Kernel call is made for it.
    if (index.variable.empty()) {
        return variant::i2(index.constant);
    }
    auto ref = make_item_ref(index.variable, ItemKind::VARIABLE);
    com_ptr<IDispatch> found;
    check(context.kernel->GetVarAttrs(ref.address(), found.put()));
    variant value;
    check(found.as<IVarAttrs>()->get_Value(value.put()));
    return value;
}

com_ptr<IModelItem> find_element(const Context& context, IDispatch* array_object, variant& index)
{
    // Held in a com_ptr of its own so that its address can go to GetArrayElement as the
    // IDispatch** it takes; find_member does the same with the collection.
    auto array = com_ptr<IDispatch>::copy_from(array_object);
    com_ptr<IDispatch> found;
    check(context.kernel->GetArrayElement(array.address(), index.get(), found.put()));
    return taken_as<IModelItem>(found);
}

com_ptr<IModelItem> find_array_element(const Context& context, std::u16string_view array, const ElementIndex& index)
{
    // The index is read after the array's model item and before the array object is fetched again.
    // Moving it would reorder the calls the host sees.
    const com_ptr<IModelItem> array_item = model_item_of(find_array(context, array));
    variant at = index_value(context, index);
    com_ptr<IDispatch> array_object;
    check(array_item->get_ArrayAttrs(array_object.put()));
    return find_element(context, required(array_object).get(), at);
}

com_ptr<IModelItem> find_member(const Context& context, IDispatch* collection_object, std::u16string_view member)
{
    auto collection = com_ptr<IDispatch>::copy_from(collection_object);
    variant name = variant::text(member);
    com_ptr<IDispatch> found;
    check(context.kernel->GetCollectionMember(collection.address(), name.get(), found.put()));
    return taken_as<IModelItem>(found);
}

com_ptr<IItemRef> item_ref_of(const com_ptr<IModelItem>& item)
{
    com_ptr<IDispatch> ref;
    check(item->get_ItemRef(ref.put()));
    return ref.as<IItemRef>();
}

LONG kind_of(const com_ptr<IItemRef>& ref)
{
    LONG kind = 0;
    check(ref->get_Kind(&kind));
    return kind;
}

ResolvedMember resolve_array_member(const Context& context, const ArrayMember& reference, const DdPosition& at,
                                    const MemberPolicy& policy)
{
    com_ptr<IModelItem> found = find_array_element(context, reference.array, reference.index);
    if (!found) {
        // A missing element counts once for itself and once more as a missing member.
        post_reference_diagnostic(context, at, reference_text::not_found);
    } else {
        com_ptr<IDispatch> collection;
        check(found->get_CollectionAttrs(collection.put()));
        // The conditional evaluates required only when the policy does not pass the collection on.
        found = find_member(context, policy.collection_passed_on ? collection.get() : required(collection).get(),
                            reference.member);
    }
    if (!found) {
        post_reference_diagnostic(context, at, reference_text::not_found);
        return {};
    }
    com_ptr<IItemRef> ref = item_ref_of(found);
    // For example, a MENU member under variable_member posts not_variables and gives nothing.
    if (!accepts(ref, policy)) {
        post_reference_diagnostic(context, at, policy.wrong_kind);
        return {};
    }
    return {std::move(found), std::move(ref)};
}

}  // namespace zeb
