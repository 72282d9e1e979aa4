// Class ids of the host classes the plug-in creates, and of the automation runtime's
// keyed collection. Kept here once; both the plug-in and the stand-in host use them.
#pragma once

#include "com/guid.h"

namespace zeb::clsid {

// Attribute classes, one per item kind, created at registration.
inline constexpr CLSID VarAttrs = make_guid("9439C1CD-5332-4AA2-B705-0C7CE8D76C5C");
// The fourth column of ZEB_ITEM_KINDS names these ten attribute class ids. kinds::X::attrs_class
// binds to them by reference, so renaming one breaks the catalogue at compile time. Because the
// host creates objects by these exact values, changing a value yields a different class or none.
inline constexpr CLSID CmdAttrs = make_guid("7FE08CD9-8894-42E4-A37C-0BBC3F9039AC");
inline constexpr CLSID MenuAttrs = make_guid("895D9BBF-60CF-43B4-99AC-1D859886F197");
inline constexpr CLSID EditDisplayAttrs = make_guid("614696EB-A96F-4226-B02C-1A111ED03016");
inline constexpr CLSID MethodAttrs = make_guid("8FF1A18B-9D0C-4492-ABCD-C386B04BE0D0");
inline constexpr CLSID RefreshSpecifier = make_guid("96B5A483-EC4D-49DD-930F-7C717C321345");
inline constexpr CLSID UnitSpecifier = make_guid("774D5FC1-422A-4C3B-B535-29AEDE3560E5");
inline constexpr CLSID WriteAsOneSpecifier = make_guid("F94B9BD0-C4AD-449A-8FBC-9328E5B32ACC");
inline constexpr CLSID ArrayAttrs = make_guid("BE1E614C-0FA8-4638-B34B-10CA56119801");
inline constexpr CLSID CollectionAttrs = make_guid("C39E2F1C-0733-40A0-BE6F-4AAFCD6ED4A4");

// ItemRef objects are filled through IItemRef::Init with a name and kind code. ReferenceList
// objects are the lists those references are added to.
inline constexpr CLSID ItemRef = make_guid("65488EEC-01BE-11D5-8151-00E0291221F9");
inline constexpr CLSID ReferenceList = make_guid("EC22478D-7E13-42C3-88D6-1C2F7F7BD7D6");

// These classes build a variable's type. VarTypeKind in codes.h gives the host's type codes, and
// OutputClassKind gives the codes of output classes.
inline constexpr CLSID VarType = make_guid("113218AE-E4F5-41FB-8F48-9D6186873ACA");
inline constexpr CLSID EnumEntry = make_guid("AD90D09D-C162-4D73-878E-5A69FAA9CC54");
inline constexpr CLSID BitEnumEntry = make_guid("62D8F59F-49B1-4BEE-A37D-77E7A4290722");
inline constexpr CLSID StatusClasses = make_guid("796D8C3C-ECE0-413E-9AD8-5500E9F6B970");
inline constexpr CLSID OutputClassList = make_guid("B2184AC2-6953-4F5C-8538-A2024689E659");
inline constexpr CLSID OutputClass = make_guid("356CDFC9-73C3-4006-B036-00CF8C332B00");
inline constexpr CLSID IndexValueList = make_guid("9B497CAB-4981-43A0-BC81-AF4EB809BEAB");

// These are the command-description classes. The interfaces with matching names are declared in
// commands.h.
inline constexpr CLSID Transaction = make_guid("00E086B6-4473-4BF2-8709-F2CDDFCBDDBA");
inline constexpr CLSID DataItemList = make_guid("E05427C9-9DB2-42D8-A784-1BE6D95F746F");
inline constexpr CLSID DataItem = make_guid("1C8B6558-86FF-40F5-B6ED-249E01C8CC95");
inline constexpr CLSID ResponseCodeList = make_guid("D8318A64-A02D-4328-9B32-BD0C4CD7FB81");
inline constexpr CLSID ResponseCode = make_guid("6F93FF7B-373A-4C35-B3FA-921B4192D48F");

// Each list class is followed by the class of its entries. The attribute interfaces take these
// lists through their putref_ setters.
inline constexpr CLSID MenuItemList = make_guid("A9551AD8-4A7E-4A6A-B399-08494AA883EE");
inline constexpr CLSID MenuItem = make_guid("23EB8919-16AC-49A2-AE17-820700CDBBAE");
inline constexpr CLSID EditDisplayItemList = make_guid("414C2D97-6E95-42D9-8F4F-84A1BBCEEEA9");
inline constexpr CLSID EditDisplayItem = make_guid("F8BE6B19-773F-4658-ADAB-43E50A75FA43");
inline constexpr CLSID ArrayElementList = make_guid("5C38D006-B8E9-47C6-92D7-6BD6A02ABB1B");
inline constexpr CLSID ArrayElement = make_guid("A735CAD4-A5E8-4EDA-BEC2-BF8784B4EF7C");
inline constexpr CLSID CollectionMemberList = make_guid("4469DF0B-86F4-46C4-9268-AA6B98007E1D");
inline constexpr CLSID CollectionMember = make_guid("0D421E5D-A704-4336-A2A0-46954B691A64");
// IRefreshSpecifier and IUnitSpecifier both use RelationRefList for their Dependents, and
// IRefreshSpecifier also uses it for its Sources.
inline constexpr CLSID RelationRefList = make_guid("783E1629-A8B3-47BD-8EB0-2741B691899A");
inline constexpr CLSID WriteAsOneItemList = make_guid("B62E6D4E-DDDC-4AD3-A174-8B26AFBE08A8");
inline constexpr CLSID WriteAsOneItem = make_guid("D20A85C5-CEAE-4D79-A54E-7EF48DF7C732");

// The character-array local of method bodies; the host library publishes no id for it,
// so this one is ours.
inline constexpr CLSID LocalString = make_guid("8FB33076-633E-4804-AB9E-659317CD51A6");

// The automation runtime's keyed collection.
inline constexpr CLSID KeyedCollection = make_guid("A4C4671C-499F-101B-BB78-00AA00383CBB");

}  // namespace zeb::clsid
