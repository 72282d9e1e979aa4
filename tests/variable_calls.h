// The host calls a variable build must make, group by group, as the device
// description describes them; tests put these together into a variable's expected
// call log.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace zeb::testing {

using Calls = std::vector<std::string>;

inline Calls operator+(Calls a, const Calls& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

inline std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// "(*)" in an expected call stands for any arguments.
inline Calls masked(Calls actual, const Calls& expected)
{
    for (std::size_t i = 0; i < actual.size() && i < expected.size(); ++i) {
        const std::string& want = expected[i];
        if (want.size() > 3 && want.ends_with("(*)") && actual[i].starts_with(want.substr(0, want.size() - 2))) {
            actual[i] = want;
        }
    }
    return actual;
}

// Class group: fetch the flags, clear all 13 in ascending order, then fetch anew for
// every flag the variable sets.
inline Calls class_group(std::initializer_list<int> flags)
{
    Calls calls{"IVarAttrs.get_ClassFlags()"};
    for (int index = 0; index <= 12; ++index) {
        calls.push_back("IClassFlags.put_Flag(" + std::to_string(index) + ", False)");
    }
    for (int flag : flags) {
        calls.push_back("IVarAttrs.get_ClassFlags()");
        calls.push_back("IClassFlags.put_Flag(" + std::to_string(flag) + ", True)");
    }
    return calls;
}

// Handling group: clear WRITE (0) and READ (1), then put each word True in order.
inline Calls handling_group(std::initializer_list<int> words)
{
    Calls calls{"IVarAttrs.put_Handling(0, False)", "IVarAttrs.put_Handling(1, False)"};
    for (int word : words) {
        calls.push_back("IVarAttrs.put_Handling(" + std::to_string(word) + ", True)");
    }
    return calls;
}

// Every type operation goes to the type the variable hands out just before it.
inline Calls on_type(std::initializer_list<std::string> operations)
{
    Calls calls;
    for (const std::string& operation : operations) {
        calls.push_back("IVarAttrs.get_Type()");
        calls.push_back(operation);
    }
    return calls;
}

inline Calls arithmetic_defaults()
{
    return on_type({"IVarType.put_ScalingFactor(I2:1)", "IVarType.put_DisplayFormat(\"%G\")",
                    "IVarType.put_EditFormat(\"%G\")", "IVarType.put_HighestRangeIndex(0)"});
}

inline Calls enumeration_head(int size, long highest)
{
    return on_type({"IVarType.put_Kind(4)", "IVarType.put_Size(" + std::to_string(size) + ")",
                    "IVarType.put_HighestEnumValue(" + std::to_string(highest) + ")"});
}

// The copy of one entry text: a new reference to the table, the table's own variable
// object through its record, its type, the entry with the value, the entry's text.
inline Calls copy_text(const std::string& table, long value)
{
    const std::string var = "VarAttrs(" + quoted(table) + ")";
    return {"CoCreateInstance(ItemRef, IItemRef)",
            "IItemRef.Init(" + quoted(table) + ", 0)",
            "IKernel.GetVarAttrs(ItemRef(" + quoted(table) + ", 0))",
            "QueryInterface(" + var + ", IVarAttrs)",
            "IVarAttrs.get_ModelItem()",
            "QueryInterface(ModelItem(" + quoted(table) + ", 0), IModelItem)",
            "IModelItem.get_VarAttrs()",
            "QueryInterface(" + var + ", IVarAttrs)",
            "IVarAttrs.get_Type()",
            "IVarType.GetEnumEntry(" + std::to_string(value) + ")",
            "QueryInterface(EnumEntry, IEnumEntry)",
            "IEnumEntry.get_Description()"};
}

// One entry with its own texts; "*" for a text that any text matches.
inline Calls own_entry(long value, const std::string& description, const std::string& help)
{
    auto text = [](const std::string& t) { return t == "*" ? t : quoted(t); };
    return Calls{"CoCreateInstance(EnumEntry, IEnumEntry)", "IEnumEntry.put_Value(" + std::to_string(value) + ")",
                 "IEnumEntry.put_Description(" + text(description) + ")", "IEnumEntry.put_Help(" + text(help) + ")"} +
           on_type({"IVarType.AddEnumEntry(" + std::to_string(value) + ", EnumEntry)"});
}

// One entry whose text is copied from a code table; its help is always "". "*" for a
// text that any text matches.
inline Calls copied_entry(const std::string& table, long value, const std::string& text)
{
    return Calls{"CoCreateInstance(EnumEntry, IEnumEntry)", "IEnumEntry.put_Value(" + std::to_string(value) + ")"} +
           copy_text(table, value) +
           Calls{"IEnumEntry.put_Description(" + (text == "*" ? text : quoted(text)) + ")",
                 "IEnumEntry.put_Help(\"\")"} +
           on_type({"IVarType.AddEnumEntry(" + std::to_string(value) + ", EnumEntry)"});
}

// The head of a bit enumeration: kind 5, the size, the highest mask.
inline Calls bit_head(int size, long highest)
{
    return on_type({"IVarType.put_Kind(5)", "IVarType.put_Size(" + std::to_string(size) + ")",
                    "IVarType.put_HighestBitMask(" + std::to_string(highest) + ")"});
}

// One bit: created with its mask, its text, the empty help, no action and no class
// flags, then its status classes, then added under its mask.
inline Calls bit_calls(long mask, const Calls& text, const Calls& classes)
{
    return Calls{"CoCreateInstance(BitEnumEntry, IBitEnumEntry)",
                 "IBitEnumEntry.put_Mask(" + std::to_string(mask) + ")"} +
           text +
           Calls{"IBitEnumEntry.put_Help(\"\")", "IBitEnumEntry.putref_Action(nothing)",
                 "IBitEnumEntry.putref_ClassFlags(nothing)"} +
           classes + on_type({"IVarType.AddBitEnumEntry(" + std::to_string(mask) + ", BitEnumEntry)"});
}

inline Calls own_text(const std::string& text) { return {"IBitEnumEntry.put_Description(" + quoted(text) + ")"}; }

// An index into `array` whose element collection holds elements of these indexes: the
// kind and size, the array through its record (the receiving type fetched between the
// record's two calls), a new list of allowed values, then one value per element, read
// back through the type.
inline Calls index_calls(const std::string& array, std::initializer_list<int> indexes)
{
    Calls calls = on_type({"IVarType.put_Kind(6)", "IVarType.put_Size(1)"}) +
                  Calls{"CoCreateInstance(ItemRef, IItemRef)",
                        "IItemRef.Init(" + quoted(array) + ", 8)",
                        "IKernel.GetArrayAttrs(ItemRef(" + quoted(array) + ", 8))",
                        "QueryInterface(ArrayAttrs(" + quoted(array) + "), IArrayAttrs)",
                        "IArrayAttrs.get_ModelItem()",
                        "QueryInterface(ModelItem(" + quoted(array) + ", 8), IModelItem)",
                        "IVarAttrs.get_Type()",
                        "IModelItem.get_ArrayAttrs()",
                        "IVarType.putref_IndexArray(ArrayAttrs(" + quoted(array) + "))",
                        "IVarAttrs.get_Type()",
                        "CoCreateInstance(IndexValueList, IIndexValueList)",
                        "IVarType.putref_IndexValues(IndexValueList)"} +
                  on_type({"IVarType.get_IndexArray()"}) +
                  Calls{"IArrayAttrs.get_Elements()", "IArrayElementList.get__NewEnum()",
                        "QueryInterface(Enumerator, IEnumVARIANT)"};
    for (int index : indexes) {
        calls = calls + Calls{"IEnumVARIANT.Next(1)", "QueryInterface(ArrayElement, IArrayElement)"} +
                on_type({"IVarType.get_IndexValues()"}) +
                Calls{"IArrayElement.get_Index()", "IIndexValueList.Add(I2:" + std::to_string(index) + ")"};
    }
    return calls + Calls{"IEnumVARIANT.Next(1)"};
}

// An edit-action list of the one method warning_message, inserted at the front.
inline const Calls warning_message_action = {
    "CoCreateInstance(ReferenceList, IReferenceList)", "CoCreateInstance(ItemRef, IItemRef)",
    "IItemRef.Init(\"warning_message\", 4)", "IReferenceList.Add(ItemRef(\"warning_message\", 4), 1, 0)",
    "IVarAttrs.putref_EditActions(ReferenceList)"};
// A bit text copied from a code table: the lookup, then the text put.
inline Calls copied_text(const std::string& table, long mask, const std::string& text)
{
    return copy_text(table, mask) + own_text(text);
}

// A new status-class object, fetched back to receive a new, empty output-class list.
inline Calls new_status_classes()
{
    return {"CoCreateInstance(StatusClasses, IStatusClasses)", "IBitEnumEntry.putref_StatusClasses(StatusClasses)",
            "IBitEnumEntry.get_StatusClasses()", "CoCreateInstance(OutputClassList, IOutputClassList)",
            "IStatusClasses.putref_OutputClasses(OutputClassList)"};
}

// Status classes put True by index, each on the status classes fetched anew.
inline Calls status_calls(std::initializer_list<int> indexes)
{
    Calls calls = new_status_classes();
    for (int index : indexes) {
        calls = calls + Calls{"IBitEnumEntry.get_StatusClasses()",
                              "IStatusClasses.put_Flag(" + std::to_string(index) + ", True)"};
    }
    return calls;
}

// One output-class record: its kind and both flags, then appended to the bit's list.
inline Calls output_calls(int kind, const char* flag0, const char* flag1)
{
    return new_status_classes() + Calls{"CoCreateInstance(OutputClass, IOutputClass)",
                                        "IOutputClass.put_Kind(" + std::to_string(kind) + ")",
                                        std::string("IOutputClass.put_Flag(0, ") + flag0 + ")",
                                        std::string("IOutputClass.put_Flag(1, ") + flag1 + ")",
                                        "IBitEnumEntry.get_StatusClasses()",
                                        "IStatusClasses.get_OutputClasses()",
                                        "IOutputClassList.Add(OutputClass)"};
}

}  // namespace zeb::testing
