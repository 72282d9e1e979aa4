// The device's cross-references: every name a definition refers to names an item of the
// catalogue, of the kind the place needs. A misspelt name compiles; only this walk (and,
// for method bodies, the check every method run makes) finds it before the host does.
#include "server/catalogue.h"
#include "tests/support.h"

namespace zeb::testing {
namespace {

// One name a definition refers to: where it stands, the name and the kind it must name.
struct Reference {
    std::string where;
    std::u16string_view name;
    ItemKind kind;
};

void variable_references(const VariableRow& row, std::vector<Reference>& out)
{
    const std::string where = "variable " + to_utf8(row.name);
    for (const Group& group : row.groups) {
        if (const auto* copied = std::get_if<CopiedEnumerated>(&group)) {
            out.push_back({where + ", copied entries", copied->table, ItemKind::VARIABLE});
        } else if (const auto* bits = std::get_if<BitEnumerated>(&group); bits && !bits->copied_from.empty()) {
            out.push_back({where + ", copied bit texts", bits->copied_from, ItemKind::VARIABLE});
        } else if (const auto* index = std::get_if<Index>(&group)) {
            out.push_back({where + ", index array", index->array, ItemKind::ARRAY});
        } else if (const auto* action = std::get_if<EditAction>(&group)) {
            out.push_back({where + ", edit action", action->method, ItemKind::METHOD});
        }
    }
}

void item_references(const std::string& where, const cmd::Item& item, std::vector<Reference>& out)
{
    if (item.kind != DataItemKind::REFERENCE) {
        return;
    }
    if (!item.variable.empty()) {
        out.push_back({where, item.variable, ItemKind::VARIABLE});
        return;
    }
    out.push_back({where + ", member's array", item.member.array, ItemKind::ARRAY});
    if (!item.member.index.variable.empty()) {
        out.push_back({where + ", member's index", item.member.index.variable, ItemKind::VARIABLE});
    }
}

template <class Part>
void transaction_references(const std::string& command, const Part& part, std::vector<Reference>& out)
{
    for (const cmd::Transaction& transaction : part.transactions) {
        const std::string where = command + ", transaction " + std::to_string(transaction.number);
        for (const cmd::Item& item : transaction.request) {
            item_references(where + " request", item, out);
        }
        for (const cmd::Item& item : transaction.reply) {
            item_references(where + " reply", item, out);
        }
    }
}

void command_references(const CommandRow& row, std::vector<Reference>& out)
{
    const std::string where = "command " + to_utf8(row.name);
    transaction_references(where, *row.definition, out);
    for (const cmd::CommandLink* link = row.definition->next; link != nullptr; link = link->next) {
        transaction_references(where, *link, out);
    }
}

// Every reference of every written definition of the device.
std::vector<Reference> device_references()
{
    std::vector<Reference> out;
    for (const VariableRow& row : catalogue::variables()) {
        variable_references(row, out);
    }
    for (const CommandRow& row : catalogue::commands()) {
        if (row.written()) {
            command_references(row, out);
        }
    }
    return out;
}

std::vector<std::string> dangling(const std::vector<Reference>& references)
{
    std::vector<std::string> out;
    for (const Reference& reference : references) {
        if (!in_catalogue(reference.name, reference.kind)) {
            out.push_back(reference.where + ": " + to_utf8(reference.name));
        }
    }
    return out;
}

TEST(CrossReferences, EveryNameADefinitionUsesIsAnItemOfTheKindItNeeds)
{
    EXPECT_EQ(dangling(device_references()), std::vector<std::string>{});
}

// The walk finds a name that is misspelt or names an item of another kind, wherever it
// stands in a definition.
TEST(CrossReferences, AMisspeltOrWrongKindNameIsFound)
{
    static constexpr Variable copies_from_a_misspelt_table{Classes{8},
                                                           CopiedEnumerated{1, u"write_protect_cod", values<0>}};
    static constexpr Variable indexes_a_variable{Classes{8}, Index{u"write_protect_code"}};
    static constexpr Variable acts_with_a_variable{Classes{8}, Ascii{4}, EditAction{u"tag"}};
    static constexpr cmd::Command misspelt_reply{
        .number = 1,
        .transactions = {{0, {}, {cmd::var(u"response_code"), cmd::var(u"PV_Valeu")}}},
    };
    static constexpr cmd::CommandLink link_with_a_wrong_array{
        .transactions = {{1, {cmd::member(u"device_variable_0", 0, u"DIGITAL_VALUE", {})}, {}}},
    };
    static constexpr cmd::Command linked{.number = 2, .next = &link_with_a_wrong_array};

    std::vector<Reference> references;
    variable_references({u"a", groups_of(copies_from_a_misspelt_table)}, references);
    variable_references({u"b", groups_of(indexes_a_variable)}, references);
    variable_references({u"c", groups_of(acts_with_a_variable)}, references);
    command_references({u"d", &misspelt_reply}, references);
    command_references({u"e", &linked}, references);
    EXPECT_EQ(dangling(references), (std::vector<std::string>{
                                        "variable a, copied entries: write_protect_cod",
                                        "variable b, index array: write_protect_code",
                                        "variable c, edit action: tag",
                                        "command d, transaction 0 reply: PV_Valeu",
                                        "command e, transaction 1 request, member's array: device_variable_0",
                                    }));
}

}  // namespace
}  // namespace zeb::testing
