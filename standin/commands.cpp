/*
 * Implements the setters and getters of a command's data items, transactions, response codes and
 * attributes. Each setter hands op its logged name, its argument as formatted by an *_arg helper,
 * and a body that stores the value in the object's public fields. Each getter hands get a function
 * that yields the interface to return. Objects passed in are mapped to the host's own classes with
 * object_of.
 */
#include "standin/commands.h"

#include "standin/arguments.h"

namespace zeb::standin {

HRESULT STDMETHODCALLTYPE DataItem::put_Kind(LONG* k) noexcept
{
    // Unlike the other setters, this one receives a pointer; number_arg and value_of both read the
    // kind through it.
    return op("IDataItem.put_Kind", {number_arg(k)}, [&] { kind = value_of(k); });
}
HRESULT STDMETHODCALLTYPE DataItem::put_Value(VARIANT v) noexcept
{
    return op("IDataItem.put_Value", {variant_arg(&v)}, [&] { value = copy_of(&v); });
}
HRESULT STDMETHODCALLTYPE DataItem::putref_Reference(IItemRef** ref) noexcept
{
    return op("IDataItem.putref_Reference", {object_arg(ref)}, [&] {
        // Set before the reference is mapped, so a put of null, or of an object that is not one of
        // the host's ItemRefs, is still recorded while reference stays nullptr.
        reference_put = true;
        reference = object_of<ItemRef>(value_of(ref));
    });
}
HRESULT STDMETHODCALLTYPE DataItem::put_Mask(LONG m) noexcept
{
    return op("IDataItem.put_Mask", {number_arg(m)}, [&] { mask = m; });
}
HRESULT STDMETHODCALLTYPE DataItem::put_InfoQualifier(VARIANT_BOOL v) noexcept
{
    // Any nonzero VARIANT_BOOL counts as true, not only VARIANT_TRUE.
    return op("IDataItem.put_InfoQualifier", {bool_arg(v)}, [&] { info = v != VARIANT_FALSE; });
}
HRESULT STDMETHODCALLTYPE DataItem::put_IndexQualifier(VARIANT_BOOL v) noexcept
{
    return op("IDataItem.put_IndexQualifier", {bool_arg(v)}, [&] { index = v != VARIANT_FALSE; });
}

// Request and reply start as empty lists made by the host, so get_Request and get_Reply return a
// list even before any putref.
Transaction::Transaction(Host& host)
    : host_object(host, "Transaction"), request(&host.make<DataItemList>()), reply(&host.make<DataItemList>())
{
}
HRESULT STDMETHODCALLTYPE Transaction::put_Number(LONG n) noexcept
{
    return op("ITransaction.put_Number", {number_arg(n)}, [&] { number = n; });
}
HRESULT STDMETHODCALLTYPE Transaction::putref_Request(IDataItemList* list) noexcept
{
    // A null list, or one the host did not make, leaves request null, and get_Request then returns
    // an empty pointer.
    return op("ITransaction.putref_Request", {object_arg(list)}, [&] { request = object_of<DataItemList>(list); });
}
HRESULT STDMETHODCALLTYPE Transaction::putref_Reply(IDataItemList* list) noexcept
{
    return op("ITransaction.putref_Reply", {object_arg(list)}, [&] { reply = object_of<DataItemList>(list); });
}
HRESULT STDMETHODCALLTYPE Transaction::get_Request(IDataItemList** result) noexcept
{
    return get("ITransaction.get_Request", result,
               [&] { return request != nullptr ? request->ref<IDataItemList>() : com_ptr<IDataItemList>(); });
}
HRESULT STDMETHODCALLTYPE Transaction::get_Reply(IDataItemList** result) noexcept
{
    return get("ITransaction.get_Reply", result,
               [&] { return reply != nullptr ? reply->ref<IDataItemList>() : com_ptr<IDataItemList>(); });
}

HRESULT STDMETHODCALLTYPE ResponseCode::put_Value(LONG v) noexcept
{
    return op("IResponseCode.put_Value", {number_arg(v)}, [&] { value = v; });
}
HRESULT STDMETHODCALLTYPE ResponseCode::put_Kind(LONG k) noexcept
{
    return op("IResponseCode.put_Kind", {number_arg(k)}, [&] { kind = k; });
}
HRESULT STDMETHODCALLTYPE ResponseCode::put_Description(BSTR text) noexcept
{
    return op("IResponseCode.put_Description", {text_arg(text)}, [&] { description = text_of(text); });
}
HRESULT STDMETHODCALLTYPE ResponseCode::put_Help(BSTR text) noexcept
{
    return op("IResponseCode.put_Help", {text_arg(text)}, [&] { help = text_of(text); });
}

// transactions is bound once here and has no putref, so every get_Transactions hands out the same
// list; response_codes starts as a fresh list and can be replaced.
CmdAttrs::CmdAttrs(Host& host)
    : attrs_object(host, "CmdAttrs", ItemKind::COMMAND, "ICmdAttrs"),
      transactions(host.make<TransactionList>()),
      response_codes(&host.make<ResponseCodeList>())
{
}
HRESULT STDMETHODCALLTYPE CmdAttrs::put_Number(LONG n) noexcept
{
    return op(name_of("put_Number"), {number_arg(n)}, [&] { number = n; });
}
HRESULT STDMETHODCALLTYPE CmdAttrs::put_Operation(LONG o) noexcept
{
    return op(name_of("put_Operation"), {number_arg(o)}, [&] { operation = o; });
}
HRESULT STDMETHODCALLTYPE CmdAttrs::get_Transactions(ITransactionList** result) noexcept
{
    return get(name_of("get_Transactions"), result, [&] { return transactions.ref<ITransactionList>(); });
}
HRESULT STDMETHODCALLTYPE CmdAttrs::putref_ResponseCodes(IResponseCodeList* list) noexcept
{
    // As with a transaction's lists, a list the host did not make leaves response_codes null, and
    // get_ResponseCodes then returns an empty pointer.
    return op(name_of("putref_ResponseCodes"), {object_arg(list)},
              [&] { response_codes = object_of<ResponseCodeList>(list); });
}
HRESULT STDMETHODCALLTYPE CmdAttrs::get_ResponseCodes(IResponseCodeList** result) noexcept
{
    return get(name_of("get_ResponseCodes"), result, [&] {
        return response_codes != nullptr ? response_codes->ref<IResponseCodeList>() : com_ptr<IResponseCodeList>();
    });
}

}  // namespace zeb::standin
