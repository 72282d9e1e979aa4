// The stand-in host's classes of a command: its attributes, transactions, data items
// and response codes.
#pragma once

#include <optional>
#include <string>

#include "com/variant.h"
#include "standin/items.h"

namespace zeb::standin {

// An element of a transaction's request or reply list, filled by its setters; each optional stays
// empty until its setter runs, so an unset field can be told from one set to zero or false.
class DataItem final : public host_object<DataItem, IDataItem> {
public:
    explicit DataItem(Host& host) : host_object(host, "DataItem") {}
    HRESULT STDMETHODCALLTYPE put_Kind(LONG* kind) noexcept override;
    HRESULT STDMETHODCALLTYPE put_Value(VARIANT value) noexcept override;
    HRESULT STDMETHODCALLTYPE putref_Reference(IItemRef** ref) noexcept override;
    HRESULT STDMETHODCALLTYPE put_Mask(LONG mask) noexcept override;
    HRESULT STDMETHODCALLTYPE put_InfoQualifier(VARIANT_BOOL value) noexcept override;
    HRESULT STDMETHODCALLTYPE put_IndexQualifier(VARIANT_BOOL value) noexcept override;

    std::optional<LONG> kind;
    std::optional<variant> value;
    // True once putref_Reference has run, even when reference stayed nullptr because the object
    // passed was null or not the host's own.
    bool reference_put = false;
    ItemRef* reference = nullptr;
    std::optional<LONG> mask;
    std::optional<bool> info;
    std::optional<bool> index;
};

class DataItemList final : public positioned_list<DataItemList, IDataItemList, DataItem, IDataItem> {
public:
    explicit DataItemList(Host& host) : positioned_list(host, "DataItemList", "IDataItemList") {}
};

// A command transaction: its number and the request and reply data item lists.
class Transaction final : public host_object<Transaction, ITransaction> {
public:
    explicit Transaction(Host& host);
    HRESULT STDMETHODCALLTYPE put_Number(LONG number) noexcept override;
    HRESULT STDMETHODCALLTYPE putref_Request(IDataItemList* list) noexcept override;
    HRESULT STDMETHODCALLTYPE putref_Reply(IDataItemList* list) noexcept override;
    HRESULT STDMETHODCALLTYPE get_Request(IDataItemList** result) noexcept override;
    HRESULT STDMETHODCALLTYPE get_Reply(IDataItemList** result) noexcept override;

    std::optional<LONG> number;
    // Both are made by the host in the constructor and not owned here; a putref may replace either
    // one or set it to nullptr.
    DataItemList* request;
    DataItemList* reply;
};

class TransactionList final : public appending_list<TransactionList, ITransactionList, Transaction, ITransaction> {
public:
    explicit TransactionList(Host& host) : appending_list(host, "TransactionList", "ITransactionList") {}
};

// A response code's fields as the setters store them; an optional stays empty until its setter
// runs.
class ResponseCode final : public host_object<ResponseCode, IResponseCode> {
public:
    explicit ResponseCode(Host& host) : host_object(host, "ResponseCode") {}
    HRESULT STDMETHODCALLTYPE put_Value(LONG value) noexcept override;
    HRESULT STDMETHODCALLTYPE put_Kind(LONG kind) noexcept override;
    HRESULT STDMETHODCALLTYPE put_Description(BSTR text) noexcept override;
    HRESULT STDMETHODCALLTYPE put_Help(BSTR text) noexcept override;

    std::optional<LONG> value;
    std::optional<LONG> kind;
    std::optional<std::u16string> description;
    std::optional<std::u16string> help;
};

class ResponseCodeList final : public appending_list<ResponseCodeList, IResponseCodeList, ResponseCode, IResponseCode> {
public:
    explicit ResponseCodeList(Host& host) : appending_list(host, "ResponseCodeList", "IResponseCodeList") {}
};

// The attributes of an item of kind COMMAND: its number, its operation, its transactions and its
// response codes.
class CmdAttrs final : public attrs_object<CmdAttrs, ICmdAttrs> {
public:
    explicit CmdAttrs(Host& host);
    HRESULT STDMETHODCALLTYPE put_Number(LONG number) noexcept override;
    HRESULT STDMETHODCALLTYPE put_Operation(LONG operation) noexcept override;
    HRESULT STDMETHODCALLTYPE get_Transactions(ITransactionList** result) noexcept override;
    HRESULT STDMETHODCALLTYPE putref_ResponseCodes(IResponseCodeList* list) noexcept override;
    HRESULT STDMETHODCALLTYPE get_ResponseCodes(IResponseCodeList** result) noexcept override;

    std::optional<LONG> number;
    std::optional<LONG> operation;
    // A reference to a host-made list that is fixed at construction; only the list's contents
    // change.
    TransactionList& transactions;
    // Made by the host at construction and replaced by putref_ResponseCodes; it becomes nullptr
    // when that call is handed null or a list the host did not make.
    ResponseCodeList* response_codes;
};

}  // namespace zeb::standin
