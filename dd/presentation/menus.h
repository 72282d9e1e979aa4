// The 39 menus as data, in DD order: each menu's label and its items in menu order,
// every item with its reference, its kind (or its array member and that reference's
// position in the device description's source) and its qualifier flags.
#pragma once

#include "dd/presentation/definitions.h"

namespace zeb::dd {

// clang-format off
inline constexpr MenuEntry hot_key_items[] = {
    {item(u"Rerange_Edit_Display", EDIT_DISPLAY)},
};
// The label holds the default text, followed by one segment per language, each opened by a bar and
// its tag. Menus whose label has no tagged segments, such as Parameters further on, carry the
// default text alone.
inline constexpr Menu MenuAttrs_hot_key{
    u"Hot key"
        u"|fr|Touche rapide"
        u"|de|Blitztaste"
        u"|kt|holtutoki-",
    hot_key_items,
};

// The top menu mixes one submenu with four values. The second entry is a resolved reference to
// member DIGITAL_VALUE of element 0 of dynamic_variables. Its two numbers give where that
// reference stands in the device description's source, so a failed resolution can be reported
// there. Every value entry here carries both qualifier flags, while the submenu entry carries
// none.
inline constexpr MenuEntry root_menu_items[] = {
    {item(u"Device_Setup", MENU)},
    {member(u"dynamic_variables", 0, u"DIGITAL_VALUE", 2515, 30), QUALIFIER_FLAG_0 | QUALIFIER_FLAG_1},
    {item(u"loop_current", VARIABLE),                             QUALIFIER_FLAG_0 | QUALIFIER_FLAG_1},
    {item(u"lowerRange_value", VARIABLE),                         QUALIFIER_FLAG_0 | QUALIFIER_FLAG_1},
    {item(u"upperRange_value", VARIABLE),                         QUALIFIER_FLAG_0 | QUALIFIER_FLAG_1},
};
// A catalogue row names this constant as menu<MenuAttrs_root_menu>, so the constant's name, not
// its label text, is what ties it to the row.
inline constexpr Menu MenuAttrs_root_menu{
    u"Online"
        u"|fr|Exploitation"
        u"|de|Online"
        u"|kt|onnrainn",
    root_menu_items,
};

// Plain references name their target only by text and kind, so nothing in this data checks that a
// menu called Process_Variables_Menu or paremeters exists. Keep these texts in step when a menu is
// renamed. Review_Menu is the single MENU entry in this file with a qualifier flag, and that flag
// is QUALIFIER_FLAG_1 alone.
inline constexpr MenuEntry Device_Setup_items[] = {
    {item(u"Process_Variables_Menu", MENU)},
    {item(u"Diag_Service_Menu", MENU)},
    {item(u"Basic_Setup_Menu", MENU)},
    {item(u"Detailed_Setup_Menu", MENU)},
    {item(u"paremeters", MENU)},
    {item(u"basic_menus", MENU)},
    {item(u"advanced_menus", MENU)},
    {item(u"Review_Menu", MENU),            QUALIFIER_FLAG_1},
};
inline constexpr Menu MenuAttrs_Device_Setup{
    u"Device setup"
        u"|fr|Config. instrument"
        u"|de|Ger?te Einstellng"
        u"|kt|debaisu seltutoaltupu",
    Device_Setup_items,
};

// DIGITAL_VALUE of element 0 appears again here with its own position, distinct from root_menu's,
// because each occurrence in the device description is a separate reference. An entry copied into
// another menu must bring the position of its new occurrence.
inline constexpr MenuEntry Process_Variables_Menu_items[] = {
    {member(u"dynamic_variables", 0, u"DIGITAL_VALUE", 2547, 34), QUALIFIER_FLAG_0 | QUALIFIER_FLAG_1},
    {item(u"percentRange", VARIABLE),                             QUALIFIER_FLAG_0 | QUALIFIER_FLAG_1},
    {item(u"loop_current", VARIABLE),                             QUALIFIER_FLAG_0 | QUALIFIER_FLAG_1},
};
inline constexpr Menu MenuAttrs_Process_Variables_Menu{
    u"Process variables"
        u"|fr|Variables proc?d?"
        u"|de|Proze?variablen"
        u"|kt|purosesu bariaburu",
    Process_Variables_Menu_items,
};

// Both entries are submenus without flags. status_display is also opened from Test_Status_Menu, so
// one definition serves two parents.
inline constexpr MenuEntry Diag_Service_Menu_items[] = {
    {item(u"status_display", MENU)},
    {item(u"calibration_menu_service", MENU)},
};
inline constexpr Menu MenuAttrs_Diag_Service_Menu{
    u"Diag/Service"
        u"|fr|Diag. et r?glages"
        u"|de|Diagnose/Service"
        u"|kt|zikosinndann/sa-bisu",
    Diag_Service_Menu_items,
};

// Values here carry QUALIFIER_FLAG_0 only, unlike the both-flag values of root_menu; the edit
// display and the Device_Info_Menu submenu carry none. Rerange_Edit_Display bears the same name as
// EditDisplayAttrs_Rerange_Edit_Display in edit_display.h.
inline constexpr MenuEntry Basic_Setup_Menu_items[] = {
    {item(u"tag", VARIABLE),                                      QUALIFIER_FLAG_0},
    {item(u"longTag", VARIABLE),                                  QUALIFIER_FLAG_0},
    {member(u"dynamic_variables", 0, u"DIGITAL_UNITS", 2572, 30), QUALIFIER_FLAG_0},
    {item(u"transfer_function", VARIABLE),                        QUALIFIER_FLAG_0},
    {member(u"dynamic_variables", 0, u"DAMPING_VALUE", 2574, 30), QUALIFIER_FLAG_0},
    {item(u"Rerange_Edit_Display", EDIT_DISPLAY)},
    {item(u"Device_Info_Menu", MENU)},
};
inline constexpr Menu MenuAttrs_Basic_Setup_Menu{
    u"Basic setup"
        u"|fr|Config. de base"
        u"|de|Grundeinstellung"
        u"|kt|be-siltuku seltutoaltupu",
    Basic_Setup_Menu_items,
};

// Four flagless submenus. Device_Info_Menu is also listed by Basic_Setup_Menu, so both parents
// open the same single definition.
inline constexpr MenuEntry Detailed_Setup_Menu_items[] = {
    {item(u"measuring_elements", MENU)},
    {item(u"Signal_Cond_Menu", MENU)},
    {item(u"Output_Cond_Menu", MENU)},
    {item(u"Device_Info_Menu", MENU)},
};
inline constexpr Menu MenuAttrs_Detailed_Setup_Menu{
    u"Detailed setup"
        u"|fr|Config d?taill?e"
        u"|de|Komplett-Setup"
        u"|kt|syousai seltutoaltupu",
    Detailed_Setup_Menu_items,
};

// The submenu carries no flag, while the count variable beside it carries QUALIFIER_FLAG_0 alone.
inline constexpr MenuEntry measuring_elements_items[] = {
    {item(u"menu_sensor_0", MENU)},
    {item(u"max_num_device_variables_H7", VARIABLE), QUALIFIER_FLAG_0},
};
inline constexpr Menu MenuAttrs_measuring_elements{
    u"Sensors"
        u"|fr|Capteurs"
        u"|de|Sensoren"
        u"|kt|sennsa-",
    measuring_elements_items,
};

// The three METHOD entries come first and carry no flags; every variable entry after them carries
// QUALIFIER_FLAG_0 alone. Most of these p-variables reappear in smaller groups in
// measurement_configuration, outputs and measurement_optimization. A variable can therefore sit in
// several menus, with each entry given its flags on its own.
inline constexpr MenuEntry paremeters_items[] = {
    {item(u"enter_progarmming_mode_method", METHOD)},
    {item(u"exit_progarmming_mode_method", METHOD)},
    {item(u"cmd_130", METHOD)},
    {item(u"p03", VARIABLE),                         QUALIFIER_FLAG_0},
    {item(u"p04", VARIABLE),                         QUALIFIER_FLAG_0},
    {item(u"p05", VARIABLE),                         QUALIFIER_FLAG_0},
    {item(u"p06", VARIABLE),                         QUALIFIER_FLAG_0},
    {item(u"p07", VARIABLE),                         QUALIFIER_FLAG_0},
    {item(u"p08", VARIABLE),                         QUALIFIER_FLAG_0},
    {item(u"p09", VARIABLE),                         QUALIFIER_FLAG_0},
    {item(u"p10", VARIABLE),                         QUALIFIER_FLAG_0},
    {item(u"p11", VARIABLE),                         QUALIFIER_FLAG_0},
    {item(u"p14", VARIABLE),                         QUALIFIER_FLAG_0},
    {item(u"p15", VARIABLE),                         QUALIFIER_FLAG_0},
    {item(u"p22", VARIABLE),                         QUALIFIER_FLAG_0},
    {item(u"p26", VARIABLE),                         QUALIFIER_FLAG_0},
    {item(u"p27", VARIABLE),                         QUALIFIER_FLAG_0},
    {item(u"p29", VARIABLE),                         QUALIFIER_FLAG_0},
    {item(u"p32", VARIABLE),                         QUALIFIER_FLAG_0},
    {item(u"p33", VARIABLE),                         QUALIFIER_FLAG_0},
    {item(u"p41", VARIABLE),                         QUALIFIER_FLAG_0},
    {item(u"p42", VARIABLE),                         QUALIFIER_FLAG_0},
    {item(u"p43", VARIABLE),                         QUALIFIER_FLAG_0},
    {item(u"p44", VARIABLE),                         QUALIFIER_FLAG_0},
    {item(u"p45", VARIABLE),                         QUALIFIER_FLAG_0},
    {item(u"p47", VARIABLE),                         QUALIFIER_FLAG_0},
    {item(u"p60", VARIABLE),                         QUALIFIER_FLAG_0},
    {item(u"p61", VARIABLE),                         QUALIFIER_FLAG_0},
    {item(u"p62", VARIABLE),                         QUALIFIER_FLAG_0},
    {item(u"p63", VARIABLE),                         QUALIFIER_FLAG_0},
    {item(u"p64", VARIABLE),                         QUALIFIER_FLAG_0},
    {item(u"p65", VARIABLE),                         QUALIFIER_FLAG_0},
    {item(u"p66", VARIABLE),                         QUALIFIER_FLAG_0},
    {item(u"p67", VARIABLE),                         QUALIFIER_FLAG_0},
    {item(u"p68", VARIABLE),                         QUALIFIER_FLAG_0},
    {item(u"p69", VARIABLE),                         QUALIFIER_FLAG_0},
    {item(u"p70", VARIABLE),                         QUALIFIER_FLAG_0},
    {item(u"p71", VARIABLE),                         QUALIFIER_FLAG_0},
    {item(u"p72", VARIABLE),                         QUALIFIER_FLAG_0},
    {item(u"p73", VARIABLE),                         QUALIFIER_FLAG_0},
    {item(u"p74", VARIABLE),                         QUALIFIER_FLAG_0},
    {item(u"p75", VARIABLE),                         QUALIFIER_FLAG_0},
    {item(u"p76", VARIABLE),                         QUALIFIER_FLAG_0},
    {item(u"p77", VARIABLE),                         QUALIFIER_FLAG_0},
    {item(u"p78", VARIABLE),                         QUALIFIER_FLAG_0},
    {item(u"p79", VARIABLE),                         QUALIFIER_FLAG_0},
};
// This label and those up to menu_sensor_0 carry only the default text, with no tagged segments.
inline constexpr Menu MenuAttrs_paremeters{
    u"Parameters",
    paremeters_items,
};

// Four flagless submenus. device_identification is opened both from here and from advanced_menus.
inline constexpr MenuEntry basic_menus_items[] = {
    {item(u"device_identification", MENU)},
    {item(u"measurement_configuration", MENU)},
    {item(u"outputs", MENU)},
    {item(u"measurement_optimization", MENU)},
};
inline constexpr Menu MenuAttrs_basic_menus{
    u"Basic",
    basic_menus_items,
};

// Every entry carries both flags. device_identification_adv below lists the same identification
// variables plus device_id and final_assembly_number, each with QUALIFIER_FLAG_0 alone. The two
// menus share their label text, so only their constant and item names tell them apart.
inline constexpr MenuEntry device_identification_items[] = {
    {item(u"polling_address", VARIABLE), QUALIFIER_FLAG_0 | QUALIFIER_FLAG_1},
    {item(u"tag", VARIABLE),             QUALIFIER_FLAG_0 | QUALIFIER_FLAG_1},
    {item(u"descriptor", VARIABLE),      QUALIFIER_FLAG_0 | QUALIFIER_FLAG_1},
    {item(u"date", VARIABLE),            QUALIFIER_FLAG_0 | QUALIFIER_FLAG_1},
    {item(u"message", VARIABLE),         QUALIFIER_FLAG_0 | QUALIFIER_FLAG_1},
    {item(u"longTag", VARIABLE),         QUALIFIER_FLAG_0 | QUALIFIER_FLAG_1},
};
inline constexpr Menu MenuAttrs_device_identification{
    u"Device Identification",
    device_identification_items,
};

inline constexpr MenuEntry device_identification_adv_items[] = {
    {item(u"polling_address", VARIABLE),       QUALIFIER_FLAG_0},
    {item(u"device_id", VARIABLE),             QUALIFIER_FLAG_0},
    {item(u"final_assembly_number", VARIABLE), QUALIFIER_FLAG_0},
    {item(u"tag", VARIABLE),                   QUALIFIER_FLAG_0},
    {item(u"descriptor", VARIABLE),            QUALIFIER_FLAG_0},
    {item(u"date", VARIABLE),                  QUALIFIER_FLAG_0},
    {item(u"message", VARIABLE),               QUALIFIER_FLAG_0},
    {item(u"longTag", VARIABLE),               QUALIFIER_FLAG_0},
};
inline constexpr Menu MenuAttrs_device_identification_adv{
    u"Device Identification",
    device_identification_adv_items,
};

// Four of the parameters, in the same order and with the same single flag as in paremeters.
inline constexpr MenuEntry measurement_configuration_items[] = {
    {item(u"p03", VARIABLE), QUALIFIER_FLAG_0},
    {item(u"p04", VARIABLE), QUALIFIER_FLAG_0},
    {item(u"p05", VARIABLE), QUALIFIER_FLAG_0},
    {item(u"p06", VARIABLE), QUALIFIER_FLAG_0},
};
inline constexpr Menu MenuAttrs_measurement_configuration{
    u"Measurement configuration",
    measurement_configuration_items,
};

// Two of the parameters, each with QUALIFIER_FLAG_0 only.
inline constexpr MenuEntry outputs_items[] = {
    {item(u"p10", VARIABLE), QUALIFIER_FLAG_0},
    {item(u"p11", VARIABLE), QUALIFIER_FLAG_0},
};
inline constexpr Menu MenuAttrs_outputs{
    u"Outputs",
    outputs_items,
};

// Entries stay in the order written and are not sorted: p34 comes before p33 and p32. A resolved
// DAMPING_VALUE reference sits between the plain ones, with a position of its own.
inline constexpr MenuEntry measurement_optimization_items[] = {
    {item(u"p26", VARIABLE),                                      QUALIFIER_FLAG_0},
    {item(u"p27", VARIABLE),                                      QUALIFIER_FLAG_0},
    {member(u"dynamic_variables", 0, u"DAMPING_VALUE", 2730, 32), QUALIFIER_FLAG_0},
    {item(u"p34", VARIABLE),                                      QUALIFIER_FLAG_0},
    {item(u"p33", VARIABLE),                                      QUALIFIER_FLAG_0},
    {item(u"p32", VARIABLE),                                      QUALIFIER_FLAG_0},
    {item(u"p09", VARIABLE),                                      QUALIFIER_FLAG_0},
};
inline constexpr Menu MenuAttrs_measurement_optimization{
    u"Measurement optimization",
    measurement_optimization_items,
};

// device_identification and paremeters also appear under basic_menus and Device_Setup, so these
// submenus each have more than one parent.
inline constexpr MenuEntry advanced_menus_items[] = {
    {item(u"device_identification", MENU)},
    {item(u"sensor_info", MENU)},
    {item(u"output_and_PV", MENU)},
    {item(u"calibration_menu", MENU)},
    {item(u"paremeters", MENU)},
};
inline constexpr Menu MenuAttrs_advanced_menus{
    u"Advanced",
    advanced_menus_items,
};

// These four resolve against element 0 of transmitter_variables, while menu_sensor_0_info reads
// the same limit members from dynamic_variables. A resolution that fails yields nothing for its
// entry after its diagnostics, which are reported at the paired position.
inline constexpr MenuEntry sensor_info_items[] = {
    {member(u"transmitter_variables", 0, u"SENSOR_SERIAL_NUMBER", 2757, 34), QUALIFIER_FLAG_0},
    {member(u"transmitter_variables", 0, u"UPPER_SENSOR_LIMIT", 2759, 34),   QUALIFIER_FLAG_0},
    {member(u"transmitter_variables", 0, u"LOWER_SENSOR_LIMIT", 2760, 34),   QUALIFIER_FLAG_0},
    {member(u"transmitter_variables", 0, u"MINIMUM_SPAN", 2761, 34),         QUALIFIER_FLAG_0},
};
inline constexpr Menu MenuAttrs_sensor_info{
    u"Sensor Info",
    sensor_info_items,
};

// Flags vary within this menu. The six plain variables carry both flags, the zero_trim METHOD
// entry carries none, and the DAMPING_VALUE reference carries QUALIFIER_FLAG_0 only.
inline constexpr MenuEntry output_and_PV_items[] = {
    {item(u"loop_alarm_code", VARIABLE),                          QUALIFIER_FLAG_0 | QUALIFIER_FLAG_1},
    {item(u"transfer_function", VARIABLE),                        QUALIFIER_FLAG_0 | QUALIFIER_FLAG_1},
    {item(u"write_protect", VARIABLE),                            QUALIFIER_FLAG_0 | QUALIFIER_FLAG_1},
    {item(u"private_label_distributor_H7", VARIABLE),             QUALIFIER_FLAG_0 | QUALIFIER_FLAG_1},
    {item(u"upperRange_value", VARIABLE),                         QUALIFIER_FLAG_0 | QUALIFIER_FLAG_1},
    {item(u"lowerRange_value", VARIABLE),                         QUALIFIER_FLAG_0 | QUALIFIER_FLAG_1},
    {item(u"zero_trim", METHOD)},
    {member(u"dynamic_variables", 0, u"DAMPING_VALUE", 2779, 32), QUALIFIER_FLAG_0},
};
inline constexpr Menu MenuAttrs_output_and_PV{
    u"Output and PV",
    output_and_PV_items,
};

// A single METHOD entry without flags.
inline constexpr MenuEntry calibration_menu_items[] = {
    {item(u"transmitter_dac_trim", METHOD)},
};
inline constexpr Menu MenuAttrs_calibration_menu{
    u"Calibration",
    calibration_menu_items,
};

// This menu shares its label with calibration_menu; only the item names that open each one tell
// them apart. Analog_Out_Menu is also opened from Output_Cond_Menu.
inline constexpr MenuEntry calibration_menu_service_items[] = {
    {item(u"Rerange_Edit_Display", EDIT_DISPLAY)},
    {item(u"Analog_Out_Menu", MENU)},
};
inline constexpr Menu MenuAttrs_calibration_menu_service{
    u"Calibration",
    calibration_menu_service_items,
};

// Both values resolve from element 0 of transmitter_variables. DIGITAL_VALUE carries
// QUALIFIER_FLAG_0 alone, while DIGITAL_UNITS carries both flags.
inline constexpr MenuEntry menu_sensor_0_items[] = {
    {member(u"transmitter_variables", 0, u"DIGITAL_VALUE", 2809, 34), QUALIFIER_FLAG_0},
    {member(u"transmitter_variables", 0, u"DIGITAL_UNITS", 2810, 34), QUALIFIER_FLAG_0 | QUALIFIER_FLAG_1},
    {item(u"menu_sensor_0_info", MENU)},
};
inline constexpr Menu MenuAttrs_menu_sensor_0{
    u"Sensor",
    menu_sensor_0_items,
};

// These use element 0 of dynamic_variables and list LOWER before UPPER. The edit display lists the
// same two limits UPPER first; each list keeps the order of its own block in the device
// description.
inline constexpr MenuEntry menu_sensor_0_info_items[] = {
    {member(u"dynamic_variables", 0, u"LOWER_SENSOR_LIMIT", 2826, 31),   QUALIFIER_FLAG_0},
    {member(u"dynamic_variables", 0, u"UPPER_SENSOR_LIMIT", 2827, 31),   QUALIFIER_FLAG_0},
    {member(u"dynamic_variables", 0, u"MINIMUM_SPAN", 2828, 31),         QUALIFIER_FLAG_0},
    {member(u"dynamic_variables", 0, u"DAMPING_VALUE", 2829, 31),        QUALIFIER_FLAG_0},
    {member(u"dynamic_variables", 0, u"SENSOR_SERIAL_NUMBER", 2830, 31), QUALIFIER_FLAG_0},
};
inline constexpr Menu MenuAttrs_menu_sensor_0_info{
    u"Sensor information"
        u"|fr|Info capteur"
        u"|de|Sensor Information"
        u"|kt|sennsa- zyouhou",
    menu_sensor_0_info_items,
};

// Nine members of element 0 of transmitter_variables, each resolved while the item is built. Their
// positions sit one after another in a single column, so an inserted member needs its own position
// from the source rather than a shifted neighbour's.
inline constexpr MenuEntry menu_sensor_0_trim_points_items[] = {
    {member(u"transmitter_variables", 0, u"TRIM_POINT_UNITS", 2840, 34),          QUALIFIER_FLAG_0},
    {member(u"transmitter_variables", 0, u"LOWER_TRIM_POINT", 2841, 34),          QUALIFIER_FLAG_0},
    {member(u"transmitter_variables", 0, u"UPPER_TRIM_POINT", 2842, 34),          QUALIFIER_FLAG_0},
    {member(u"transmitter_variables", 0, u"TRIM_POINT_SUPPORT", 2843, 34),        QUALIFIER_FLAG_0},
    {member(u"transmitter_variables", 0, u"MINIMUM_LOWER_TRIM_POINT", 2844, 34),  QUALIFIER_FLAG_0},
    {member(u"transmitter_variables", 0, u"MAXIMUM_LOWER_TRIM_POINT", 2845, 34),  QUALIFIER_FLAG_0},
    {member(u"transmitter_variables", 0, u"MINIMUM_UPPER_TRIM_POINT", 2846, 34),  QUALIFIER_FLAG_0},
    {member(u"transmitter_variables", 0, u"MAXIMUM_UPPER_TRIM_POINT", 2847, 34),  QUALIFIER_FLAG_0},
    {member(u"transmitter_variables", 0, u"MINIMUM_TRIM_DIFFERENTIAL", 2848, 34), QUALIFIER_FLAG_0},
};
inline constexpr Menu MenuAttrs_menu_sensor_0_trim_points{
    u"Trim points",
    menu_sensor_0_trim_points_items,
};

// Nineteen variables, each with both flags. Many of them also sit in Device_Info_Menu with
// QUALIFIER_FLAG_0 only, so the same variable can be flagged differently in each menu.
inline constexpr MenuEntry Review_Menu_items[] = {
    {item(u"manufacturer_id", VARIABLE),              QUALIFIER_FLAG_0 | QUALIFIER_FLAG_1},
    {item(u"device_type", VARIABLE),                  QUALIFIER_FLAG_0 | QUALIFIER_FLAG_1},
    {item(u"private_label_distributor_H7", VARIABLE), QUALIFIER_FLAG_0 | QUALIFIER_FLAG_1},
    {item(u"write_protect", VARIABLE),                QUALIFIER_FLAG_0 | QUALIFIER_FLAG_1},
    {item(u"device_id", VARIABLE),                    QUALIFIER_FLAG_0 | QUALIFIER_FLAG_1},
    {item(u"config_change_counter_H7", VARIABLE),     QUALIFIER_FLAG_0 | QUALIFIER_FLAG_1},
    {item(u"max_num_device_variables_H7", VARIABLE),  QUALIFIER_FLAG_0 | QUALIFIER_FLAG_1},
    {item(u"tag", VARIABLE),                          QUALIFIER_FLAG_0 | QUALIFIER_FLAG_1},
    {item(u"longTag", VARIABLE),                      QUALIFIER_FLAG_0 | QUALIFIER_FLAG_1},
    {item(u"descriptor", VARIABLE),                   QUALIFIER_FLAG_0 | QUALIFIER_FLAG_1},
    {item(u"message", VARIABLE),                      QUALIFIER_FLAG_0 | QUALIFIER_FLAG_1},
    {item(u"date", VARIABLE),                         QUALIFIER_FLAG_0 | QUALIFIER_FLAG_1},
    {item(u"universal_revision", VARIABLE),           QUALIFIER_FLAG_0 | QUALIFIER_FLAG_1},
    {item(u"transmitter_revision", VARIABLE),         QUALIFIER_FLAG_0 | QUALIFIER_FLAG_1},
    {item(u"software_revision", VARIABLE),            QUALIFIER_FLAG_0 | QUALIFIER_FLAG_1},
    {item(u"polling_address", VARIABLE),              QUALIFIER_FLAG_0 | QUALIFIER_FLAG_1},
    {item(u"loop_current_mode", VARIABLE),            QUALIFIER_FLAG_0 | QUALIFIER_FLAG_1},
    {item(u"request_preambles", VARIABLE),            QUALIFIER_FLAG_0 | QUALIFIER_FLAG_1},
    {item(u"response_preambles_H7", VARIABLE),        QUALIFIER_FLAG_0 | QUALIFIER_FLAG_1},
};
inline constexpr Menu MenuAttrs_Review_Menu{
    u"Review",
    Review_Menu_items,
};

// One resolved value with both flags.
inline constexpr MenuEntry View_Xmtr_Vars_items[] = {
    {member(u"transmitter_variables", 0, u"DIGITAL_VALUE", 2888, 32), QUALIFIER_FLAG_0 | QUALIFIER_FLAG_1},
};
inline constexpr Menu MenuAttrs_View_Xmtr_Vars{
    u"View Process Variables",
    View_Xmtr_Vars_items,
};

// One flagless submenu, the same status_display that Diag_Service_Menu opens.
inline constexpr MenuEntry Test_Status_Menu_items[] = {
    {item(u"status_display", MENU)},
};
inline constexpr Menu MenuAttrs_Test_Status_Menu{
    u"Test/Status",
    Test_Status_Menu_items,
};

// One resolved units member of transmitter_variables, with QUALIFIER_FLAG_0 only.
inline constexpr MenuEntry Xmtr_Units_Menu_items[] = {
    {member(u"transmitter_variables", 0, u"DIGITAL_UNITS", 2925, 32), QUALIFIER_FLAG_0},
};
inline constexpr Menu MenuAttrs_Xmtr_Units_Menu{
    u"Transmitter Variable Engineering Units",
    Xmtr_Units_Menu_items,
};

// One flagless entry that opens the shared edit display.
inline constexpr MenuEntry Set_Range_Point_Menu_items[] = {
    {item(u"Rerange_Edit_Display", EDIT_DISPLAY)},
};
inline constexpr Menu MenuAttrs_Set_Range_Point_Menu{
    u"Set Range Points",
    Set_Range_Point_Menu_items,
};

// The dynamic_variables counterpart of Xmtr_Units_Menu's entry, with its own position.
inline constexpr MenuEntry Dyn_Var_Units_Menu_items[] = {
    {member(u"dynamic_variables", 0, u"DIGITAL_UNITS", 2949, 30), QUALIFIER_FLAG_0},
};
inline constexpr Menu MenuAttrs_Dyn_Var_Units_Menu{
    u"Output Var Units",
    Dyn_Var_Units_Menu_items,
};

// Ten variables with QUALIFIER_FLAG_0, then the Device_Revs_Menu submenu with no flag.
inline constexpr MenuEntry Device_Info_Menu_items[] = {
    {item(u"manufacturer_id", VARIABLE),          QUALIFIER_FLAG_0},
    {item(u"device_type", VARIABLE),              QUALIFIER_FLAG_0},
    {item(u"device_id", VARIABLE),                QUALIFIER_FLAG_0},
    {item(u"config_change_counter_H7", VARIABLE), QUALIFIER_FLAG_0},
    {item(u"tag", VARIABLE),                      QUALIFIER_FLAG_0},
    {item(u"longTag", VARIABLE),                  QUALIFIER_FLAG_0},
    {item(u"date", VARIABLE),                     QUALIFIER_FLAG_0},
    {item(u"write_protect", VARIABLE),            QUALIFIER_FLAG_0},
    {item(u"descriptor", VARIABLE),               QUALIFIER_FLAG_0},
    {item(u"message", VARIABLE),                  QUALIFIER_FLAG_0},
    {item(u"Device_Revs_Menu", MENU)},
};
inline constexpr Menu MenuAttrs_Device_Info_Menu{
    u"Device information"
        u"|fr|Infos instrument"
        u"|de|Ger?teinformation"
        u"|kt|debaisu zyouhou",
    Device_Info_Menu_items,
};

// Two flagless submenus.
inline constexpr MenuEntry Output_Cond_Menu_items[] = {
    {item(u"Analog_Out_Menu", MENU)},
    {item(u"Hart_Out_Menu", MENU)},
};
inline constexpr Menu MenuAttrs_Output_Cond_Menu{
    u"Output Conditioning",
    Output_Cond_Menu_items,
};

// The range values are listed lower first, while root_menu lists them lower then upper too and the
// edit display edits upper first. percentRange carries both flags in Process_Variables_Menu but
// only QUALIFIER_FLAG_0 here.
inline constexpr MenuEntry Signal_Cond_Menu_items[] = {
    {item(u"lowerRange_value", VARIABLE),                         QUALIFIER_FLAG_0},
    {item(u"upperRange_value", VARIABLE),                         QUALIFIER_FLAG_0},
    {item(u"percentRange", VARIABLE),                             QUALIFIER_FLAG_0},
    {item(u"transfer_function", VARIABLE),                        QUALIFIER_FLAG_0},
    {member(u"dynamic_variables", 0, u"DAMPING_VALUE", 3021, 32), QUALIFIER_FLAG_0},
};
inline constexpr Menu MenuAttrs_Signal_Cond_Menu{
    u"Signal Conditioning",
    Signal_Cond_Menu_items,
};

// Rerange_Edit_Display is reached from five menus: hot_key, Basic_Setup_Menu,
// calibration_menu_service, Set_Range_Point_Menu and this one. Renaming it touches all five.
inline constexpr MenuEntry menu_rerange_items[] = {
    {item(u"Rerange_Edit_Display", EDIT_DISPLAY)},
};
inline constexpr Menu MenuAttrs_menu_rerange{
    u"Re-range",
    menu_rerange_items,
};

// Only device_status_bits carries both flags; the other nineteen entries carry QUALIFIER_FLAG_0.
// The device_specific_status entries appear in the order written, 0 to 5 and then 14 to 23.
inline constexpr MenuEntry status_display_items[] = {
    {item(u"device_status_bits", VARIABLE),         QUALIFIER_FLAG_0 | QUALIFIER_FLAG_1},
    {item(u"device_specific_status_0", VARIABLE),   QUALIFIER_FLAG_0},
    {item(u"device_specific_status_1", VARIABLE),   QUALIFIER_FLAG_0},
    {item(u"device_specific_status_2", VARIABLE),   QUALIFIER_FLAG_0},
    {item(u"device_specific_status_3", VARIABLE),   QUALIFIER_FLAG_0},
    {item(u"device_specific_status_4", VARIABLE),   QUALIFIER_FLAG_0},
    {item(u"device_specific_status_5", VARIABLE),   QUALIFIER_FLAG_0},
    {item(u"extended_fld_device_status", VARIABLE), QUALIFIER_FLAG_0},
    {item(u"standardized_status_0", VARIABLE),      QUALIFIER_FLAG_0},
    {item(u"standardized_status_1", VARIABLE),      QUALIFIER_FLAG_0},
    {item(u"device_specific_status_14", VARIABLE),  QUALIFIER_FLAG_0},
    {item(u"device_specific_status_15", VARIABLE),  QUALIFIER_FLAG_0},
    {item(u"device_specific_status_16", VARIABLE),  QUALIFIER_FLAG_0},
    {item(u"device_specific_status_17", VARIABLE),  QUALIFIER_FLAG_0},
    {item(u"device_specific_status_18", VARIABLE),  QUALIFIER_FLAG_0},
    {item(u"device_specific_status_19", VARIABLE),  QUALIFIER_FLAG_0},
    {item(u"device_specific_status_20", VARIABLE),  QUALIFIER_FLAG_0},
    {item(u"device_specific_status_21", VARIABLE),  QUALIFIER_FLAG_0},
    {item(u"device_specific_status_22", VARIABLE),  QUALIFIER_FLAG_0},
    {item(u"device_specific_status_23", VARIABLE),  QUALIFIER_FLAG_0},
};
inline constexpr Menu MenuAttrs_status_display{
    u"Status"
        u"|fr|Etat"
        u"|de|Zustand"
        u"|kt|sute-tasu",
    status_display_items,
};

// Opens the same zero_trim METHOD item that output_and_PV lists, without flags.
inline constexpr MenuEntry Sensor_Trim_Menu_items[] = {
    {item(u"zero_trim", METHOD)},
};
inline constexpr Menu MenuAttrs_Sensor_Trim_Menu{
    u"Sensor trim"
        u"|fr|Ajustage capteur"
        u"|de|Sensorabgleich"
        u"|kt|sennsa-torimu",
    Sensor_Trim_Menu_items,
};

// All four revisions carry both flags, as the same three first entries do in Review_Menu.
inline constexpr MenuEntry Device_Revs_Menu_items[] = {
    {item(u"universal_revision", VARIABLE),   QUALIFIER_FLAG_0 | QUALIFIER_FLAG_1},
    {item(u"transmitter_revision", VARIABLE), QUALIFIER_FLAG_0 | QUALIFIER_FLAG_1},
    {item(u"software_revision", VARIABLE),    QUALIFIER_FLAG_0 | QUALIFIER_FLAG_1},
    {item(u"hardware_revision", VARIABLE),    QUALIFIER_FLAG_0 | QUALIFIER_FLAG_1},
};
inline constexpr Menu MenuAttrs_Device_Revs_Menu{
    u"Revision #'s"
        u"|fr|Indices r?v."
        u"|de|Revisionsnummern"
        u"|kt|rebizyonn #'.b.s.e.",
    Device_Revs_Menu_items,
};

// Flags differ within this menu. loop_current, loop_flags and loop_current_mode carry both flags,
// while loop_alarm_code and DAMPING_VALUE carry QUALIFIER_FLAG_0 only. loop_alarm_code carries
// both in output_and_PV.
inline constexpr MenuEntry Analog_Out_Menu_items[] = {
    {item(u"loop_current", VARIABLE),                             QUALIFIER_FLAG_0 | QUALIFIER_FLAG_1},
    {item(u"loop_alarm_code", VARIABLE),                          QUALIFIER_FLAG_0},
    {item(u"loop_flags", VARIABLE),                               QUALIFIER_FLAG_0 | QUALIFIER_FLAG_1},
    {item(u"loop_current_mode", VARIABLE),                        QUALIFIER_FLAG_0 | QUALIFIER_FLAG_1},
    {member(u"dynamic_variables", 0, u"DAMPING_VALUE", 3105, 37), QUALIFIER_FLAG_0},
};
inline constexpr Menu MenuAttrs_Analog_Out_Menu{
    u"Analog Output",
    Analog_Out_Menu_items,
};

// Three plain variables with QUALIFIER_FLAG_0; each also appears in Review_Menu with both flags.
inline constexpr MenuEntry Hart_Out_Menu_items[] = {
    {item(u"polling_address", VARIABLE),       QUALIFIER_FLAG_0},
    {item(u"request_preambles", VARIABLE),     QUALIFIER_FLAG_0},
    {item(u"response_preambles_H7", VARIABLE), QUALIFIER_FLAG_0},
};
inline constexpr Menu MenuAttrs_Hart_Out_Menu{
    u"HART Output",
    Hart_Out_Menu_items,
};

// device_variable_0 is the only COLLECTION reference in this file, and it comes first. No entry in
// this menu carries a qualifier flag.
inline constexpr MenuEntry upload_variables_items[] = {
    {item(u"device_variable_0", COLLECTION)},
    {item(u"tag", VARIABLE)},
    {item(u"descriptor", VARIABLE)},
    {item(u"message", VARIABLE)},
    {item(u"date", VARIABLE)},
};
inline constexpr Menu MenuAttrs_upload_variables{
    u"write variables",
    upload_variables_items,
};

// clang-format on

}  // namespace zeb::dd
