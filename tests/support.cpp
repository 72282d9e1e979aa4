#include "tests/support.h"

#include <algorithm>
#include <cstdio>

#include "standin/objects.h"

namespace zeb {
com_ptr<IDDDataModel> make_data_model();
}

namespace zeb::testing {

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
    if (item.mask.value_or(0) != 0) {
        char mask[16];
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

int sweep_failures(const Sweep& sweep)
{
    std::vector<std::string> clean;
    {
        auto session = make_session(false);
        sweep.prepare(*session);
        session->host.clear_log();
        const auto before = session->host.snapshot();
        EXPECT_EQ(sweep.run(*session), S_OK) << "the clean run fails";
        clean = session->host.log_texts();
        EXPECT_NO_LEAKS(session->host, before);
    }
    const int operations = static_cast<int>(clean.size());
    for (int n = 1; n <= operations; ++n) {
        SCOPED_TRACE("failure at operation " + std::to_string(n) + ": " + clean[static_cast<std::size_t>(n - 1)]);
        auto session = make_session(false);
        sweep.prepare(*session);
        session->host.clear_log();
        const HRESULT code = static_cast<HRESULT>(0x80AB0000u + static_cast<unsigned>(n));
        session->host.fail_operation(n, code);
        const auto before = session->host.snapshot();
        EXPECT_EQ(sweep.run(*session), code);
        const auto seen = session->host.log_texts();
        EXPECT_EQ(seen, std::vector<std::string>(clean.begin(), clean.begin() + n));
        EXPECT_NO_LEAKS(session->host, before);
        if (sweep.after) {
            sweep.after(*session, n);
        }
        if (::testing::Test::HasFailure()) {
            break;  // one failing position tells the story
        }
    }
    return operations;
}

int sweep_command(const char16_t* name, const std::function<void(Session&)>& hold)
{
    std::vector<std::string> clean;
    Sweep sweep;
    sweep.prepare = [&](Session& s) {
        s.host.quietly([&] { ASSERT_EQ(s.init_all(), S_OK); });
        hold(s);
    };
    sweep.run = [&](Session& s) {
        auto obj = registered<ICmdAttrs>(s, name);
        const HRESULT hr = request(s, &IDDDataModel::ComputeCmdAttrs, bstr(name).get(), obj).hr;
        if (clean.empty()) {
            clean = s.host.log_texts();
        }
        return hr;
    };
    sweep.after = [&](Session& s, int n) {
        const std::vector<std::string> done(clean.begin(), clean.begin() + (n - 1));
        auto made = [&](std::string_view call) {
            return static_cast<std::size_t>(
                std::count_if(done.begin(), done.end(), [&](const std::string& c) { return c.starts_with(call); }));
        };
        const auto& object = registered_object<standin::CmdAttrs>(s, name);
        EXPECT_EQ(object.number.has_value(), made("ICmdAttrs.put_Number(") == 1);
        EXPECT_EQ(object.operation.has_value(), made("ICmdAttrs.put_Operation(") == 1);
        EXPECT_EQ(object.transactions.entries.size(), made("ITransactionList.Add("));
        EXPECT_EQ(object.response_codes->entries.size(),
                  made("ICmdAttrs.putref_ResponseCodes(") == 1 ? made("IResponseCodeList.Add(") : 0u);
        EXPECT_EQ(s.host.diagnostics().size(), made("IDiagnostics.Report("));
    };
    return sweep_failures(sweep);
}

}  // namespace zeb::testing
