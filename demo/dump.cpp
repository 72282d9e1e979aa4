/*
 * Turns the host's attribute objects into JSON for the demo. Each attribute class has a to_json
 * that writes its fields, with absent values and null pointers as null, UTF-16 texts as UTF-8, and
 * known codes as names through lookup tables. to_json for an AttrsObject finds the object's class
 * by trying dynamic_cast over a fixed list of classes. show builds one item and dumps it beside
 * the session's diagnostics and failed builds. dump_all builds every item first, dumps them
 * afterwards, then adds the same two records.
 */
#include "demo/dump.h"

#include <stdexcept>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "standin/commands.h"
#include "standin/methods.h"
#include "standin/presentation.h"

namespace zeb::demo {

using namespace standin;

namespace {

// An absent value becomes null, so its key still appears in the dump.
template <class T>
json optional_json(const std::optional<T>& value)
{
    return value ? json(*value) : json(nullptr);
}

// Texts are held as UTF-16 and written as UTF-8; an absent text is null.
json text_json(const std::optional<std::u16string>& text) { return text ? json(to_utf8(*text)) : json(nullptr); }

// Tags each value with its VARIANT type so that an I2 and an I4 that both hold 5 stay apart; v
// must not be null. A BOOL is true for anything but VARIANT_FALSE.
json variant_json(const VARIANT* v)
{
    switch (v->vt) {
        case VT_EMPTY:
            return nullptr;
        case VT_I2:
            return {{"type", "I2"}, {"value", v->iVal}};
        case VT_I4:
            return {{"type", "I4"}, {"value", v->lVal}};
        case VT_UI1:
            return {{"type", "UI1"}, {"value", v->bVal}};
        case VT_R4:
            return {{"type", "R4"}, {"value", v->fltVal}};
        case VT_R8:
            return {{"type", "R8"}, {"value", v->dblVal}};
        case VT_BOOL:
            return {{"type", "BOOL"}, {"value", v->boolVal != VARIANT_FALSE}};
        case VT_BSTR:
            return {{"type", "BSTR"}, {"value", to_utf8(bstr_view(v->bstrVal))}};
        // Any other type is named by variant_arg and carries no value.
        default:
            return {{"type", variant_arg(v)}};
    }
}

// An empty optional is null; otherwise the VARIANT it holds is dumped.
json variant_json(const std::optional<variant>& v) { return v ? variant_json(v->get()) : json(nullptr); }

// A code by its name where it has one, else by its number.
template <std::size_t N>
json code_name(const std::optional<LONG>& code, const char* const (&names)[N])
{
    if (!code) {
        return nullptr;
    }
    // Negative codes, codes past the table and gaps marked nullptr fall back to the number; with
    // the VarType table, 3 gives "UNSIGNED_INTEGER", 1 gives 1 and 12 gives 12.
    const bool named = *code >= 0 && static_cast<std::size_t>(*code) < N && names[*code] != nullptr;
    return named ? json(names[*code]) : json(*code);
}

// Only the name of the referred item, not its attributes.
json reference_json(const ItemRef* ref) { return ref != nullptr ? json(to_utf8(ref->name)) : json(nullptr); }

// What each class dumps; the lists below dump their entries with these.
json to_json(const ReferenceList& list);
json to_json(const EnumEntry& entry);
json to_json(const OutputClass& output);
json to_json(const StatusClasses& classes);
json to_json(const BitEnumEntry& entry);
json to_json(const IndexValueList& list);
json to_json(const VarType& type);
json to_json(const VarAttrs& var);
json to_json(const DataItem& item);
json to_json(const Transaction& transaction);
json to_json(const ResponseCode& code);
json to_json(const CmdAttrs& cmd);
json to_json(const MenuItem& item);
json to_json(const MenuAttrs& menu);
json to_json(const EditDisplayItem& item);
json to_json(const EditDisplayAttrs& edit_display);
json to_json(const RefreshSpecifier& refresh);
json to_json(const UnitSpecifier& unit);
json to_json(const WriteAsOneItem& item);
json to_json(const WriteAsOneSpecifier& write_as_one);
json to_json(const ArrayElement& element);
json to_json(const ArrayAttrs& array);
json to_json(const CollectionMember& member);
json to_json(const CollectionAttrs& collection);
json to_json(const MethodAttrs& method);

// A list's entries in the dump: what each entry dumps, or the name an entry refers to.
template <class T>
json entries_json(const std::vector<T*>& entries)
{
    json out = json::array();
    for (const T* entry : entries) {
        // References are dumped by name alone; other entries go through their class's to_json,
        // which is declared above so that this template sees it.
        if constexpr (std::is_same_v<T, ItemRef>) {
            out.push_back(to_utf8(entry->name));
        } else {
            out.push_back(to_json(*entry));
        }
    }
    return out;
}

// --- lists ---

template <class Self, class I, class Entry, class EntryInterface>
json to_json(const positioned_list<Self, I, Entry, EntryInterface>& list)
{
    // Both list templates dump their entries in the order the list holds them.
    return entries_json(list.entries);
}

template <class Self, class I, class Entry, class EntryInterface>
json to_json(const appending_list<Self, I, Entry, EntryInterface>& list)
{
    return entries_json(list.entries);
}

// Unlike entries_json, which gives a reference's name alone, this adds each entry's kind.
json to_json(const ReferenceList& list)
{
    json out = json::array();
    for (const ItemRef* entry : list.entries) {
        out.push_back({{"name", to_utf8(entry->name)}, {"kind", kind_name(entry->kind)}});
    }
    return out;
}

// --- variables ---

json to_json(const EnumEntry& entry)
{
    return {{"value", optional_json(entry.value)},
            {"description", text_json(entry.description)},
            {"help", text_json(entry.help)}};
}

json to_json(const OutputClass& output)
{
    // Code 1 has no name in this table and is dumped as the number.
    static const char* const kinds[] = {"DV", nullptr, "AO"};
    // The two flags appear as a JSON list of two, each null when absent.
    return {{"kind", code_name(output.kind, kinds)},
            {"flags", {optional_json(output.flags[0]), optional_json(output.flags[1])}}};
}

json to_json(const StatusClasses& classes)
{
    // A null output class pointer gives json(), which is null like the other absent fields.
    return {{"flags", classes.flags},
            {"outputClasses", classes.output_classes != nullptr ? to_json(*classes.output_classes) : json()}};
}

json to_json(const BitEnumEntry& entry)
{
    return {{"mask", optional_json(entry.mask)},
            {"description", text_json(entry.description)},
            {"help", text_json(entry.help)},
            {"action", reference_json(entry.action)},
            {"classFlags", entry.class_flags != nullptr ? json(entry.class_flags->class_name()) : json()},
            {"statusClasses", entry.status_classes != nullptr ? to_json(*entry.status_classes) : json()}};
}

json to_json(const IndexValueList& list)
{
    json out = json::array();
    for (const auto& v : list.values) {
        // Each value is dumped with its own VARIANT type, so one list can mix types.
        out.push_back(variant_json(v.get()));
    }
    return out;
}

json to_json(const VarType& type)
{
    json out = json::object();
    static const char* const kinds[] = {"FLOAT",        nullptr,          nullptr, "UNSIGNED_INTEGER",
                                        "ENUMERATED",   "BIT_ENUMERATED", "INDEX", "ASCII",
                                        "PACKED_ASCII", nullptr,          nullptr, "DATE"};
    // The table is indexed by the kind code, with nullptr for the codes it leaves unnamed.
    out["kind"] = code_name(type.kind, kinds);
    out["size"] = optional_json(type.size);
    out["scalingFactor"] = variant_json(type.scaling_factor);
    out["displayFormat"] = text_json(type.display_format);
    out["editFormat"] = text_json(type.edit_format);
    out["highestRangeIndex"] = optional_json(type.highest_range_index);
    // Each limit is kept with its range index, as an object holding rangeIndex and value.
    auto limits = [](const std::vector<std::pair<LONG, variant>>& values) {
        json list = json::array();
        for (const auto& [range, value] : values) {
            list.push_back({{"rangeIndex", range}, {"value", variant_json(value.get())}});
        }
        return list;
    };
    out["minValue"] = limits(type.min_values);
    out["maxValue"] = limits(type.max_values);
    out["highestEnumValue"] = optional_json(type.highest_enum_value);
    out["highestBitMask"] = optional_json(type.highest_bit_mask);
    json list = json::array();
    for (const auto& [value, entry] : type.entries) {
        json e = to_json(*entry);
        // addedAs is the key under which the entry is held, written beside the entry's own value
        // field; the bit entries below get their mask the same way.
        e["addedAs"] = value;
        list.push_back(e);
    }
    out["entries"] = list;
    list = json::array();
    for (const auto& [mask, entry] : type.bits) {
        json e = to_json(*entry);
        e["addedAs"] = mask;
        list.push_back(e);
    }
    out["bits"] = list;
    // The index array is given by name, not dumped, and is null when unset.
    out["indexArray"] = type.index_array != nullptr ? json(to_utf8(type.index_array->name())) : json(nullptr);
    out["indexValues"] = type.index_values != nullptr ? to_json(*type.index_values) : json(nullptr);
    return out;
}

json to_json(const VarAttrs& var)
{
    json out = json::object();
    out["label"] = text_json(var.label);
    out["help"] = text_json(var.help);
    // Qualified so the call goes to the public ClassFlags overload, which lists the indices of the
    // set flags.
    out["classFlags"] = demo::to_json(var.class_flags);
    // handling[0] is written as write and handling[1] as read.
    out["handling"] = {{"write", optional_json(var.handling[0])}, {"read", optional_json(var.handling[1])}};
    out["type"] = var.type != nullptr ? to_json(*var.type) : json(nullptr);
    out["constantUnit"] = text_json(var.constant_unit);
    out["editActions"] = var.edit_actions != nullptr ? to_json(*var.edit_actions) : json(nullptr);
    return out;
}

// --- commands ---

json to_json(const DataItem& item)
{
    json out = json::object();
    static const char* const kinds[] = {"CONSTANT", "REFERENCE"};
    out["kind"] = code_name(item.kind, kinds);
    // value appears only when set, while mask, info and index are always present; info and index
    // read false when absent.
    if (item.value) {
        out["value"] = variant_json(item.value);
    }
    // The reference key follows reference_put, so a reference put as null still appears, as null.
    if (item.reference_put) {
        out["reference"] = reference_json(item.reference);
    }
    out["mask"] = optional_json(item.mask);
    out["info"] = item.info.value_or(false);
    out["index"] = item.index.value_or(false);
    return out;
}

json to_json(const Transaction& transaction)
{
    // Request and reply are each null when absent.
    return {{"number", optional_json(transaction.number)},
            {"request", transaction.request != nullptr ? to_json(*transaction.request) : json()},
            {"reply", transaction.reply != nullptr ? to_json(*transaction.reply) : json()}};
}

json to_json(const ResponseCode& code)
{
    // A kind below 0 or above 6 is dumped as its number.
    static const char* const kinds[] = {"SUCCESS",    "DATA_ENTRY_WARNING", "MISC_WARNING", "DATA_ENTRY_ERROR",
                                        "MODE_ERROR", "PROCESS_ERROR",      "MISC_ERROR"};
    return {{"value", optional_json(code.value)},
            {"kind", code_name(code.kind, kinds)},
            {"description", text_json(code.description)},
            {"help", text_json(code.help)}};
}

json to_json(const CmdAttrs& cmd)
{
    // Operations 0 to 2 get names; any other is dumped as its number.
    static const char* const operations[] = {"READ", "WRITE", "COMMAND"};
    return {{"number", optional_json(cmd.number)},
            {"operation", code_name(cmd.operation, operations)},
            {"transactions", to_json(cmd.transactions)},
            {"responseCodes", cmd.response_codes != nullptr ? to_json(*cmd.response_codes) : json()}};
}

// --- menus, edit display, relations, arrays and collection ---

json to_json(const MenuItem& item)
{
    // The kind is that of the referred item, null when there is no reference; the qualifiers are
    // dumped as flags.
    return {{"reference", reference_json(item.reference)},
            {"kind", item.reference != nullptr ? json(kind_name(item.reference->kind)) : json(nullptr)},
            {"flags", item.qualifiers}};
}

json to_json(const MenuAttrs& menu)
{
    return {{"label", text_json(menu.label)}, {"items", menu.items != nullptr ? to_json(*menu.items) : json()}};
}

json to_json(const EditDisplayItem& item) { return {{"reference", reference_json(item.reference)}}; }

json to_json(const EditDisplayAttrs& edit_display)
{
    return {{"label", text_json(edit_display.label)},
            {"displayItems", edit_display.display_items != nullptr ? to_json(*edit_display.display_items) : json()},
            {"editItems", edit_display.edit_items != nullptr ? to_json(*edit_display.edit_items) : json()}};
}

json to_json(const RefreshSpecifier& refresh)
{
    return {{"dependents", refresh.dependents != nullptr ? to_json(*refresh.dependents) : json()},
            {"sources", refresh.sources != nullptr ? to_json(*refresh.sources) : json()}};
}

json to_json(const UnitSpecifier& unit)
{
    return {{"unitVar", reference_json(unit.unit_var)},
            {"dependents", unit.dependents != nullptr ? to_json(*unit.dependents) : json()}};
}

json to_json(const WriteAsOneItem& item) { return {{"reference", reference_json(item.reference)}}; }

json to_json(const WriteAsOneSpecifier& write_as_one)
{
    return {{"items", write_as_one.items != nullptr ? to_json(*write_as_one.items) : json()}};
}

json to_json(const ArrayElement& element)
{
    return {{"index", element.index},
            {"reference", reference_json(element.reference)},
            {"description", text_json(element.description)},
            {"help", text_json(element.help)}};
}

json to_json(const ArrayAttrs& array)
{
    return {{"help", text_json(array.help)},
            {"elements", array.elements != nullptr ? to_json(*array.elements) : json()}};
}

json to_json(const CollectionMember& member)
{
    return {{"name", to_utf8(member.name)},
            {"reference", reference_json(member.reference)},
            {"description", text_json(member.description)},
            {"help", text_json(member.help)}};
}

json to_json(const CollectionAttrs& collection)
{
    return {{"label", text_json(collection.label)},
            {"members", collection.members != nullptr ? to_json(*collection.members) : json()}};
}

// --- methods ---

json to_json(const MethodAttrs& method)
{
    return {{"label", text_json(method.label)}, {"help", text_json(method.help)}};
}

// The attributes as the class of their kind dumps them.
template <class Attrs, class... Others>
json attrs_json(const AttrsObject& item)
{
    // The first class in the list whose dynamic_cast succeeds wins, so the order of the list
    // decides for an object that is of several of them.
    if (const auto* attrs = dynamic_cast<const Attrs*>(&item)) {
        return to_json(*attrs);
    }
    // The search unrolls at compile time, one class per step; past the last class it throws,
    // naming the item.
    if constexpr (sizeof...(Others) > 0) {
        return attrs_json<Others...>(item);
    } else {
        throw std::logic_error("the dump knows no attribute class of " + to_utf8(item.name()));
    }
}

// The item's attributes as the host holds them, or the failure's code.
json dump_item(const AttrsObject& item, HRESULT result)
{
    // Name and kind are always written; a failed build gives an error text in place of attrs, so
    // attributes are dumped only after success.
    json out = {{"name", to_utf8(item.name())}, {"kind", kind_name(static_cast<LONG>(item.kind()))}};
    if (FAILED(result)) {
        out["error"] = hresult_text(result);
    } else {
        out["attrs"] = demo::to_json(item);
    }
    return out;
}

// The diagnostics the host received, in order.
json diagnostics(const Session& session)
{
    json out = json::array();
    // All diagnostics the host holds at the time of the call, not only those of the latest build.
    for (const auto& text : session.host.diagnostics()) {
        out.push_back(to_utf8(text));
    }
    return out;
}

}  // namespace

json to_json(const AttrsObject& item)
{
    // Tries the ten attribute classes in this order; an item of any other class makes attrs_json
    // throw std::logic_error.
    return attrs_json<VarAttrs, CmdAttrs, MenuAttrs, EditDisplayAttrs, RefreshSpecifier, UnitSpecifier,
                      WriteAsOneSpecifier, ArrayAttrs, CollectionAttrs, MethodAttrs>(item);
}

json to_json(const ClassFlags& flags)
{
    json set = json::array();
    // Lists the indices of the set flags: flags false, true, false, true give [1, 3].
    for (std::size_t i = 0; i < flags.flags.size(); ++i) {
        if (flags.flags[i]) {
            set.push_back(i);
        }
    }
    return set;
}

json show(Session& session, AttrsObject& item)
{
    // The build runs before the diagnostics and failed builds are read, so both include what it
    // produced.
    json out = dump_item(item, session.build_once(item));
    out["diagnostics"] = diagnostics(session);
    out["failedBuilds"] = failed_builds(session);
    return out;
}

json dump_all(Session& session)
{
    std::vector<std::pair<AttrsObject*, HRESULT>> results;
    // Every item is built before any is dumped, so the diagnostics and failed builds read at the
    // end cover all the builds.
    for (ModelItem* entry : session.host.items().entries) {
        results.emplace_back(&entry->attrs, session.build_once(entry->attrs));
    }
    json items = json::array();
    for (auto& [item, result] : results) {
        items.push_back(dump_item(*item, result));
    }
    // The same two records that show adds to a single item, here beside the whole list.
    return {{"items", items}, {"diagnostics", diagnostics(session)}, {"failedBuilds", failed_builds(session)}};
}

json failed_builds(const Session& session)
{
    json out = json::array();
    // One entry per failed build the kernel recorded, in its order, each with the item's name, its
    // kind and the result as text.
    for (const auto& failed : session.host.kernel().failed_builds) {
        out.push_back({{"item", to_utf8(failed.name)},
                       {"kind", kind_name(static_cast<LONG>(failed.kind))},
                       {"result", hresult_text(failed.result)}});
    }
    return out;
}

}  // namespace zeb::demo
