/*
 * Gives DD method bodies their runtime: overflow-checked integer arithmetic and conversions, and a
 * Method frame that owns the body's locals and a builtins object obtained on first use. A body
 * declares all its locals first; its first statement then obtains the builtins, and after that
 * declare refuses more locals. Each prompt hands the locals to the host by reference, calls its
 * builtin and then checks for abort. An abort runs the abort-method list through the MethodRunner
 * and unwinds with ended_by_abort, which run_method catches. resolve walks array, element,
 * collection and member, and falls back to nothing_name.
 */
#include "recipes/method.h"

#include <cmath>
#include <limits>

#include "com/variant.h"
#include "recipes/enumeration.h"
#include "recipes/references.h"

namespace zeb {

// --- the DD method's own arithmetic ---

namespace {

// Takes the exact result computed in 64 bits and narrows it only when it fits a LONG; e.g.
// 2147483647 + 1 gives 2147483648, above the maximum, so DISP_E_OVERFLOW is thrown instead of a
// wrap to -2147483648.
Long checked(long long result)
{
    if (result < std::numeric_limits<LONG>::min() || result > std::numeric_limits<LONG>::max()) {
        throw_hresult(DISP_E_OVERFLOW);
    }
    return static_cast<LONG>(result);
}

// Division and remainder both call this first, so a zero divisor becomes DISP_E_DIVBYZERO rather
// than undefined behaviour.
void require_divisor(Long b)
{
    if (b.value == 0) {
        throw_hresult(DISP_E_DIVBYZERO);
    }
}

}  // namespace

// The left operand is widened before the operation, so no sum, difference or product of two 32-bit
// values can overflow in 64 bits; checked then decides whether the result fits.
Long operator+(Long a, Long b) { return checked(static_cast<long long>(a.value) + b.value); }
Long operator-(Long a, Long b) { return checked(static_cast<long long>(a.value) - b.value); }
Long operator*(Long a, Long b) { return checked(static_cast<long long>(a.value) * b.value); }

Long operator/(Long a, Long b)
{
    require_divisor(b);
    // Computed in 64 bits, -2147483648 / -1 yields 2147483648, which checked reports as an
    // overflow instead of trapping.
    return checked(static_cast<long long>(a.value) / b.value);
}

Long operator%(Long a, Long b)
{
    require_divisor(b);
    // In 64 bits -2147483648 % -1 is simply 0, and -7 % 2 is -1.
    return checked(static_cast<long long>(a.value) % b.value);
}

SHORT to_integer(Long value)
{
    // The range is -32768 to 32767; 40000 throws DISP_E_OVERFLOW, while -32768 passes unchanged.
    if (value.value < std::numeric_limits<SHORT>::min() || value.value > std::numeric_limits<SHORT>::max()) {
        throw_hresult(DISP_E_OVERFLOW);
    }
    return static_cast<SHORT>(value.value);
}

FLOAT to_single(DOUBLE value)
{
    // Half a unit in the last place above the largest float: from there on, the value
    // would round to infinity.
    const DOUBLE limit = static_cast<DOUBLE>(std::numeric_limits<FLOAT>::max()) + std::ldexp(1.0, 103);
    // A finite 3.5e38 is past the limit and throws, while FLT_MAX itself converts exactly; NaN and
    // the infinities fail isfinite and are cast as they are.
    if (std::isfinite(value) && std::fabs(value) >= limit) {
        throw_hresult(DISP_E_OVERFLOW);
    }
    return static_cast<FLOAT>(value);
}

// --- texts the frame itself shows ---

namespace {

// abort_with_notice passes the whole string to GetLocalizedText; only the builtin's result is
// stored in the text local.
constexpr std::u16string_view abort_notice =
    u"Aborting method due to last error|fr|Abandon d? ? la derni?re erreur|de|Abbruch Vorgang wg. letzt. "
    u"Fehler|kt|era-niyori tyuusisimasita";

// An argument the caller leaves out.
variant omitted()
{
    // VT_ERROR with scode DISP_E_PARAMNOTFOUND is the automation convention for an omitted
    // optional argument; hand_over passes it as Before and After.
    variant v;
    v.put()->vt = VT_ERROR;
    v.get()->scode = DISP_E_PARAMNOTFOUND;
    return v;
}

// A variant that refers to a variable of the body; it owns nothing.
template <class T>
variant by_reference(VARTYPE type, T* address)
{
    // Only the address is stored, so the pointee must outlive every use the host makes of the
    // variant; the locals meet this by living in the frame's deque until the frame is destroyed.
    variant v;
    VARIANT* raw = v.put();
    raw->vt = static_cast<VARTYPE>(VT_BYREF | type);
    raw->byref = address;
    return v;
}

// The enumerator of an automation collection: its DISPID_NEWENUM member.
com_ptr<IEnumVARIANT> elements_of(const com_ptr<IDispatch>& list)
{
    // Invoked with no arguments, a null IID and locale 0, as both a method and a property get, so
    // the collection's member answers in either form.
    DISPPARAMS no_arguments{nullptr, nullptr, 0, 0};
    variant result;
    const IID no_iid{};
    check(list->Invoke(DISPID_NEWENUM, no_iid, 0, DISPATCH_METHOD | DISPATCH_PROPERTYGET, &no_arguments, result.put(),
                       nullptr, nullptr));
    // Both accepted types keep their pointer in the same union slot, so punkVal also serves for a
    // VT_DISPATCH result; the enumerator is then taken from it as IEnumVARIANT.
    if (result.type() != VT_UNKNOWN && result.type() != VT_DISPATCH) {
        throw_hresult(DISP_E_TYPEMISMATCH);
    }
    return com_ptr<IUnknown>::copy_from(result.get()->punkVal).as<IEnumVARIANT>();
}

std::u16string name_of(const com_ptr<IModelItem>& item)
{
    bstr name;
    // The name is read from the item's reference, not from the item itself.
    check(item_ref_of(item)->get_Name(name.put()));
    return std::u16string(name.view());
}

}  // namespace

// --- the frame ---

Method::Method(const Context& context, BSTR* name, IModelItem** obj, VARIANT_BOOL* in_abort,
               MethodRunner run_abort_method)
    : m_context(context), m_name(name), m_obj(obj), m_in_abort(in_abort), m_run_abort_method(run_abort_method)
{
}

// Members are destroyed in reverse declaration order, the builtins objects first, then
// m_handed_over, then m_locals, so the by-reference collection goes before the locals it points
// into.
Method::~Method() = default;

Method::Local& Method::declare(std::u16string_view name, VARTYPE type)
{
    // Only obtain_builtins sets m_builtins, so once the first statement has run, the declaration
    // phase is closed.
    if (m_builtins) {
        throw_hresult(E_UNEXPECTED);  // every local is declared before the first statement
    }
    // emplace_back on a deque keeps references to earlier elements valid, so the references
    // returned to the body, and the addresses hand_over gives the host, stay good as more locals
    // are added.
    Local& local = m_locals.emplace_back();
    local.name = name;
    local.type = type;
    return local;
}

Chars& Method::chars(std::u16string_view name, LONG size)
{
    // Typed VT_DISPATCH so that hand_over passes the LocalString object pointer by reference; the
    // size is fixed here, at declaration.
    Local& local = declare(name, VT_DISPATCH);
    local.chars.m_object = create_instance<ILocalString>(clsid::LocalString);
    check(local.chars.m_object->put_Size(size));
    return local.chars;
}

Long& Method::long_int(std::u16string_view name) { return declare(name, VT_I4).long_value; }
FLOAT& Method::single(std::u16string_view name) { return declare(name, VT_R4).single_value; }
BYTE& Method::byte(std::u16string_view name) { return declare(name, VT_UI1).byte_value; }

long_array& Method::id_array(std::u16string_view name, ULONG size)
{
    // Only this function gives declare a type other than the four scalar ones, and hand_over's
    // default branch relies on that.
    Local& local = declare(name, VT_ARRAY | VT_I4);
    local.ids = std::make_unique<long_array>(size);
    return *local.ids;
}

// The builtins object is obtained at the body's first statement, once its locals exist,
// also where that statement calls no builtin (a text put into a local, a response code
// read, a reference resolved): the host sees GetBuiltins first all the same.
void Method::obtain_builtins()
{
    // Every builtin call and every statement that touches the host comes through here, but
    // GetBuiltins runs at most once per frame.
    if (m_builtins) {
        return;
    }
    com_ptr<IDispatch> found;
    // Both interfaces are taken from the same object; m_builtins2 is kept alongside m_builtins.
    check(m_context.model->GetBuiltins(m_obj, m_name, found.put()));
    m_builtins = found.as<IMethodBuiltins>();
    m_builtins2 = found.as<IMethodBuiltins2>();
}

IMethodBuiltins& Method::builtins()
{
    obtain_builtins();
    return *m_builtins.get();
}

void Method::check_abort()
{
    VARIANT_BOOL aborted = VARIANT_FALSE;
    check(builtins().get_Aborted(&aborted));
    // The aborted flag is ignored while this frame itself runs as an abort method, so an abort
    // inside an abort method does not start the list again; otherwise the list runs once and
    // ended_by_abort unwinds the body up to run_method.
    if (aborted != VARIANT_FALSE && !in_abort()) {
        run_abort_methods();
        throw ended_by_abort{};
    }
}

// Each method of the list runs nested, with this body's Obj and InAbort set; the
// attributes fetched on the way are not used, but fetching them is part of the run.
void Method::run_abort_methods()
{
    com_ptr<IDispatch> list;
    check(builtins().get_AbortMethods(list.put()));
    // First pass: each method is looked up in the model's items and its method attributes are
    // fetched, then it runs by name through m_run_abort_method with this body's Obj and InAbort
    // set to true.
    for_each_element<IItemRef>(elements_of(list), [&](com_ptr<IItemRef>& method) {
        com_ptr<IItemCollection> items;
        check(m_context.model->get_Items(items.put()));
        com_ptr<IDispatch> found;
        check(items->Lookup(method.address(), found.put()));
        com_ptr<IDispatch> attrs;
        check(found.as<IModelItem>()->get_MethodAttrs(attrs.put()));
        attrs.as<IMethodAttrs>();
        bstr name;
        check(method->get_Name(name.put()));
        VARIANT_BOOL in_abort = VARIANT_TRUE;
        m_run_abort_method(m_context, name.address(), m_obj, &in_abort);
    });
    // The list is fetched again after every method has run, and the second pass asks the kernel
    // for each method's attributes, in list order.
    check(builtins().get_AbortMethods(list.put()));
    for_each_element<IItemRef>(elements_of(list), [&](com_ptr<IItemRef>& method) {
        com_ptr<IDispatch> attrs;
        check(m_context.kernel->GetMethodAttrs(method.address(), attrs.put()));
        attrs.as<IMethodAttrs>();
    });
}

// A new collection of every local, in declaration order, each by reference, so that the
// host reads the values the locals hold while it prompts.
void Method::hand_over()
{
    // Called before each prompt; each call builds a fresh collection, and storing it in
    // m_handed_over releases the previous one.
    IMethodBuiltins& b = builtins();
    auto locals = create_instance<IKeyedCollection>(clsid::KeyedCollection);
    for (Local& local : m_locals) {
        variant item;
        switch (local.type) {
            case VT_DISPATCH:
                // The variant points at the com_ptr's own slot, so the host reaches whichever
                // LocalString object the local holds.
                item = by_reference(VT_DISPATCH, reinterpret_cast<IDispatch**>(local.chars.m_object.address()));
                break;
            case VT_I4:
                item = by_reference(VT_I4, &local.long_value.value);
                break;
            case VT_R4:
                item = by_reference(VT_R4, &local.single_value);
                break;
            case VT_UI1:
                item = by_reference(VT_UI1, &local.byte_value);
                break;
            default:
                // id_array is the only declaration with another type, so ids is set whenever this
                // branch runs.
                item = by_reference(VT_ARRAY | VT_I4, local.ids->address());
                break;
        }
        // Each local is keyed by its declared name; Before and After are both omitted.
        variant key = variant::text(local.name);
        variant before = omitted();
        variant after = omitted();
        check(locals->Add(item.get(), key.get(), before.get(), after.get()));
    }
    m_handed_over = std::move(locals);
    // The host gets the address of m_handed_over, which stays alive until the next hand_over or
    // the end of the frame.
    check(b.putref_Locals(m_handed_over.address()));
}

bstr Method::text_of(const Text& text)
{
    // A Text made from a literal has no local; one made from Chars reads the local's current value
    // through the host at this point.
    if (text.m_local == nullptr) {
        return bstr(text.m_literal);
    }
    bstr value;
    check(text.m_local->m_object->get_Value(value.put()));
    return value;
}

namespace {

variant ids_argument(long_array* array)
{
    // Without an id array, the builtin receives a VT_I2 zero in place of the array.
    if (array == nullptr) {
        return variant::i2(0);
    }
    return by_reference(VT_ARRAY | VT_I4, array->address());
}

}  // namespace

// --- status-handling set-up ---

void Method::set_device_status_action(BYTE mask, LONG action) { check(builtins().SetDeviceStatusAction(mask, action)); }
void Method::set_response_codes_action(LONG action) { check(builtins().SetResponseCodesAction(action)); }
void Method::set_xmtr_device_status_action(BYTE mask, LONG action)
{
    check(builtins().SetXmtrDeviceStatusAction(mask, action));
}
void Method::set_xmtr_response_codes_action(LONG action) { check(builtins().SetXmtrResponseCodesAction(action)); }

// --- texts ---

void Method::localize(Chars& local, std::u16string_view text)
{
    bstr localized;
    // The text goes through the builtin first, and only its localized result is stored in the
    // local.
    check(builtins().GetLocalizedText(bstr(text).get(), localized.put()));
    check(local.m_object->put_Value(localized.get()));
}

void Method::put_value(Chars& local, std::u16string_view text)
{
    // Writing a local calls no builtin, but obtain_builtins still runs so that GetBuiltins comes
    // first.
    obtain_builtins();
    check(local.m_object->put_Value(bstr(text).get()));
}

// --- prompts ---

// Every prompt runs the same way: the locals are handed over, the prompt's text and
// ids argument are made and given to the builtin, and the abort check follows.
template <class Builtin>
void Method::run_prompt(Text prompt, Ids ids, Builtin builtin)
{
    // The order is fixed: hand_over, reading the prompt text, building the ids argument, the
    // builtin, then check_abort.
    hand_over();
    bstr text = text_of(prompt);
    variant id_argument = ids_argument(ids.m_array);
    check(builtin(text.get(), id_argument.get()));
    check_abort();
}

void Method::acknowledge(Text prompt, Ids ids)
{
    LONG result = 0;
    run_prompt(prompt, ids, [&](BSTR text, VARIANT* id) { return builtins().Acknowledge(text, id, &result); });
}

void Method::delay(LONG seconds, Text prompt, Ids ids)
{
    run_prompt(prompt, ids, [&](BSTR text, VARIANT* id) { return builtins().Delay(seconds, text, id); });
}

void Method::get_dev_var_value(Text prompt, Ids ids, std::u16string_view name)
{
    LONG result = 0;
    run_prompt(prompt, ids,
               [&](BSTR text, VARIANT* id) { return builtins().GetDevVarValue(text, id, bstr(name).get(), &result); });
}

void Method::get_local_var_value(Text prompt, Ids ids, FLOAT& local)
{
    LONG result = 0;
    run_prompt(prompt, ids, [&](BSTR text, VARIANT* id) {
        // The float local goes as a VT_R4 by-reference variant, so the builtin can write the
        // entered value straight into the body's variable.
        return builtins().GetLocalVarValue(text, id, by_reference(VT_R4, &local).get(), &result);
    });
}

void Method::put_message(Text prompt, Ids ids)
{
    run_prompt(prompt, ids, [&](BSTR text, VARIANT* id) { return builtins().PutMessage(text, id); });
}

Long Method::select_from_list(Text prompt, Ids ids, Text options)
{
    LONG chosen = 0;
    run_prompt(prompt, ids, [&](BSTR text, VARIANT* id) {
        // The options are read through text_of inside the callback, after hand_over, and the index
        // the builtin returns becomes the Long result.
        return builtins().SelectFromList(text, id, text_of(options).get(), &chosen);
    });
    return chosen;
}

// --- commands ---

void Method::send(LONG command, Chars& status)
{
    LONG result = 0;
    // The status local's object slot is passed by address, so the builtin can fill or replace the
    // LocalString the local holds.
    check(builtins().Send(command, status.m_object.address(), &result));
    check_abort();
}

BYTE Method::response_code(Chars& status)
{
    // As in put_value, no builtin is called here, yet GetBuiltins must come first.
    obtain_builtins();
    BYTE code = 0;
    check(status.m_object->get_Char(0, &code));
    return code;
}

void Method::send_command(LONG command)
{
    LONG result = 0;
    check(builtins().SendCommand(command, &result));
    check_abort();
}

void Method::send_command_trans(LONG command, LONG transaction)
{
    LONG result = 0;
    check(builtins().SendCommandTrans(command, transaction, &result));
    check_abort();
}

void Method::display_response_status(LONG command, BYTE code)
{
    // A BYTE (0 to 255) always fits a SHORT, so widening cannot change the code.
    check(builtins().DisplayResponseStatus(command, static_cast<SHORT>(code)));
    check_abort();
}

void Method::get_more_status(Chars& status, Chars& more_status)
{
    LONG result = 0;
    check(builtins().GetMoreStatus(status.m_object.address(), more_status.m_object.address(), &result));
    check_abort();
}

void Method::process_abort()
{
    // If the host now reports the run as aborted, check_abort runs the abort methods and
    // ended_by_abort ends the body; otherwise the call returns.
    check(builtins().ProcessAbort());
    check_abort();
}

void Method::abort_on_error(LONG command, BYTE code, Chars& text_local)
{
    display_response_status(command, code);
    abort_with_notice(text_local);
}

void Method::abort_with_notice(Chars& text_local)
{
    // The notice is localized into the caller's text local and shown for 2 seconds through delay,
    // which hands over the locals and checks for abort before process_abort runs.
    localize(text_local, abort_notice);
    delay(2, text_local, no_ids);
    process_abort();
}

// --- abort-method list ---

void Method::add_abort_method(std::u16string_view name)
{
    VARIANT_BOOL result = VARIANT_FALSE;
    check(builtins().AddAbortMethod(bstr(name).get(), &result));
}

void Method::remove_abort_method(std::u16string_view name)
{
    VARIANT_BOOL result = VARIANT_FALSE;
    check(builtins().RemoveAbortMethod(bstr(name).get(), &result));
}

// --- variable values ---

void Method::assign_float(std::u16string_view name, FLOAT value)
{
    VARIANT_BOOL result = VARIANT_FALSE;
    check(builtins().AssignFloat(bstr(name).get(), value, &result));
}

void Method::assign_int(std::u16string_view name, SHORT value)
{
    VARIANT_BOOL result = VARIANT_FALSE;
    check(builtins().AssignInt(bstr(name).get(), value, &result));
}

DOUBLE Method::get_float_value(std::u16string_view name)
{
    DOUBLE value = 0;
    check(builtins().GetFloatValue(bstr(name).get(), &value));
    return value;
}

SHORT Method::get_int_value(std::u16string_view name)
{
    SHORT value = 0;
    check(builtins().GetIntValue(bstr(name).get(), &value));
    return value;
}

SHORT Method::get_int_var_value(std::u16string_view name)
{
    SHORT value = 0;
    check(builtins().GetIntVarValue(bstr(name).get(), &value));
    return value;
}

LONG Method::get_long()
{
    LONG value = 0;
    check(builtins().GetLong(&value));
    return value;
}

LONG Method::var_id(std::u16string_view name)
{
    SHORT id = 0;
    check(builtins().VarId(bstr(name).get(), &id));
    // VarId is the only variable-value call here followed by an abort check; the SHORT id is
    // widened to LONG on return.
    check_abort();
    return id;
}

// --- member resolution ---

// As commands resolve array members, but a missing array, element or element collection
// is no diagnostic, an element must be a collection, and a failure gives "!Nothing!" for
// the builtin.
std::u16string Method::resolve(const MemberRef& ref)
{
    // GetBuiltins is obtained even when the reference fails before any builtin call.
    obtain_builtins();
    const std::u16string nothing(nothing_name);
    const com_ptr<IArrayAttrs> array = find_array(m_context, ref.reference.array);
    // A missing array returns nothing_name with no diagnostic posted here, and so does a missing
    // element below.
    if (!array) {
        return nothing;
    }
    const ElementIndex& index = ref.reference.index;
    // The index is the constant, or the current value of the named variable read through
    // GetIntVarValue; either way it reaches find_element as a VT_I2.
    variant at = variant::i2(index.variable.empty() ? index.constant : get_int_var_value(index.variable));
    const com_ptr<IModelItem> element = find_element(m_context, array.get(), at);
    if (!element) {
        return nothing;
    }
    // An element that is not a collection is reported at the element column; the member failures
    // below use the member column.
    if (kind_of(item_ref_of(element)) != static_cast<LONG>(ItemKind::COLLECTION)) {
        post_reference_diagnostic(m_context, {ref.path, ref.line, ref.element_column},
                                  reference_text::not_a_collection);
        return nothing;
    }
    com_ptr<IDispatch> found;
    check(element->get_CollectionAttrs(found.put()));
    const com_ptr<ICollectionAttrs> collection = taken_as<ICollectionAttrs>(found);
    // Attributes that cannot be taken as ICollectionAttrs also give nothing_name with no
    // diagnostic.
    if (!collection) {
        return nothing;
    }
    const com_ptr<IModelItem> member = find_member(m_context, collection.get(), ref.reference.member);
    if (!member) {
        post_reference_diagnostic(m_context, {ref.path, ref.line, ref.member_column}, reference_text::not_found);
        return nothing;
    }
    if (kind_of(item_ref_of(member)) != static_cast<LONG>(ItemKind::VARIABLE)) {
        post_reference_diagnostic(m_context, {ref.path, ref.line, ref.member_column},
                                  reference_text::not_a_method_variable);
        return nothing;
    }
    // On success, the result is the name on the member's reference, which the builtin then gets as
    // the variable name.
    return name_of(member);
}

void run_method(const Context& context, BSTR* name, IModelItem** obj, VARIANT_BOOL* in_abort, Statements statements,
                MethodRunner run_abort_method)
{
    // The frame lives only for this call; its locals and the handed-over collection go when it is
    // destroyed.
    Method m(context, name, obj, in_abort, run_abort_method);
    try {
        // Only ended_by_abort is caught; any other exception, including those from throw_hresult,
        // reaches the caller.
        statements(m);
    } catch (const Method::ended_by_abort&) {
        // the abort methods have run; the body ends here
    }
}

}  // namespace zeb
