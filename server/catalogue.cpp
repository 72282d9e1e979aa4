/*
 * Holds the static tables that list every catalogued item by name, one table per item kind, and
 * the accessors that hand them out as spans. Each row comes from a macro given one token, which
 * yields both the UTF-16 name and the definition object spelled from it, so a row's name and its
 * definition cannot drift apart. Dispatch walks a table from its first row and stops at the first
 * exact name match, so row order decides which of two equal names is reached. The tables are
 * constexpr and file-local, so the spans point at storage that lasts for the whole program.
 */
#include "server/catalogue.h"

#include "dd/commands/all.h"
#include "dd/methods/methods.h"
#include "dd/presentation/all.h"
#include "dd/variables/all.h"

namespace zeb::catalogue {

namespace {

// One line per item, its DD name written once: the row's name and its definition.
#define VARIABLE(name)                            \
    {                                             \
        u"" #name, groups_of(dd::VarAttrs_##name) \
    }
// Adjacent literals u"" and #name join into one UTF-16 literal, so the token becomes the row's
// name, and the same token selects the command's attribute object in the cmd namespace. Renaming
// that object therefore also renames the row, and with it the name that requests must use.
#define COMMAND(name)                    \
    {                                    \
        u"" #name, &cmd::CmdAttrs_##name \
    }
// Method rows take three parts from one token: the name, the method's attribute object as its
// texts, and its body. MethodRow gives neither definition a default, so a method cannot be listed
// until both objects exist. The texts feed the Compute build, and the body is what
// DispatchMethodBody runs.
#define METHOD(name)                                      \
    {                                                     \
        u"" #name, &MethodAttrs_##name, MethodBody_##name \
    }
// Presentation rows pair the name with one object from the pres namespace, just as command rows
// do. The row's kind comes from the type of the table it sits in, not from the macro.
#define MENU(name) {u"" #name, &pres::MenuAttrs_##name}
#define EDIT_DISPLAY(name) {u"" #name, &pres::EditDisplayAttrs_##name}
#define ARRAY(name) {u"" #name, &pres::ArrayAttrs_##name}
#define COLLECTION(name) {u"" #name, &pres::CollectionAttrs_##name}
// Relation rows also record their ItemKind, because the three relation kinds share one table and
// dispatch_relation skips every row whose kind is not the one requested. The specifier positions
// that belong to the other kinds are given as null.
#define REFRESH(name) {u"" #name, ItemKind::REFRESH, &pres::RefreshSpecifier_##name}
#define UNIT(name) {u"" #name, ItemKind::UNIT, nullptr, &pres::UnitSpecifier_##name}
#define WRITE_AS_ONE(name) {u"" #name, ItemKind::WRITE_AS_ONE, nullptr, nullptr, &pres::WriteAsOneSpecifier_##name}
// A method whose body is not written yet.
#define METHOD_ATTRS(name)             \
    {                                  \
        u"" #name, &MethodAttrs_##name \
    }
// An item whose definition is not written yet.
#define UNWRITTEN(name) \
    {                   \
        u"" #name       \
    }

// clang-format off
constexpr VariableRow variable_rows[] = {
    VARIABLE(device_profile_H7),
    VARIABLE(device_profile_codes),
    VARIABLE(unique_device_type_code),
    VARIABLE(rosemount_model_code),
    VARIABLE(rosemount_analytical_model_code),
    VARIABLE(kayray_model_code),
    VARIABLE(micro_motion_model_code),
    VARIABLE(units_code),
    VARIABLE(transfer_function_code),
    VARIABLE(material_code),
    VARIABLE(alarm_selection_code),
    VARIABLE(write_protect_code),
    VARIABLE(company_identification_code),
    VARIABLE(company_identification_code_H7),
    VARIABLE(burst_mode_control_code),
    VARIABLE(physical_signaling_codes),
    VARIABLE(flag_assignment),
    VARIABLE(operating_mode_code),
    VARIABLE(analog_output_numbers_code),
    VARIABLE(loop_current_mode_codes),
    VARIABLE(write_device_variable_codes),
    VARIABLE(device_variable_family_codes),
    VARIABLE(device_variable_classification_codes),
    VARIABLE(trim_point_codes),
    VARIABLE(capture_mode_codes),
    VARIABLE(physical_layer_type_codes),
    VARIABLE(lock_device_status_codes),
    VARIABLE(process_data_status),
    VARIABLE(limit_status),
    VARIABLE(device_family_status),
    VARIABLE(extended_fld_device_status),
    VARIABLE(extended_device_status_codes),
    VARIABLE(loop_current_mode),
    VARIABLE(standardized_status_0_codes),
    VARIABLE(standardized_status_1_codes),
    VARIABLE(standardized_status_2_codes),
    VARIABLE(standardized_status_3_codes),
    VARIABLE(analog_channel_flags),
    VARIABLE(analog_channel_saturated_codes),
    VARIABLE(analog_channel_fixed_codes),
    VARIABLE(standardized_status_0),
    VARIABLE(standardized_status_1),
    VARIABLE(standardized_status_2),
    VARIABLE(standardized_status_3),
    VARIABLE(analog_channel_saturated1),
    VARIABLE(analog_channel_fixed1),
    VARIABLE(response_preambles_H7),
    VARIABLE(max_num_device_variables_H7),
    VARIABLE(config_change_counter_H7),
    VARIABLE(extended_fld_device_status_H7),
    VARIABLE(manufacturer_id_H7),
    VARIABLE(private_label_distributor_H7),
    VARIABLE(response_code),
    VARIABLE(comm_status),
    VARIABLE(device_status),
    VARIABLE(manufacturer_id),
    VARIABLE(device_type),
    VARIABLE(request_preambles),
    VARIABLE(universal_revision),
    VARIABLE(transmitter_revision),
    VARIABLE(software_revision),
    VARIABLE(hardware_revision),
    VARIABLE(physical_signaling_code),
    VARIABLE(device_flags),
    VARIABLE(device_id),
    VARIABLE(polling_address),
    VARIABLE(tag),
    VARIABLE(device_variable_code_1),
    VARIABLE(device_variable_code_2),
    VARIABLE(device_variable_code_3),
    VARIABLE(device_variable_code_4),
    VARIABLE(device_variable_code_5),
    VARIABLE(device_variable_code_6),
    VARIABLE(device_variable_code_7),
    VARIABLE(device_variable_code_8),
    VARIABLE(message),
    VARIABLE(descriptor),
    VARIABLE(date),
    VARIABLE(write_protect),
    VARIABLE(private_label_distributor),
    VARIABLE(final_assembly_number),
    VARIABLE(longTag),
    VARIABLE(device_specific_status_0),
    VARIABLE(device_specific_status_1),
    VARIABLE(device_specific_status_2),
    VARIABLE(device_specific_status_3),
    VARIABLE(device_specific_status_4),
    VARIABLE(device_specific_status_5),
    VARIABLE(device_specific_status_14),
    VARIABLE(device_specific_status_15),
    VARIABLE(device_specific_status_16),
    VARIABLE(device_specific_status_17),
    VARIABLE(device_specific_status_18),
    VARIABLE(device_specific_status_19),
    VARIABLE(device_specific_status_20),
    VARIABLE(device_specific_status_21),
    VARIABLE(device_specific_status_22),
    VARIABLE(device_specific_status_23),
    VARIABLE(device_specific_status_24),
    VARIABLE(transmitter_variable_code_1),
    VARIABLE(transmitter_variable_code_2),
    VARIABLE(transmitter_variable_code_3),
    VARIABLE(transmitter_variable_code_4),
    VARIABLE(xmtr_specific_status_0),
    VARIABLE(xmtr_specific_status_1),
    VARIABLE(xmtr_specific_status_2),
    VARIABLE(xmtr_specific_status_3),
    VARIABLE(xmtr_specific_status_4),
    VARIABLE(xmtr_specific_status_5),
    VARIABLE(primary_variable_code),
    VARIABLE(secondary_variable_code),
    VARIABLE(tertiary_variable_code),
    VARIABLE(fourth_variable_code),
    VARIABLE(transmitter_variable_code),
    VARIABLE(response_preambles),
    VARIABLE(device_variable_trim_code),
    VARIABLE(device_status_bits),
    VARIABLE(p00),
    VARIABLE(p03),
    VARIABLE(p04),
    VARIABLE(p05),
    VARIABLE(p06),
    VARIABLE(p07),
    VARIABLE(p08),
    VARIABLE(p09),
    VARIABLE(p10),
    VARIABLE(p11),
    VARIABLE(p14),
    VARIABLE(p15),
    VARIABLE(p22),
    VARIABLE(p26),
    VARIABLE(p27),
    VARIABLE(p29),
    VARIABLE(p32),
    VARIABLE(p33),
    VARIABLE(p34),
    VARIABLE(p41),
    VARIABLE(p42),
    VARIABLE(p43),
    VARIABLE(p44),
    VARIABLE(p45),
    VARIABLE(p47),
    VARIABLE(p60),
    VARIABLE(p61),
    VARIABLE(p62),
    VARIABLE(p63),
    VARIABLE(p64),
    VARIABLE(p65),
    VARIABLE(p66),
    VARIABLE(p67),
    VARIABLE(p68),
    VARIABLE(p69),
    VARIABLE(p70),
    VARIABLE(p71),
    VARIABLE(p72),
    VARIABLE(p73),
    VARIABLE(p74),
    VARIABLE(p75),
    VARIABLE(p76),
    VARIABLE(p77),
    VARIABLE(p78),
    VARIABLE(p79),
    VARIABLE(temp_dimension),
    VARIABLE(system),
    VARIABLE(distance_unit),
    VARIABLE(operating_mode),
    VARIABLE(loop_current),
    VARIABLE(percentRange),
    VARIABLE(transfer_function),
    VARIABLE(loop_alarm_code),
    VARIABLE(loop_flags),
    VARIABLE(upperRange_value),
    VARIABLE(lowerRange_value),
    VARIABLE(PV_Value),
    VARIABLE(SV_Value),
    VARIABLE(TV_Value),
    VARIABLE(QV_Value),
    VARIABLE(Value_var0),
    VARIABLE(Units_var0),
    VARIABLE(Family_var0),
    VARIABLE(Classification_var0),
    VARIABLE(PDQ_var0),
    VARIABLE(LS_var0),
    VARIABLE(Status_var0),
    VARIABLE(USL_var0),
    VARIABLE(LSL_var0),
    VARIABLE(MinimumSpan_var0),
    VARIABLE(DampingValue_var0),
    VARIABLE(UpdatePeriod_int_var0),
    VARIABLE(SerialNumber_var0),
    VARIABLE(LowerTrimPoint_var0),
    VARIABLE(UpperTrimPoint_var0),
    VARIABLE(TrimSupport_var0),
    VARIABLE(MinimumLTP_var0),
    VARIABLE(MaximumLTP_var0),
    VARIABLE(MinimumUTP_var0),
    VARIABLE(MaximumUTP_var0),
    VARIABLE(MinimumTrimDiff_var0),
    VARIABLE(Simulated_var0),
    VARIABLE(loop_current_var0),
    VARIABLE(percentRange_var0),
    VARIABLE(upperRange_value_var0),
    VARIABLE(lowerRange_value_var0),
    VARIABLE(alarm_select_code_var0),
    VARIABLE(transfer_function_var0),
    VARIABLE(alarm_select_code),
};

// These are the command rows, in lookup order. A request must match a name exactly, 16-bit unit
// for unit, so the case and spelling here are the ones a request must use. A second row with a
// name already listed would never be reached.
constexpr CommandRow command_rows[] = {
    COMMAND(read_unique_identifier),
    COMMAND(read_pv),
    COMMAND(read_pv_current_and_percent_range),
    COMMAND(read_dynamic_variables_and_pv_current),
    COMMAND(write_polling_address),
    COMMAND(read_loop_configuration),
    COMMAND(read_unique_identifier_with_tag),
    COMMAND(read_message),
    COMMAND(read_tag_descriptor_date),
    COMMAND(read_pv_sensor_info),
    COMMAND(read_pv_output_info),
    COMMAND(read_final_assembly_number),
    COMMAND(write_message),
    COMMAND(write_tag_descriptor_date),
    COMMAND(write_final_assembly_number),
    COMMAND(read_long_tag),
    COMMAND(write_long_tag),
    COMMAND(read_additional_device_status),
    COMMAND(read_transmitter_variables),
    COMMAND(write_pv_damping_value),
    COMMAND(write_pv_range_values),
    COMMAND(set_pv_upper_range_value),
    COMMAND(set_pv_lower_range_value),
    COMMAND(reset_configuration_change_flag),
    COMMAND(enter_exit_fixed_pv_current_mode),
    COMMAND(perform_transmitter_self_test),
    COMMAND(perform_master_reset),
    COMMAND(set_pv_zero),
    COMMAND(write_pv_units),
    COMMAND(trim_pv_current_dac_zero),
    COMMAND(trim_pv_current_dac_gain),
    COMMAND(write_pv_transfer_function),
    COMMAND(read_additional_transmitter_status),
    COMMAND(set_transmitter_variable_zero),
    COMMAND(write_transmitter_variable_units),
    COMMAND(write_transmitter_variable_damping_value),
    COMMAND(write_number_of_response_preambles),
    COMMAND(read_device_variable_trim_guidelines),
    COMMAND(read_device_variable_trim_point),
    COMMAND(write_device_variable_trim_point),
    COMMAND(reset_device_variable_trim),
    COMMAND(enter_progarmming_mode),
    COMMAND(read_parameter),
    COMMAND(write_parameter),
};

// These are the menu rows. The strings root_menu and upload_variables also appear as literal text
// in standard_menu in kernel_information.cpp. If either row is renamed without changing that text,
// those standard entries name a menu that no row matches.
constexpr MenuRow menu_rows[] = {
    MENU(hot_key),
    MENU(root_menu),
    MENU(Device_Setup),
    MENU(Process_Variables_Menu),
    MENU(Diag_Service_Menu),
    MENU(Basic_Setup_Menu),
    MENU(Detailed_Setup_Menu),
    MENU(measuring_elements),
    MENU(paremeters),
    MENU(basic_menus),
    MENU(device_identification),
    MENU(device_identification_adv),
    MENU(measurement_configuration),
    MENU(outputs),
    MENU(measurement_optimization),
    MENU(advanced_menus),
    MENU(sensor_info),
    MENU(output_and_PV),
    MENU(calibration_menu),
    MENU(calibration_menu_service),
    MENU(menu_sensor_0),
    MENU(menu_sensor_0_info),
    MENU(menu_sensor_0_trim_points),
    MENU(Review_Menu),
    MENU(View_Xmtr_Vars),
    MENU(Test_Status_Menu),
    MENU(Xmtr_Units_Menu),
    MENU(Set_Range_Point_Menu),
    MENU(Dyn_Var_Units_Menu),
    MENU(Device_Info_Menu),
    MENU(Output_Cond_Menu),
    MENU(Signal_Cond_Menu),
    MENU(menu_rerange),
    MENU(status_display),
    MENU(Sensor_Trim_Menu),
    MENU(Device_Revs_Menu),
    MENU(Analog_Out_Menu),
    MENU(Hart_Out_Menu),
    MENU(upload_variables),
};

// Only one edit display is listed. Any other name finds no row, and dispatch_to then leaves the
// caller's object untouched and returns another reference to it.
constexpr EditDisplayRow edit_display_rows[] = {
    EDIT_DISPLAY(Rerange_Edit_Display),
};

// Three lookups read these method rows: the attribute build, the validity check and
// DispatchMethodBody. A name missing here builds nothing, reports valid and runs no body, all
// without an error.
constexpr MethodRow method_rows[] = {
    METHOD(applied_rerange),
    METHOD(loop_test),
    METHOD(dac_trim),
    METHOD(scaled_dac_trim),
    METHOD(leave_fixed_current_mode),
    METHOD(return_to_normal),
    METHOD(warning_message),
    METHOD(transmitter_dac_trim),
    METHOD(device_variable_trim),
    METHOD(device_variable_trim_reset),
    METHOD(zero_trim),
    METHOD(trim_warning),
    METHOD(enter_progarmming_mode_method),
    METHOD(exit_progarmming_mode_method),
    METHOD(exit_method),
    METHOD(cmd_130),
    METHOD(Self_Test_Method),
};

// Rows of all three relation kinds are mixed in this one table. Order matters only among rows of
// the same kind, since each lookup filters by kind before it compares names. For example, a unit
// request for serial_num finds nothing, because that row is a refresh relation.
constexpr RelationRow relation_rows[] = {
    UNIT(device_variable_0_unit),
    REFRESH(serial_num),
    UNIT(pvUnitRelation),
    WRITE_AS_ONE(range_w_as_one),
};

// Array rows are searched like the other single-definition kinds: by exact name, from the top.
constexpr ArrayRow array_rows[] = {
    ARRAY(transmitter_variables),
    ARRAY(trimDeviceVariables),
    ARRAY(dynamic_variables),
};

// This is the only collection row; every other name gets the same no-match result as in the edit
// display table.
constexpr CollectionRow collection_rows[] = {
    COLLECTION(device_variable_0),
};

// clang-format on

#undef VARIABLE
#undef COMMAND
#undef METHOD
#undef MENU
#undef EDIT_DISPLAY
#undef ARRAY
#undef COLLECTION
#undef REFRESH
#undef UNIT
#undef WRITE_AS_ONE

}  // namespace

// Each accessor converts its array to a span, which takes the row count from the array type, so
// adding a row needs no other change. The span stays valid for the life of the program because the
// arrays are namespace-scope constants.
std::span<const VariableRow> variables() { return variable_rows; }
std::span<const CommandRow> commands() { return command_rows; }
std::span<const MenuRow> menus() { return menu_rows; }
std::span<const EditDisplayRow> edit_displays() { return edit_display_rows; }
std::span<const MethodRow> methods() { return method_rows; }
// This span returns all three relation kinds together, so callers filter it with find_row's accept
// predicate, as dispatch_relation does.
std::span<const RelationRow> relations() { return relation_rows; }
std::span<const ArrayRow> arrays() { return array_rows; }
std::span<const CollectionRow> collections() { return collection_rows; }

}  // namespace zeb::catalogue
