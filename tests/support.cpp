#include "tests/support.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>

#include "host/kinds.h"
#include "server/catalogue.h"

#include "standin/commands.h"
#include "standin/presentation.h"
#include "standin/variables.h"

namespace zeb {
// Declared in `zeb` for `make_session`, which hands the result to the `Session` it constructs.
com_ptr<IDDDataModel> make_data_model();
}

namespace zeb::testing {

// With `register_all`, runs `init_all` inside `host.quietly` and expects S_OK. A failure is only
// recorded by EXPECT_EQ, and the session is still returned.
std::unique_ptr<Session> make_session(bool register_all)
{
    auto session = std::make_unique<Session>(make_data_model());
    if (register_all) {
        HRESULT hr = S_OK;
        session->host.quietly([&] { hr = session->init_all(); });
        EXPECT_EQ(hr, S_OK);
    }
    return session;
}

// Renders an item as its value, else its reference's name, else "nothing", followed by any mask,
// INFO and INDEX suffixes. Only VT_I2 values print as numbers; others print their vt code. For
// example, an I2 value of 3 with mask 0x10 and info true gives "3&0x10 INFO".
std::string shown(const standin::DataItem& item)
{
    std::string out;
    if (item.value) {
        const VARIANT* v = item.value->get();
        out = v->vt == VT_I2 ? std::to_string(v->iVal) : "value of type " + std::to_string(v->vt);
    } else if (item.reference != nullptr) {
        out = to_utf8(item.reference->name);
    } else {
        out = "nothing";
    }
    // value_or(0) makes an absent mask and a zero mask print the same: no suffix at all.
    if (item.mask.value_or(0) != 0) {
        char mask[16];
        // Sixteen bytes hold "&0x" plus at most eight hex digits of a 32-bit unsigned value and
        // the terminator.
        std::snprintf(mask, sizeof mask, "&0x%02X", static_cast<unsigned>(*item.mask));
        out += mask;
    }
    if (item.info) {
        out += *item.info ? " INFO" : " INFO=False";
    }
    if (item.index) {
        out += *item.index ? " INDEX" : " INDEX=False";
    }
    return out;
}

// A null list gives the single line "no list", so it can be told apart from an empty list, which
// gives no lines.
std::vector<std::string> shown(const standin::DataItemList* list)
{
    std::vector<std::string> out;
    if (list == nullptr) {
        out.push_back("no list");
        return out;
    }
    for (const standin::DataItem* item : list->entries) {
        out.push_back(shown(*item));
    }
    return out;
}

std::vector<std::string> posted(const Host& host)
{
    std::vector<std::string> out;
    for (const auto& text : host.diagnostics()) {
        out.push_back(to_utf8(text));
    }
    return out;
}

// Passes the registered IVarAttrs object both as the request's input and as its result slot. The
// call must not replace the input pointer, and on success it must hand back that same object.
HRESULT compute_variable(Session& session, std::u16string_view name,
                         HRESULT (STDMETHODCALLTYPE IDDDataModel::*op)(IKernel*, IComponentModel*, BSTR*, IVarAttrs**,
                                                                       IVarAttrs**))
{
    auto obj = registered<IVarAttrs>(session, name);
    IVarAttrs* const passed = obj.get();
    auto reply = request(session, op, bstr(name).get(), obj);
    EXPECT_EQ(obj.get(), passed);
    if (SUCCEEDED(reply.hr)) {
        EXPECT_EQ(reply.result.get(), passed);
    }
    return reply.hr;
}

// Replays the log entries before the failed operation to work out which attributes must already
// have been written, then compares them with `var`. The starting values (both handling flags and
// all 13 class flags true, no highest mask, no bits) match the state that `renew` in
// `sweep_variable_failures` sets up.
void expect_written_before(const standin::VarAttrs& var, const std::vector<std::string>& log, int failed_at)
{
    bool label = false;
    bool help = false;
    std::array<bool, 2> handling{true, true};
    std::array<bool, 13> flags;
    flags.fill(true);
    std::optional<LONG> highest;
    std::size_t bits = 0;
    // Operations are numbered from 1, so for failed_at = 3 only log[0] and log[1] are replayed,
    // and the failed operation itself is excluded.
    for (int n = 0; n + 1 < failed_at; ++n) {
        const std::string& call = log[static_cast<std::size_t>(n)];
        int index = 0;
        long mask = 0;
        char value[6] = {};
        label = label || call.starts_with("IVarAttrs.put_Label(");
        help = help || call.starts_with("IVarAttrs.put_Help(");
        // %5[a-zA-Z] reads at most five letters into the six-byte `value`, which fits "False". An
        // index past the array throws through at().
        if (std::sscanf(call.c_str(), "IVarAttrs.put_Handling(%d, %5[a-zA-Z])", &index, value) == 2) {
            handling.at(static_cast<std::size_t>(index)) = std::string(value) == "True";
        }
        if (std::sscanf(call.c_str(), "IClassFlags.put_Flag(%d, %5[a-zA-Z])", &index, value) == 2) {
            flags.at(static_cast<std::size_t>(index)) = std::string(value) == "True";
        }
        // A later put_HighestBitMask overrides an earlier one, while each AddBitEnumEntry adds one
        // to the expected bit count.
        if (std::sscanf(call.c_str(), "IVarType.put_HighestBitMask(%ld)", &mask) == 1) {
            highest = static_cast<LONG>(mask);
        }
        bits += call.starts_with("IVarType.AddBitEnumEntry(") ? 1 : 0;
    }
    EXPECT_EQ(var.label.has_value(), label);
    EXPECT_EQ(var.help.has_value(), help);
    EXPECT_EQ(var.handling[0], handling[0]);
    EXPECT_EQ(var.handling[1], handling[1]);
    EXPECT_EQ(var.class_flags.flags, flags);
    EXPECT_EQ(var.type->highest_bit_mask, highest);
    EXPECT_EQ(var.type->bits.size(), bits);
}

std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts)
{
    std::vector<std::string> out;
    for (const auto& part : parts) {
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

// Builds the expected log for resolving element 0 of `array`. The steps are creating and
// initialising an item ref, fetching the array attributes and their model item, and then getting
// the element with the I2 index 0. `element` is only used to name the element's model item.
std::vector<std::string> element_calls(const std::string& array, const std::string& element)
{
    const std::string name = standin::quote_text(to_utf16(array));
    return {
        "CoCreateInstance(ItemRef, IItemRef)",
        "IItemRef.Init(" + name + ", 8)",
        "IKernel.GetArrayAttrs(ItemRef(" + name + ", 8))",
        "QueryInterface(ArrayAttrs(" + name + "), IArrayAttrs)",
        "IArrayAttrs.get_ModelItem()",
        "QueryInterface(ModelItem(" + name + ", 8), IModelItem)",
        "IModelItem.get_ArrayAttrs()",
        "IKernel.GetArrayElement(ArrayAttrs(" + name + "), I2:0)",
        "QueryInterface(ModelItem(" + standin::quote_text(to_utf16(element)) + ", 9), IModelItem)",
    };
}

// Extends `element_calls` with element `device_variable_0` and looks `member` up in that
// collection, ending at `variable`'s item ref. The collection name stays `device_variable_0`
// whatever `array` is.
std::vector<std::string> member_calls(const std::string& array, const std::string& member, const std::string& variable)
{
    const std::string name = standin::quote_text(to_utf16(variable));
    return joined({element_calls(array, "device_variable_0"),
                   {
                       "IModelItem.get_CollectionAttrs()",
                       R"(IKernel.GetCollectionMember(CollectionAttrs("device_variable_0"), BSTR:)" +
                           standin::quote_text(to_utf16(member)) + ")",
                       "QueryInterface(ModelItem(" + name + ", 0), IModelItem)",
                       "IModelItem.get_ItemRef()",
                       "QueryInterface(ItemRef(" + name + ", 0), IItemRef)",
                   }});
}

// Makes both arrays hold `device_variable_0` as element 0 and fills that collection's members.
// Each chain calls `hold_empty` before adding entries. Several members share Units_var0. The
// collection is returned so callers can change it further.
standin::CollectionAttrs& hold_device_variable_0(Session& session)
{
    registered_object<standin::ArrayAttrs>(session, u"dynamic_variables")
        .hold_empty()
        .hold_element(0, u"device_variable_0", ItemKind::COLLECTION);
    registered_object<standin::ArrayAttrs>(session, u"transmitter_variables")
        .hold_empty()
        .hold_element(0, u"device_variable_0", ItemKind::COLLECTION);
    // clang-format off
    return registered_object<standin::CollectionAttrs>(session, u"device_variable_0")
        .hold_empty()
        .hold_member(u"DIGITAL_VALUE",             u"Value_var0",             ItemKind::VARIABLE)
        .hold_member(u"DIGITAL_UNITS",             u"Units_var0",             ItemKind::VARIABLE)
        .hold_member(u"ANALOG_VALUE",              u"loop_current_var0",      ItemKind::VARIABLE)
        .hold_member(u"SENSOR_SERIAL_NUMBER",      u"SerialNumber_var0",      ItemKind::VARIABLE)
        .hold_member(u"UPPER_SENSOR_LIMIT",        u"USL_var0",               ItemKind::VARIABLE)
        .hold_member(u"LOWER_SENSOR_LIMIT",        u"LSL_var0",               ItemKind::VARIABLE)
        .hold_member(u"MINIMUM_SPAN",              u"MinimumSpan_var0",       ItemKind::VARIABLE)
        .hold_member(u"RANGE_UNITS",               u"Units_var0",             ItemKind::VARIABLE)
        .hold_member(u"DAMPING_VALUE",             u"DampingValue_var0",      ItemKind::VARIABLE)
        .hold_member(u"TRANSFER_FUNCTION",         u"transfer_function_var0", ItemKind::VARIABLE)
        .hold_member(u"TRIM_POINT_SUPPORT",        u"TrimSupport_var0",       ItemKind::VARIABLE)
        .hold_member(u"TRIM_POINT_UNITS",          u"Units_var0",             ItemKind::VARIABLE)
        .hold_member(u"LOWER_TRIM_POINT",          u"LowerTrimPoint_var0",    ItemKind::VARIABLE)
        .hold_member(u"UPPER_TRIM_POINT",          u"UpperTrimPoint_var0",    ItemKind::VARIABLE)
        .hold_member(u"MINIMUM_LOWER_TRIM_POINT",  u"MinimumLTP_var0",        ItemKind::VARIABLE)
        .hold_member(u"MAXIMUM_LOWER_TRIM_POINT",  u"MaximumLTP_var0",        ItemKind::VARIABLE)
        .hold_member(u"MINIMUM_UPPER_TRIM_POINT",  u"MinimumUTP_var0",        ItemKind::VARIABLE)
        .hold_member(u"MAXIMUM_UPPER_TRIM_POINT",  u"MaximumUTP_var0",        ItemKind::VARIABLE)
        .hold_member(u"MINIMUM_TRIM_DIFFERENTIAL", u"MinimumTrimDiff_var0",   ItemKind::VARIABLE);
    // clang-format on
}

// `variable` is captured by reference and outlives the `sweep_failures` call that uses it. The
// result is the number of operations in the clean run.
int sweep_variable_failures(std::u16string_view name)
{
    const std::u16string variable(name);
    return sweep_failures({
        .prepare = [](Session& session) { EXPECT_EQ(session.init(&IDDDataModel::InitVariables), S_OK); },
        .run = [&](Session& session) { return compute_variable(session, variable); },
        .after =
            [&](Session& session, int failed_at) {
                // `session.host.log_texts()` holds only the run's operations, because `ready`
                // clears the log after `renew`.
                expect_written_before(registered_object<standin::VarAttrs>(session, variable), session.host.log_texts(),
                                      failed_at);
            },
        .renew =
            [&](Session& session) {
                // A fresh attribute object is used for each run, so writes made by an earlier run
                // cannot satisfy `expect_written_before`.
                renew_item(session, variable, ItemKind::VARIABLE);
                auto& var = registered_object<standin::VarAttrs>(session, variable);
                var.class_flags.flags.fill(true);
                var.handling = {true, true};
            },
    });
}

// Finds the registered entry with this kind and name, then swaps in a freshly created attributes
// object that shares the old entry's item ref. `visit_kind` calls the typed lambda for a known
// kind and the second lambda otherwise.
void renew_item(Session& session, std::u16string_view name, ItemKind kind)
{
    auto& entries = session.host.items().entries;
    const auto entry = std::find_if(entries.begin(), entries.end(), [&](const standin::ModelItem* candidate) {
        return candidate->attrs.kind() == kind && candidate->attrs.name() == name;
    });
    // ASSERT_NE returns from this void function on failure, so `entry` is never dereferenced when
    // it is the end iterator.
    ASSERT_NE(entry, entries.end()) << "not registered: " << to_utf8(name);
    visit_kind(
        kind,
        [&](auto of_kind) {
            using K = decltype(of_kind);
            auto fresh = create_instance<typename K::Interface>(K::attrs_class);
            auto ref = (*entry)->attrs.item_ref->template ref<IItemRef>();
            check(fresh->putref_ItemRef(ref.address()));
            auto* attrs = dynamic_cast<AttrsObject*>(standin::HostObject::of(fresh.get()));
            ASSERT_NE(attrs, nullptr);
            *entry = attrs->model_item;
        },
        [] { ADD_FAILURE() << "no such kind"; });
}

// Returns the first failed_at - 1 log texts, clipped to the log's length. For failed_at = 1 the
// result is empty.
std::vector<std::string> done_before(const Session& session, int failed_at)
{
    const std::vector<std::string> log = session.host.log_texts();
    return std::vector<std::string>(log.begin(),
                                    log.begin() + std::min<std::ptrdiff_t>(failed_at - 1, std::ssize(log)));
}

std::vector<LONG> transaction_numbers(const standin::CmdAttrs& object)
{
    std::vector<LONG> out;
    for (const auto* transaction : object.transactions.entries) {
        // A transaction without a number shows as -1.
        out.push_back(transaction->number.value_or(-1));
    }
    return out;
}

// Returns the clean run's operation count. `sweep.figures`, when set, accumulates requests, tried
// positions and faulty runs across calls.
int sweep_failures(const Sweep& sweep)
{
    std::unique_ptr<Session> session;
    std::size_t prepared = 0;
    // What `prepare` left, for every run to start from.
    std::vector<standin::ModelItem*> items;
    std::vector<standin::ItemRef*> commands;
    std::vector<standin::ItemRef*> relations;
    std::size_t diagnostics = 0;
    // A renewed session keeps every object the runs before made; a new one once they
    // outnumber the prepared session's own several times over keeps each point's
    // reference check short (preparing costs about as much as the objects of a few runs).
    auto ready = [&] {
        // The first call finds no session. Later calls start a new session once host objects reach
        // eight times the prepared count, e.g. 800 objects when prepare left 100.
        if (session == nullptr || session->host.objects().size() >= 8 * prepared) {
            session = make_session(false);
            session->host.quietly([&] { sweep.prepare(*session); });
            prepared = session->host.objects().size();
            items = session->host.items().entries;
            commands = session->command_list.entries;
            relations = session->relation_list.entries;
            diagnostics = session->host.diagnostics().size();
        } else {
            // Restoring these lists returns the session to its prepared state. Objects made by
            // earlier runs stay alive in the host.
            session->host.items().entries = items;
            session->command_list.entries = commands;
            session->relation_list.entries = relations;
            session->host.forget_diagnostics_after(diagnostics);
        }
        if (sweep.renew) {
            session->host.quietly([&] { sweep.renew(*session); });
        }
        // The log is cleared after `renew`, so operation numbers count only the run's own calls.
        session->host.clear_log();
    };
    // Whether a reference leaked or a reference fault was seen since `before`.
    auto faulty = [&](const Host::Snapshot& before) {
        const auto changes = session->host.reference_changes(before);
        const auto& violations = session->host.violations();
        EXPECT_EQ(changes, std::vector<std::string>{});
        // GoogleTest streams the message only when the expectation fails, so front() is read only
        // when `violations` is non-empty.
        EXPECT_TRUE(violations.empty()) << violations.front().object << ": " << violations.front().what;
        // Each run counts at most one fault, however many changes or violations it shows.
        return changes.empty() && violations.empty() ? 0 : 1;
    };
    int faults = 0;
    ready();
    const auto clean_before = session->host.snapshot();
    EXPECT_EQ(sweep.run(*session), S_OK) << "the clean run fails";
    const std::vector<standin::Call> clean = session->host.log();
    faults += faulty(clean_before);
    // The operations of a failed run: those of the clean run up to the one failed.
    auto clean_up_to = [&](int n) {
        const auto& seen = session->host.log();
        return seen.size() == static_cast<std::size_t>(n) &&
               std::equal(seen.begin(), seen.end(), clean.begin(),
                          [](const auto& a, const auto& b) { return a.op == b.op && a.args == b.args; });
    };
    const int operations = static_cast<int>(clean.size());
    EXPECT_LE(sweep.from, operations) << "nothing to sweep";
    int points = 0;
    // Positions are 1-based and include the last operation, so `clean[n - 1]` is the operation
    // made to fail.
    for (int n = sweep.from; n <= operations; ++n) {
        SCOPED_TRACE("failure at operation " + std::to_string(n) + ": " +
                     clean[static_cast<std::size_t>(n - 1)].text());
        ready();
        // Each position gets its own code, e.g. n = 3 gives 0x80AB0003. A run that reports another
        // position's error is therefore caught, and the set high bit makes FAILED() hold.
        const HRESULT code = static_cast<HRESULT>(0x80AB0000u + static_cast<unsigned>(n));
        session->host.fail_operation(n, code);
        const auto before = session->host.snapshot();
        EXPECT_EQ(sweep.run(*session), code);
        // Only on a mismatch are the full texts compared, which gives a readable diff of the two
        // logs.
        if (!clean_up_to(n)) {
            std::vector<std::string> expected;
            for (int i = 0; i < n; ++i) {
                expected.push_back(clean[static_cast<std::size_t>(i)].text());
            }
            EXPECT_EQ(session->host.log_texts(), expected);
        }
        faults += faulty(before);
        if (sweep.after) {
            sweep.after(*session, n);
        }
        ++points;
        // HasFailure covers the whole test so far, including the clean run, so the sweep stops at
        // the first position where anything has failed.
        if (::testing::Test::HasFailure()) {
            break;  // one failing position tells the story
        }
    }
    if (sweep.figures != nullptr) {
        sweep.figures->requests += 1;
        sweep.figures->points += points;
        sweep.figures->faults += faults;
    }
    return operations;
}

// Variables, commands, menus and the other item kinds each have their own table, whose row type
// carries its kind. REFRESH, UNIT and WRITE_AS_ONE share the relations table and are filtered by
// each row's kind.
bool in_catalogue(std::u16string_view name, ItemKind kind)
{
    bstr text(name);
    auto named = [&](auto rows) {
        const auto* row = find_row(rows, text.get());
        return row != nullptr && std::remove_cvref_t<decltype(*row)>::Kind::kind == kind;
    };
    switch (kind) {
        case ItemKind::VARIABLE:
            return named(catalogue::variables());
        case ItemKind::COMMAND:
            return named(catalogue::commands());
        case ItemKind::MENU:
            return named(catalogue::menus());
        case ItemKind::EDIT_DISPLAY:
            return named(catalogue::edit_displays());
        case ItemKind::METHOD:
            return named(catalogue::methods());
        case ItemKind::ARRAY:
            return named(catalogue::arrays());
        case ItemKind::COLLECTION:
            return named(catalogue::collections());
        case ItemKind::REFRESH:
        case ItemKind::UNIT:
        case ItemKind::WRITE_AS_ONE:
            return find_row(catalogue::relations(), text.get(),
                            [kind](const RelationRow& row) { return row.kind == kind; }) != nullptr;
    }
    // Only reached for a value outside the enumerators handled above.
    return false;
}

// Collects each logged item name that the catalogue lacks for its kind, as "name (kind number)".
// Names come from IItemRef.Init and from the listed builtins, and may repeat.
std::vector<std::string> names_not_in_catalogue(const std::vector<standin::Call>& log)
{
    // The builtins that take an item's name, and where.
    struct Taker {
        std::string_view op;
        ItemKind kind;
        bool last;  // the name is the last argument, not the first
    };
    static constexpr Taker takers[] = {
        {"IMethodBuiltins.AddAbortMethod", ItemKind::METHOD, false},
        {"IMethodBuiltins.RemoveAbortMethod", ItemKind::METHOD, false},
        {"IMethodBuiltins.AssignFloat", ItemKind::VARIABLE, false},
        {"IMethodBuiltins.AssignInt", ItemKind::VARIABLE, false},
        {"IMethodBuiltins.GetFloatValue", ItemKind::VARIABLE, false},
        {"IMethodBuiltins.GetIntValue", ItemKind::VARIABLE, false},
        {"IMethodBuiltins.VarId", ItemKind::VARIABLE, false},
        {"IMethodBuiltins.GetDevVarValue", ItemKind::VARIABLE, true},
    };
    auto unquoted = [](const std::string& arg) {
        // Strips one pair of surrounding double quotes. Unquoted arguments pass through unchanged.
        return arg.size() >= 2 && arg.front() == '"' && arg.back() == '"' ? arg.substr(1, arg.size() - 2) : arg;
    };
    std::vector<std::string> unknown;
    auto check_name = [&](const std::string& name, ItemKind kind) {
        // The name "!Nothing!" is never looked up.
        if (name != "!Nothing!" && !in_catalogue(to_utf16(name), kind)) {
            unknown.push_back(name + " (" + std::to_string(static_cast<LONG>(kind)) + ")");
        }
    };
    for (const standin::Call& call : log) {
        // The second argument of Init is the numeric kind, and stol throws if it is not a number.
        if (call.op == "IItemRef.Init" && call.args.size() == 2) {
            check_name(unquoted(call.args[0]), static_cast<ItemKind>(std::stol(call.args[1])));
            continue;
        }
        for (const Taker& taker : takers) {
            if (call.op == taker.op && !call.args.empty()) {
                check_name(unquoted(taker.last ? call.args.back() : call.args.front()), taker.kind);
            }
        }
    }
    return unknown;
}

}  // namespace zeb::testing
