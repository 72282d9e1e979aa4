// The item catalogue: the names, kinds and orders every request and registration use.
#include <algorithm>
#include <cctype>
#include <set>

#include "frame/catalogue.h"
#include "tests/support.h"

namespace zeb::testing {
namespace {

template <class Rows>
std::vector<std::string> names(const Rows& rows)
{
    std::vector<std::string> out;
    for (const auto& row : rows) {
        out.push_back(to_utf8(row.name));
    }
    return out;
}

TEST(Catalogue, KindsCountsAndEnds)
{
    struct Case {
        const char* kind;
        std::vector<std::string> names;
        std::size_t count;
        const char* first;
        const char* last;
    };
    const Case cases[] = {
        {"VARIABLE", names(catalogue::variables()), 206, "device_profile_H7", "alarm_select_code"},
        {"COMMAND", names(catalogue::commands()), 44, "read_unique_identifier", "write_parameter"},
        {"MENU", names(catalogue::menus()), 39, "hot_key", "upload_variables"},
        {"EDIT_DISPLAY", names(catalogue::edit_displays()), 1, "Rerange_Edit_Display", "Rerange_Edit_Display"},
        {"METHOD", names(catalogue::methods()), 17, "applied_rerange", "Self_Test_Method"},
        {"relations", names(catalogue::relations()), 4, "device_variable_0_unit", "range_w_as_one"},
        {"ARRAY", names(catalogue::arrays()), 3, "transmitter_variables", "dynamic_variables"},
        {"COLLECTION", names(catalogue::collections()), 1, "device_variable_0", "device_variable_0"},
    };
    std::size_t total = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        ASSERT_EQ(c.names.size(), c.count);
        EXPECT_EQ(c.names.front(), c.first);
        EXPECT_EQ(c.names.back(), c.last);
        total += c.count;
    }
    EXPECT_EQ(total, 315u);
    std::vector<ItemKind> relation_kinds;
    for (const auto& row : catalogue::relations()) {
        relation_kinds.push_back(row.kind);
    }
    EXPECT_EQ(relation_kinds,
              (std::vector<ItemKind>{ItemKind::UNIT, ItemKind::REFRESH, ItemKind::UNIT, ItemKind::WRITE_AS_ONE}));
}

TEST(Catalogue, NoNameTwiceNorTwoThatDifferInLetterCaseOnly)
{
    std::vector<std::string> all;
    for (const auto& list :
         {names(catalogue::variables()), names(catalogue::commands()), names(catalogue::menus()),
          names(catalogue::edit_displays()), names(catalogue::methods()), names(catalogue::relations()),
          names(catalogue::arrays()), names(catalogue::collections())}) {
        all.insert(all.end(), list.begin(), list.end());
    }
    std::set<std::string> folded;
    for (std::string name : all) {
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        EXPECT_TRUE(folded.insert(name).second) << name;
    }
}

TEST(Catalogue, EveryNameFindsItsOwnRow)
{
    auto check = [](auto rows) {
        for (const auto& row : rows) {
            bstr name(row.name);
            EXPECT_EQ(find_row(rows, name.get()), &row) << to_utf8(row.name);
        }
    };
    check(catalogue::variables());
    check(catalogue::commands());
    check(catalogue::menus());
    check(catalogue::methods());
    check(catalogue::relations());
    check(catalogue::arrays());
    // The two commands with the number 48 are two items.
    EXPECT_NE(find_row(catalogue::commands(), bstr(u"read_additional_device_status").get()),
              find_row(catalogue::commands(), bstr(u"read_additional_transmitter_status").get()));
}

// The procedures not written yet. A request for one of them fails with E_NOTIMPL;
// this list shrinks as builders are written.
const std::set<std::string> not_yet_built = {
    "VarAttrs_device_profile_H7",
    "VarAttrs_extended_fld_device_status",
    "VarAttrs_extended_device_status_codes",
    "VarAttrs_loop_current_mode",
    "VarAttrs_standardized_status_0_codes",
    "VarAttrs_standardized_status_1_codes",
    "VarAttrs_standardized_status_2_codes",
    "VarAttrs_standardized_status_3_codes",
    "VarAttrs_analog_channel_saturated_codes",
    "VarAttrs_analog_channel_fixed_codes",
    "VarAttrs_standardized_status_0",
    "VarAttrs_standardized_status_1",
    "VarAttrs_standardized_status_2",
    "VarAttrs_standardized_status_3",
    "VarAttrs_analog_channel_saturated1",
    "VarAttrs_analog_channel_fixed1",
    "VarAttrs_response_preambles_H7",
    "VarAttrs_max_num_device_variables_H7",
    "VarAttrs_config_change_counter_H7",
    "VarAttrs_extended_fld_device_status_H7",
    "VarAttrs_manufacturer_id_H7",
    "VarAttrs_private_label_distributor_H7",
    "VarAttrs_response_code",
    "VarAttrs_comm_status",
    "VarAttrs_device_status",
    "VarAttrs_manufacturer_id",
    "VarAttrs_device_type",
    "VarAttrs_request_preambles",
    "VarAttrs_universal_revision",
    "VarAttrs_transmitter_revision",
    "VarAttrs_software_revision",
    "VarAttrs_hardware_revision",
    "VarAttrs_physical_signaling_code",
    "VarAttrs_device_flags",
    "VarAttrs_device_id",
    "VarAttrs_polling_address",
    "VarAttrs_tag",
    "VarAttrs_device_variable_code_1",
    "VarAttrs_device_variable_code_2",
    "VarAttrs_device_variable_code_3",
    "VarAttrs_device_variable_code_4",
    "VarAttrs_device_variable_code_5",
    "VarAttrs_device_variable_code_6",
    "VarAttrs_device_variable_code_7",
    "VarAttrs_device_variable_code_8",
    "VarAttrs_message",
    "VarAttrs_descriptor",
    "VarAttrs_date",
    "VarAttrs_write_protect",
    "VarAttrs_private_label_distributor",
    "VarAttrs_final_assembly_number",
    "VarAttrs_longTag",
    "VarAttrs_device_specific_status_0",
    "VarAttrs_device_specific_status_1",
    "VarAttrs_device_specific_status_2",
    "VarAttrs_device_specific_status_3",
    "VarAttrs_device_specific_status_4",
    "VarAttrs_device_specific_status_5",
    "VarAttrs_device_specific_status_14",
    "VarAttrs_device_specific_status_15",
    "VarAttrs_device_specific_status_16",
    "VarAttrs_device_specific_status_17",
    "VarAttrs_device_specific_status_18",
    "VarAttrs_device_specific_status_19",
    "VarAttrs_device_specific_status_20",
    "VarAttrs_device_specific_status_21",
    "VarAttrs_device_specific_status_22",
    "VarAttrs_device_specific_status_23",
    "VarAttrs_device_specific_status_24",
    "VarAttrs_transmitter_variable_code_1",
    "VarAttrs_transmitter_variable_code_2",
    "VarAttrs_transmitter_variable_code_3",
    "VarAttrs_transmitter_variable_code_4",
    "VarAttrs_xmtr_specific_status_0",
    "VarAttrs_xmtr_specific_status_1",
    "VarAttrs_xmtr_specific_status_2",
    "VarAttrs_xmtr_specific_status_3",
    "VarAttrs_xmtr_specific_status_4",
    "VarAttrs_xmtr_specific_status_5",
    "VarAttrs_primary_variable_code",
    "VarAttrs_secondary_variable_code",
    "VarAttrs_tertiary_variable_code",
    "VarAttrs_fourth_variable_code",
    "VarAttrs_transmitter_variable_code",
    "VarAttrs_response_preambles",
    "VarAttrs_device_variable_trim_code",
    "VarAttrs_device_status_bits",
    "VarAttrs_p00",
    "VarAttrs_p03",
    "VarAttrs_p04",
    "VarAttrs_p05",
    "VarAttrs_p06",
    "VarAttrs_p07",
    "VarAttrs_p08",
    "VarAttrs_p09",
    "VarAttrs_p10",
    "VarAttrs_p11",
    "VarAttrs_p14",
    "VarAttrs_p15",
    "VarAttrs_p22",
    "VarAttrs_p26",
    "VarAttrs_p27",
    "VarAttrs_p29",
    "VarAttrs_p32",
    "VarAttrs_p33",
    "VarAttrs_p34",
    "VarAttrs_p41",
    "VarAttrs_p42",
    "VarAttrs_p43",
    "VarAttrs_p44",
    "VarAttrs_p45",
    "VarAttrs_p47",
    "VarAttrs_p60",
    "VarAttrs_p61",
    "VarAttrs_p62",
    "VarAttrs_p63",
    "VarAttrs_p64",
    "VarAttrs_p65",
    "VarAttrs_p66",
    "VarAttrs_p67",
    "VarAttrs_p68",
    "VarAttrs_p69",
    "VarAttrs_p70",
    "VarAttrs_p71",
    "VarAttrs_p72",
    "VarAttrs_p73",
    "VarAttrs_p74",
    "VarAttrs_p75",
    "VarAttrs_p76",
    "VarAttrs_p77",
    "VarAttrs_p78",
    "VarAttrs_p79",
    "VarAttrs_temp_dimension",
    "VarAttrs_system",
    "VarAttrs_distance_unit",
    "VarAttrs_operating_mode",
    "VarAttrs_loop_current",
    "VarAttrs_percentRange",
    "VarAttrs_transfer_function",
    "VarAttrs_loop_alarm_code",
    "VarAttrs_loop_flags",
    "VarAttrs_upperRange_value",
    "VarAttrs_lowerRange_value",
    "VarAttrs_PV_Value",
    "VarAttrs_SV_Value",
    "VarAttrs_TV_Value",
    "VarAttrs_QV_Value",
    "VarAttrs_Value_var0",
    "VarAttrs_Units_var0",
    "VarAttrs_Family_var0",
    "VarAttrs_Classification_var0",
    "VarAttrs_PDQ_var0",
    "VarAttrs_LS_var0",
    "VarAttrs_Status_var0",
    "VarAttrs_USL_var0",
    "VarAttrs_LSL_var0",
    "VarAttrs_MinimumSpan_var0",
    "VarAttrs_DampingValue_var0",
    "VarAttrs_UpdatePeriod_int_var0",
    "VarAttrs_SerialNumber_var0",
    "VarAttrs_LowerTrimPoint_var0",
    "VarAttrs_UpperTrimPoint_var0",
    "VarAttrs_TrimSupport_var0",
    "VarAttrs_MinimumLTP_var0",
    "VarAttrs_MaximumLTP_var0",
    "VarAttrs_MinimumUTP_var0",
    "VarAttrs_MaximumUTP_var0",
    "VarAttrs_MinimumTrimDiff_var0",
    "VarAttrs_Simulated_var0",
    "VarAttrs_loop_current_var0",
    "VarAttrs_percentRange_var0",
    "VarAttrs_upperRange_value_var0",
    "VarAttrs_lowerRange_value_var0",
    "VarAttrs_alarm_select_code_var0",
    "VarAttrs_transfer_function_var0",
    "VarAttrs_alarm_select_code",
    "CmdAttrs_read_transmitter_variables",
    "CmdAttrs_write_pv_damping_value",
    "CmdAttrs_write_pv_range_values",
    "CmdAttrs_set_pv_upper_range_value",
    "CmdAttrs_set_pv_lower_range_value",
    "CmdAttrs_reset_configuration_change_flag",
    "CmdAttrs_enter_exit_fixed_pv_current_mode",
    "CmdAttrs_perform_transmitter_self_test",
    "CmdAttrs_perform_master_reset",
    "CmdAttrs_set_pv_zero",
    "CmdAttrs_write_pv_units",
    "CmdAttrs_trim_pv_current_dac_zero",
    "CmdAttrs_trim_pv_current_dac_gain",
    "CmdAttrs_write_pv_transfer_function",
    "CmdAttrs_read_additional_transmitter_status",
    "CmdAttrs_set_transmitter_variable_zero",
    "CmdAttrs_write_transmitter_variable_units",
    "CmdAttrs_write_transmitter_variable_damping_value",
    "CmdAttrs_write_number_of_response_preambles",
    "CmdAttrs_read_device_variable_trim_guidelines",
    "CmdAttrs_read_device_variable_trim_point",
    "CmdAttrs_write_device_variable_trim_point",
    "CmdAttrs_reset_device_variable_trim",
    "CmdAttrs_enter_progarmming_mode",
    "CmdAttrs_read_parameter",
    "CmdAttrs_write_parameter",
    "MenuAttrs_hot_key",
    "MenuAttrs_root_menu",
    "MenuAttrs_Device_Setup",
    "MenuAttrs_Process_Variables_Menu",
    "MenuAttrs_Diag_Service_Menu",
    "MenuAttrs_Basic_Setup_Menu",
    "MenuAttrs_Detailed_Setup_Menu",
    "MenuAttrs_measuring_elements",
    "MenuAttrs_paremeters",
    "MenuAttrs_basic_menus",
    "MenuAttrs_device_identification",
    "MenuAttrs_device_identification_adv",
    "MenuAttrs_measurement_configuration",
    "MenuAttrs_outputs",
    "MenuAttrs_measurement_optimization",
    "MenuAttrs_advanced_menus",
    "MenuAttrs_sensor_info",
    "MenuAttrs_output_and_PV",
    "MenuAttrs_calibration_menu",
    "MenuAttrs_calibration_menu_service",
    "MenuAttrs_menu_sensor_0",
    "MenuAttrs_menu_sensor_0_info",
    "MenuAttrs_menu_sensor_0_trim_points",
    "MenuAttrs_Review_Menu",
    "MenuAttrs_View_Xmtr_Vars",
    "MenuAttrs_Test_Status_Menu",
    "MenuAttrs_Xmtr_Units_Menu",
    "MenuAttrs_Set_Range_Point_Menu",
    "MenuAttrs_Dyn_Var_Units_Menu",
    "MenuAttrs_Device_Info_Menu",
    "MenuAttrs_Output_Cond_Menu",
    "MenuAttrs_Signal_Cond_Menu",
    "MenuAttrs_menu_rerange",
    "MenuAttrs_status_display",
    "MenuAttrs_Sensor_Trim_Menu",
    "MenuAttrs_Device_Revs_Menu",
    "MenuAttrs_Analog_Out_Menu",
    "MenuAttrs_Hart_Out_Menu",
    "MenuAttrs_upload_variables",
    "EditDisplayAttrs_Rerange_Edit_Display",
    "UnitSpecifier_device_variable_0_unit",
    "RefreshSpecifier_serial_num",
    "UnitSpecifier_pvUnitRelation",
    "WriteAsOneSpecifier_range_w_as_one",
    "ArrayAttrs_transmitter_variables",
    "ArrayAttrs_trimDeviceVariables",
    "ArrayAttrs_dynamic_variables",
    "CollectionAttrs_device_variable_0",
};

TEST(Catalogue, ProceduresNotYetWritten)
{
    std::set<std::string> missing;
    auto collect = [&](const char* prefix, auto rows, auto builder) {
        for (const auto& row : rows) {
            if (builder(row) == nullptr) {
                missing.insert(prefix + to_utf8(row.name));
            }
        }
    };
    auto build = [](const auto& row) { return row.build; };
    collect("VarAttrs_", catalogue::variables(), build);
    collect("CmdAttrs_", catalogue::commands(), build);
    collect("MenuAttrs_", catalogue::menus(), build);
    collect("EditDisplayAttrs_", catalogue::edit_displays(), build);
    collect("MethodAttrs_", catalogue::methods(), [](const MethodItem& row) { return row.attrs; });
    collect("MethodBody_", catalogue::methods(), [](const MethodItem& row) { return row.body; });
    collect("ArrayAttrs_", catalogue::arrays(), build);
    collect("CollectionAttrs_", catalogue::collections(), build);
    for (const auto& row : catalogue::relations()) {
        const bool built = row.kind == ItemKind::REFRESH ? row.refresh != nullptr
                           : row.kind == ItemKind::UNIT  ? row.unit != nullptr
                                                         : row.write_as_one != nullptr;
        if (!built) {
            const char* prefix = row.kind == ItemKind::REFRESH ? "RefreshSpecifier_"
                                 : row.kind == ItemKind::UNIT  ? "UnitSpecifier_"
                                                               : "WriteAsOneSpecifier_";
            missing.insert(prefix + to_utf8(row.name));
        }
    }
    EXPECT_EQ(missing, not_yet_built);
}

TEST(Catalogue, ARequestForAnItemWithoutItsBuilderFailsWithENotImpl)
{
    auto session = make_session();
    auto kernel = session->host.kernel().ref<IKernel>();
    auto model = session->host.model().ref<IComponentModel>();
    for (const auto& row : catalogue::variables()) {
        if (row.build != nullptr) {
            continue;
        }
        SCOPED_TRACE(to_utf8(row.name));
        auto obj = registered<IVarAttrs>(*session, row.name);
        session->host.clear_log();
        auto reply = request(*session, &IDDDataModel::ComputeVarAttrs, bstr(row.name).get(), obj);
        EXPECT_EQ(reply.hr, E_NOTIMPL);
        EXPECT_FALSE(reply.result);
        EXPECT_TRUE(session->host.log().empty());
        break;  // one is enough: the dispatch is shared
    }
    for (const auto& row : catalogue::methods()) {
        if (row.body != nullptr) {
            continue;
        }
        SCOPED_TRACE(to_utf8(row.name));
        bstr name(row.name);
        com_ptr<IModelItem> item;
        VARIANT_BOOL in_abort = VARIANT_FALSE;
        EXPECT_EQ(
            session->plugin->ExecuteMethodBody(kernel.get(), model.get(), name.address(), item.address(), &in_abort),
            E_NOTIMPL);
        break;
    }
}

}  // namespace
}  // namespace zeb::testing
