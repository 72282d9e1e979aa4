// Test support: a session over the plug-in linked into the test, requests by name,
// expected call sequences, and the failure-injection sweep.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "server/server.h"
#include "standin/commands.h"
#include "standin/presentation.h"
#include "standin/session.h"
#include "standin/variables.h"

namespace zeb::testing {

using standin::AttrsObject;
using standin::Host;
using standin::Session;

// A session over a new plug-in object; every item registered unless told otherwise.
std::unique_ptr<Session> make_session(bool register_all = true);

// The result of one attribute request.
template <class I>
struct Reply {
    HRESULT hr;
    com_ptr<I> result;
};

// Compute operation `op` with a name given as text, on `obj` (the host's own variable).
template <class I>
Reply<I> request(Session& session,
                 HRESULT (STDMETHODCALLTYPE IDDDataModel::*op)(IKernel*, IComponentModel*, BSTR*, I**, I**), BSTR name,
                 com_ptr<I>& obj)
{
    auto kernel = session.host.kernel().ref<IKernel>();
    auto model = session.host.model().ref<IComponentModel>();
    Reply<I> reply;
    BSTR name_variable = name;
    reply.hr =
        (session.plugin.get()->*op)(kernel.get(), model.get(), &name_variable, obj.address(), reply.result.put());
    return reply;
}

// The attribute object registered under `name` (of any kind) as interface I.
template <class I>
com_ptr<I> registered(Session& session, std::u16string_view name)
{
    AttrsObject* item = session.find(name);
    if (item == nullptr) {
        ADD_FAILURE() << "no item registered as " << to_utf8(name);
        return nullptr;
    }
    return com_ptr<I>::copy_from(static_cast<I*>(item->dispatch()));
}

// The stand-in object registered under `name` (of any kind), as its class.
template <class T>
T& registered_object(Session& session, std::u16string_view name)
{
    AttrsObject* item = session.find(name);
    if (item == nullptr) {
        throw std::invalid_argument("no item registered as " + to_utf8(name));
    }
    return dynamic_cast<T&>(item->self());
}

// A data item as the host holds it: a constant by its value ("254"), a reference by
// the name it carries ("nothing" when it carries none), then "&0xF8" for a mask other
// than 0, " INFO" and " INDEX" for the qualifiers put. A list item by item.
std::string shown(const standin::DataItem& item);
std::vector<std::string> shown(const standin::DataItemList* list);

// The diagnostics the host received, in order.
std::vector<std::string> posted(const Host& host);

// The host's arrays as the device description has them, in place of their builders:
// element 0 of dynamic_variables and of transmitter_variables stands for the
// collection device_variable_0, whose members stand for the variables of device
// variable 0. Gives the collection, so that a test can hold other members.
standin::CollectionAttrs& hold_device_variable_0(Session& session);

// Pieces of an expected call sequence, one after the other.
std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts);

// The calls that find element 0 of `array` while an item is built: the array through a
// new ItemRef, its model item, the array object again as returned, the element, which
// stands for the collection `element`. Every object the host hands out as a plain object
// is queried for the interface the next step calls.
std::vector<std::string> element_calls(const std::string& array, const std::string& element);

// The calls that find `member` of device_variable_0, for which element 0 of `array`
// stands: the element, its collection object passed on as returned, the member, which
// stands for the variable `variable`, and its own reference, queried for IItemRef. The
// reads of its kind are the place's own.
std::vector<std::string> member_calls(const std::string& array, const std::string& member, const std::string& variable);

// Whether the catalogue holds an item of that name and kind.
bool in_catalogue(std::u16string_view name, ItemKind kind);

// The item names a request handed to the host, each with the kind it must name: the
// names of the ItemRefs it initialised and the names it gave the method builtins
// (abort methods, variables; never "!Nothing!", the name of a reference that did not
// resolve). Those the catalogue does not hold with that kind, as "name (kind)".
std::vector<std::string> names_not_in_catalogue(const std::vector<standin::Call>& log);

// A variable request by name through `op` on the variable registered under `name`,
// checking that the host's own object comes back, filled; gives the request's code.
HRESULT compute_variable(Session& session, std::u16string_view name,
                         HRESULT (STDMETHODCALLTYPE IDDDataModel::*op)(IKernel*, IComponentModel*, BSTR*, IVarAttrs**,
                                                                       IVarAttrs**) = &IDDDataModel::ComputeVarAttrs);

// A variable whose build failed at operation `failed_at` of `log` holds what the calls
// before it put and nothing of a later one: label, help, handling and class flags
// (both flag sets all True before the build), highest mask and bits added.
void expect_written_before(const standin::VarAttrs& var, const std::vector<std::string>& log, int failed_at);

// The failure sweep of the variable registered under `name`, on an object whose class
// and handling flags are all True: after a failure, what the calls before it put stays
// (expect_written_before). Gives the number of operations of the clean build.
int sweep_variable_failures(std::u16string_view name);

// Checks that the plug-in holds no reference it took since `before` and made no
// reference fault, reporting at the caller's line.
#define EXPECT_NO_LEAKS(host, before)                                                          \
    do {                                                                                       \
        EXPECT_EQ((host).reference_changes(before), std::vector<std::string>{});               \
        EXPECT_TRUE((host).violations().empty())                                               \
            << (host).violations().front().object << ": " << (host).violations().front().what; \
    } while (false)

// Fails every host operation of a request in turn; `run` makes the request and gives its
// code. For each operation N: the request returns the injected code, nothing follows
// operation N, the operations before N are those of the clean run, and no reference
// leaks. `after` may check what stays written after a failure at N.
//
// One prepared session serves the runs, as a host serves many requests: `prepare` readies
// a new session (its own operations are not counted). Before every run, the clean one
// included, the model's items, both lists and the diagnostics go back to what `prepare`
// left, and `renew` readies what the run writes into, as the host's own work: a new
// attribute object for the item built (renew_item), the script again for a method run.
// Preparing can cost far more than the request: a new session is prepared only once the
// objects of past runs outnumber the prepared session's own several times over.
//
// What sweeps exercised, added up: the requests swept, the failure points, and the
// points at which a reference leaked or the host saw a reference fault.
struct SweepFigures {
    int requests = 0;
    int points = 0;
    int faults = 0;
};
struct Sweep {
    std::function<void(Session&)> prepare;
    std::function<HRESULT(Session&)> run;
    std::function<void(Session&, int)> after = nullptr;
    int from = 1;  // the first operation failed: a long request may be swept from a late step on
    std::function<void(Session&)> renew = nullptr;  // before every run: what the run writes into
    SweepFigures* figures = nullptr;                // where to add this sweep's figures
};
// Runs the sweep and gives the number of operations of the clean run.
int sweep_failures(const Sweep& sweep);

// Registers a new attribute object for the item of that name and kind in place of the
// one a run wrote into, as registration makes it: the kind's host class, holding the
// item's own ItemRef, in the item's place among the model's items.
void renew_item(Session& session, std::u16string_view name, ItemKind kind);

// The calls a swept run made before its operation `failed_at` failed.
std::vector<std::string> done_before(const Session& session, int failed_at);

// The numbers of a command object's transactions, in order (-1 for one without).
std::vector<LONG> transaction_numbers(const standin::CmdAttrs& object);

}  // namespace zeb::testing
