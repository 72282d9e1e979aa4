// The device's cross-references: every name a definition refers to names an item of the
// catalogue, of the kind the place needs. A misspelt name compiles; only this walk (and,
// for method bodies, the check every method run makes) finds it before the host does.
#include "dd/presentation/definitions.h"
#include "server/catalogue.h"
#include "tests/support.h"

namespace zeb::testing {
namespace {

// One name a definition refers to: where it stands, the name and the kind it must name.
struct Reference {
    // Text a failure message starts with: the kind and name of the definition, then the place
    // inside it, such as "variable a, copied entries".
    std::string where;
    // A view, not a copy: it points into the catalogue's rows or into the test's static
    // definitions, which both stay alive while the references are checked.
    std::u16string_view name;
    // The kind the name must have in the catalogue, or member_name when it must be a collection
    // member's name instead.
    ItemKind kind;
};

// Adds one reference for each group that names another item. Groups of any other alternative add
// nothing.
void variable_references(const VariableRow& row, std::vector<Reference>& out)
{
    const std::string where = "variable " + to_utf8(row.name);
    for (const Group& group : row.groups) {
        // The chain is an else-if, so each group adds at most one reference.
        if (const auto* copied = std::get_if<CopiedEnumerated>(&group)) {
            out.push_back({where + ", copied entries", copied->table, ItemKind::VARIABLE});
        } else if (const auto* bits = std::get_if<BitEnumerated>(&group); bits && !bits->copied_from.empty()) {
            // Bit texts are a reference only when copied_from is non-empty; an empty copied_from
            // adds nothing.
            out.push_back({where + ", copied bit texts", bits->copied_from, ItemKind::VARIABLE});
        } else if (const auto* index = std::get_if<Index>(&group)) {
            out.push_back({where + ", index array", index->array, ItemKind::ARRAY});
        } else if (const auto* action = std::get_if<EditAction>(&group)) {
            out.push_back({where + ", edit action", action->method, ItemKind::METHOD});
        }
    }
}

// The member names of the device's collections: what array[index].MEMBER may name.
constexpr ItemKind member_name = static_cast<ItemKind>(-1);

// A member access names up to three things: the array, always; the index variable, when there is
// one; the member, when there is one.
void member_references(const std::string& where, const ArrayMember& member, std::vector<Reference>& out)
{
    out.push_back({where + ", member's array", member.array, ItemKind::ARRAY});
    // An empty index variable adds no reference; command e in the second test passes 0 and reports
    // only its array.
    if (!member.index.variable.empty()) {
        out.push_back({where + ", member's index", member.index.variable, ItemKind::VARIABLE});
    }
    if (!member.member.empty()) {
        // Checked against the collections' member names, not the catalogue, through the
        // member_name kind.
        out.push_back({where + ", member", member.member, member_name});
    }
}

// A presentation item's reference: an item by name and kind, or a resolved member.
void presentation_reference(const std::string& where, const pres::Reference& reference, std::vector<Reference>& out)
{
    // A resolved reference carries a member access, so its name and kind are not used.
    if (reference.resolved()) {
        member_references(where, reference.member, out);
    } else {
        // An unresolved reference reports under the caller's place with no suffix, as in "menu f:
        // root_menu".
        out.push_back({where, reference.name, reference.kind});
    }
}

// Templated so any range of pres::Reference, such as an array or vector field of a definition, can
// be walked with the same label.
template <class List>
void presentation_references(const std::string& where, const List& references, std::vector<Reference>& out)
{
    for (const pres::Reference& reference : references) {
        presentation_reference(where, reference, out);
    }
}

void item_references(const std::string& where, const cmd::Item& item, std::vector<Reference>& out)
{
    // Only items of kind REFERENCE name another item; every other item kind adds nothing.
    if (item.kind != DataItemKind::REFERENCE) {
        return;
    }
    // A variable name wins: the member access is read only when the variable is empty.
    if (!item.variable.empty()) {
        out.push_back({where, item.variable, ItemKind::VARIABLE});
        return;
    }
    member_references(where, item.member, out);
}

void command_references(const CommandRow& row, std::vector<Reference>& out)
{
    for (const cmd::Transaction& transaction : row.definition.transactions) {
        // The transaction number is part of the place, so command d's transaction 0 reports as
        // "command d, transaction 0 reply".
        const std::string where =
            "command " + to_utf8(row.name) + ", transaction " + std::to_string(transaction.number);
        for (const cmd::Item& item : transaction.request) {
            item_references(where + " request", item, out);
        }
        for (const cmd::Item& item : transaction.reply) {
            item_references(where + " reply", item, out);
        }
    }
}

// Every reference of every definition of the device.
std::vector<Reference> device_references()
{
    // References are pushed in walk order, and dangling keeps that order, so failures list in
    // catalogue order.
    std::vector<Reference> out;
    for (const VariableRow& row : catalogue::variables()) {
        variable_references(row, out);
    }
    for (const CommandRow& row : catalogue::commands()) {
        command_references(row, out);
    }
    for (const MenuRow& row : catalogue::menus()) {
        for (const pres::MenuEntry& entry : row.definition.items) {
            presentation_reference("menu " + to_utf8(row.name) + ", item", entry.reference, out);
        }
    }
    for (const EditDisplayRow& row : catalogue::edit_displays()) {
        presentation_references("edit display " + to_utf8(row.name) + ", display item", row.definition.display_items,
                                out);
        presentation_references("edit display " + to_utf8(row.name) + ", edit item", row.definition.edit_items, out);
    }
    for (const ArrayRow& row : catalogue::arrays()) {
        for (const pres::ArrayElement& element : row.definition.elements) {
            presentation_reference("array " + to_utf8(row.name) + ", element", element.reference, out);
        }
    }
    for (const CollectionRow& row : catalogue::collections()) {
        for (const pres::CollectionMember& member : row.definition.members) {
            out.push_back({"collection " + to_utf8(row.name) + ", member " + to_utf8(member.name), member.variable,
                           ItemKind::VARIABLE});
        }
    }
    for (const RelationRow& row : catalogue::relations()) {
        const std::string where = "relation " + to_utf8(row.name);
        // Each part of a relation is optional; a null part adds no references.
        if (row.refresh != nullptr) {
            presentation_references(where + ", dependent", row.refresh->dependents, out);
            presentation_references(where + ", source", row.refresh->sources, out);
        }
        if (row.unit != nullptr) {
            presentation_reference(where + ", unit variable", row.unit->unit_var, out);
            // Unit dependents share the ", dependent" label with refresh dependents, so a failure
            // message does not tell them apart.
            presentation_references(where + ", dependent", row.unit->dependents, out);
        }
        if (row.write_as_one != nullptr) {
            presentation_references(where + ", item", row.write_as_one->items, out);
        }
    }
    return out;
}

// Scans every member of every collection on each call. A name matches if any collection has it,
// whichever array the access indexed.
bool is_member_name(std::u16string_view name)
{
    for (const CollectionRow& row : catalogue::collections()) {
        for (const pres::CollectionMember& member : row.definition.members) {
            if (member.name == name) {
                return true;
            }
        }
    }
    return false;
}

std::vector<std::string> dangling(const std::vector<Reference>& references)
{
    std::vector<std::string> out;
    for (const Reference& reference : references) {
        // The member_name sentinel picks the collection scan; every other kind is looked up in the
        // catalogue under that kind.
        const bool found = reference.kind == member_name ? is_member_name(reference.name)
                                                         : in_catalogue(reference.name, reference.kind);
        if (!found) {
            // For example, "variable a, copied entries: write_protect_cod".
            out.push_back(reference.where + ": " + to_utf8(reference.name));
        }
    }
    return out;
}

TEST(CrossReferences, EveryNameADefinitionUsesIsAnItemOfTheKindItNeeds)
{
    const auto references = device_references();
    // Comparing against an empty vector makes a failure print every dangling reference at once.
    EXPECT_EQ(dangling(references), std::vector<std::string>{});
    // The walk reaches every kind of place where the device names an item.
    for (const char* place :
         {"copied entries", "copied bit texts", "index array", "edit action", "member's array", "member's index",
          ", member", "request", "reply", "menu", "edit display", "array", "collection", "relation"}) {
        // A substring match, so one place can be met by several labels: "array" also matches
        // "index array" and "member's array".
        EXPECT_TRUE(std::any_of(references.begin(), references.end(),
                                [&](const Reference& r) { return r.where.find(place) != std::string::npos; }))
            << "no reference of the device stands in a place of " << place;
    }
}

// The walk finds a name that is misspelt or names an item of another kind, wherever it
// stands in a definition.
TEST(CrossReferences, AMisspeltOrWrongKindNameIsFound)
{
    // Each definition below is built locally with exactly one bad name, so the walk can be checked
    // without touching the catalogue.
    static constexpr Variable copies_from_a_misspelt_table{Classes{ClassFlag::CLASS_FLAG_8},
                                                           CopiedEnumerated{1, u"write_protect_cod", values<0>}};
    // A correct variable name, but in the place of an array: the wrong kind is reported like a
    // misspelling.
    static constexpr Variable indexes_a_variable{Classes{ClassFlag::CLASS_FLAG_8}, Index{u"write_protect_code"}};
    // The edit action names "tag" where a method is needed, so it is reported as dangling.
    static constexpr Variable acts_with_a_variable{Classes{ClassFlag::CLASS_FLAG_8}, Ascii{4}, EditAction{u"tag"}};
    // Only the second reply item is misspelt; response_code resolves, so the transaction yields
    // one failure.
    static constexpr cmd::Transaction with_a_misspelt_reply[] = {
        {0, {}, {cmd::var(u"response_code"), cmd::var(u"PV_Valeu")}},
    };
    static constexpr cmd::Command misspelt_reply{.number = 1, .transactions = with_a_misspelt_reply};
    // The array place holds device_variable_0; DIGITAL_VALUE resolves as a member name, so only
    // the array is reported.
    static constexpr cmd::Transaction with_a_wrong_array[] = {
        {1, {cmd::member(u"device_variable_0", 0, u"DIGITAL_VALUE", {})}, {}},
    };
    static constexpr cmd::Command wrong_array{.number = 2, .transactions = with_a_wrong_array};
    // The first entry asks for root_menu as a method; the second misspells the member name.
    static constexpr pres::MenuEntry entries[] = {
        {dd::item(u"root_menu", ItemKind::METHOD)},
        {dd::member(u"dynamic_variables", 0, u"DIGITAL_VALEU", 1, 1)},
    };
    static constexpr pres::Menu menu{u"Menu", entries};

    std::vector<Reference> references;
    // Rows are built inline from a name and a definition, so the name appears in the place text.
    variable_references({u"a", copies_from_a_misspelt_table}, references);
    variable_references({u"b", indexes_a_variable}, references);
    variable_references({u"c", acts_with_a_variable}, references);
    command_references({u"d", misspelt_reply}, references);
    command_references({u"e", wrong_array}, references);
    for (const pres::MenuEntry& entry : menu.items) {
        presentation_reference("menu f", entry.reference, references);
    }
    // The expected list follows push order: variables, then commands, then the menu.
    EXPECT_EQ(dangling(references), (std::vector<std::string>{
                                        "variable a, copied entries: write_protect_cod",
                                        "variable b, index array: write_protect_code",
                                        "variable c, edit action: tag",
                                        "command d, transaction 0 reply: PV_Valeu",
                                        "command e, transaction 1 request, member's array: device_variable_0",
                                        "menu f: root_menu",
                                        "menu f, member: DIGITAL_VALEU",
                                    }));
}

}  // namespace
}  // namespace zeb::testing
