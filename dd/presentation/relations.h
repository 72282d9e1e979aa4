// The four relations as data, in registration order; every entry names a variable,
// plainly or as a member of element 0 of dynamic_variables with its position.
#pragma once

#include "dd/presentation/definitions.h"

namespace zeb::dd {

// clang-format off
inline constexpr Reference device_variable_0_unit_dependents[] = {
    item(u"Value_var0",           VARIABLE),
    item(u"USL_var0",             VARIABLE),
    item(u"LSL_var0",             VARIABLE),
    item(u"MinimumSpan_var0",     VARIABLE),
    item(u"LowerTrimPoint_var0",  VARIABLE),
    item(u"UpperTrimPoint_var0",  VARIABLE),
    item(u"MinimumLTP_var0",      VARIABLE),
    item(u"MaximumLTP_var0",      VARIABLE),
    item(u"MinimumUTP_var0",      VARIABLE),
    item(u"MaximumUTP_var0",      VARIABLE),
    item(u"MinimumTrimDiff_var0", VARIABLE),
};
// Unit relation with Units_var0 as the unit variable and the eleven _var0 variables above as its
// dependents. The dependents array must be declared before this relation because the relation
// names it.
inline constexpr UnitRelation UnitSpecifier_device_variable_0_unit{
    .unit_var = item(u"Units_var0", VARIABLE),
    .dependents = device_variable_0_unit_dependents,
};

// The single dependent is the SENSOR_SERIAL_NUMBER member of element 0 of dynamic_variables. The
// two trailing numbers give its position.
inline constexpr Reference serial_num_dependents[] = {
    member(u"dynamic_variables", 0, u"SENSOR_SERIAL_NUMBER", 2976, 52),
};
inline constexpr Reference serial_num_sources[] = {
    item(u"primary_variable_code", VARIABLE),
};
// Refresh relation that pairs the serial-number member, as dependent, with primary_variable_code,
// as source.
inline constexpr RefreshRelation RefreshSpecifier_serial_num{
    .dependents = serial_num_dependents,
    .sources = serial_num_sources,
};

// Four dependents are members of element 0 of dynamic_variables and two are plain variables. The
// two range values also form the write-as-one group below.
inline constexpr Reference pvUnitRelation_dependents[] = {
    member(u"dynamic_variables", 0, u"DIGITAL_VALUE",      3156, 27),
    member(u"dynamic_variables", 0, u"UPPER_SENSOR_LIMIT", 3157, 27),
    member(u"dynamic_variables", 0, u"LOWER_SENSOR_LIMIT", 3158, 27),
    member(u"dynamic_variables", 0, u"MINIMUM_SPAN",       3159, 27),
    item(u"upperRange_value", VARIABLE),
    item(u"lowerRange_value", VARIABLE),
};
// The unit variable is itself a member. Its first number, 3155, comes just before the 3156 to 3159
// of the four member dependents.
inline constexpr UnitRelation UnitSpecifier_pvUnitRelation{
    .unit_var = member(u"dynamic_variables", 0, u"DIGITAL_UNITS", 3155, 27),
    .dependents = pvUnitRelation_dependents,
};

inline constexpr Reference range_w_as_one_items[] = {
    item(u"upperRange_value", VARIABLE),
    item(u"lowerRange_value", VARIABLE),
};
// Write-as-one relation over the two range values listed just above.
inline constexpr WriteAsOneRelation WriteAsOneSpecifier_range_w_as_one{
    .items = range_w_as_one_items,
};
// clang-format on

}  // namespace zeb::dd
