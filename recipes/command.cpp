#include "recipes/command.h"

#include <iterator>
#include <span>

#include "recipes/references.h"

namespace zeb::cmd {

namespace {

using ListGetter = HRESULT (STDMETHODCALLTYPE ITransaction::*)(IDataItemList**);

// The reference an item carries: a new ItemRef for a variable, or what the member
// resolves to (nothing after a diagnostic).
com_ptr<IItemRef> reference_of(const Context& context, const Item& item)
{
    if (!item.member.array.empty()) {
        return resolve_array_member(context, item.member, item.at).ref;
    }
    return make_item_ref(item.variable, ItemKind::VARIABLE);
}

void add_item(const Context& context, const com_ptr<ITransaction>& transaction, ListGetter list_of, const Item& item)
{
    auto data_item = create_instance<IDataItem>(clsid::DataItem);
    LONG kind = static_cast<LONG>(item.kind);
    check(data_item->put_Kind(&kind));
    if (item.kind == DataItemKind::CONSTANT) {
        check(data_item->put_Value(*variant::i2(item.value).get()));
    } else {
        com_ptr<IItemRef> ref = reference_of(context, item);
        check(data_item->putref_Reference(ref.address()));
        check(data_item->put_Mask(item.mask));
        if (item.has_info) {
            check(data_item->put_InfoQualifier(VARIANT_TRUE));
        }
        if (item.has_index) {
            check(data_item->put_IndexQualifier(VARIANT_TRUE));
        }
    }
    com_ptr<IDataItemList> list;
    check((transaction.get()->*list_of)(list.put()));
    LONG before = 1;  // in front of the first: the list ends in wire order
    LONG after = 0;
    check(list->Add(data_item.address(), &before, &after));
}

// Items go in at the front, so they are built from the last in wire order to the first.
void add_items(const Context& context, const com_ptr<ITransaction>& transaction, ListGetter list_of,
               std::span<const Item> items)
{
    for (auto item = std::rbegin(items); item != std::rend(items); ++item) {
        add_item(context, transaction, list_of, *item);
    }
}

void add_transaction(const Context& context, const com_ptr<ICmdAttrs>& obj, const Transaction& data)
{
    auto transaction = create_instance<ITransaction>(clsid::Transaction);
    check(transaction->put_Number(data.number));
    check(transaction->putref_Request(create_instance<IDataItemList>(clsid::DataItemList).get()));
    add_items(context, transaction, &ITransaction::get_Request, data.request);
    // The reply list only once the request is complete: the device description's order (context.h).
    check(transaction->putref_Reply(create_instance<IDataItemList>(clsid::DataItemList).get()));
    add_items(context, transaction, &ITransaction::get_Reply, data.reply);
    com_ptr<ITransactionList> transactions;
    check(obj->get_Transactions(transactions.put()));
    check(transactions->Add(transaction.address()));
}

void add_response_code(const com_ptr<ICmdAttrs>& obj, const ResponseCode& data)
{
    auto code = create_instance<IResponseCode>(clsid::ResponseCode);
    check(code->put_Value(data.value));
    check(code->put_Kind(static_cast<LONG>(data.kind)));
    check(code->put_Description(bstr(data.description).get()));
    check(code->put_Help(bstr(u"").get()));
    com_ptr<IResponseCodeList> codes;
    check(obj->get_ResponseCodes(codes.put()));
    check(codes->Add(code.address()));
}

}  // namespace

com_ptr<ICmdAttrs> build(const Context& context, ICmdAttrs** Obj, const Command& command)
{
    const auto obj = com_ptr<ICmdAttrs>::copy_from(*Obj);
    check(obj->put_Number(command.number));
    check(obj->put_Operation(static_cast<LONG>(command.operation)));
    for (const Transaction& transaction : command.transactions) {
        add_transaction(context, obj, transaction);
    }
    // The response codes only after the last transaction: the device description's order (context.h).
    check(obj->putref_ResponseCodes(create_instance<IResponseCodeList>(clsid::ResponseCodeList).get()));
    for (const ResponseCode& code : command.codes) {
        add_response_code(obj, code);
    }
    return obj;
}

}  // namespace zeb::cmd
