// The two interfaces of the host library that the plug-in implements (HostLibraryIdl holds ZEBHartComps.idl to them).
#pragma once

#include "host/attrs.h"
#include "host/keyed_collection.h"

// Each result is a COM out parameter that the caller owns, so strings must be freed and pictures
// released.
struct IKernelInformation : IDispatch {
    virtual HRESULT STDMETHODCALLTYPE get_ManufacturerIcon(IPictureDisp** result) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ManufacturerName(BSTR* result) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_DeviceIcon(IPictureDisp** result) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_DeviceName(BSTR* result) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_DeviceDescription(BSTR* result) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ExternalHelpFile(BSTR* result) = 0;
    // The standard entry is selected by a menu id, while the extension entries and their
    // descriptions are selected by an index. GetExtMenuDescription fills three outputs at once.
    virtual HRESULT STDMETHODCALLTYPE get_StdMenuEntry(LONG MenuId, BSTR* result) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ExtMenuEntry(LONG Index, BSTR* result) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetExtMenuDescription(LONG Index, LONG* ApplicationID, BSTR* Name,
                                                            BSTR* Description) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ServerPath(BSTR* result) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ServerName(BSTR* result) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_GetLocalVersion(BSTR* result) = 0;
};
ZEB_DECLARE_IID(IKernelInformation, "4D50156D-83C6-443F-9E64-EA9E2CF0CB36");

// kinds.h takes member pointers to these Init and Compute operations by name, so renaming any of
// them breaks ZEB_ITEM_KINDS or ZEB_INIT_OPERATIONS at compile time. The vtable order must still
// match the host's.
struct IDDDataModel : IDispatch {
    // The returned collection is the automation runtime's keyed collection, created from
    // clsid::KeyedCollection.
    virtual HRESULT STDMETHODCALLTYPE GetCompilerAttrs(IKeyedCollection** result) = 0;
    // All eight Init operations share the zeb::InitOperation signature. init_operations lists them
    // in this order, which is the order a host registers in. Command references go on CommandList,
    // and refresh and unit references go on RelationList.
    virtual HRESULT STDMETHODCALLTYPE InitVariables(IComponentModel* ComponentModel, IReferenceList* CommandList,
                                                    IReferenceList* RelationList) = 0;
    virtual HRESULT STDMETHODCALLTYPE InitCommands(IComponentModel* ComponentModel, IReferenceList* CommandList,
                                                   IReferenceList* RelationList) = 0;
    virtual HRESULT STDMETHODCALLTYPE InitCollections(IComponentModel* ComponentModel, IReferenceList* CommandList,
                                                      IReferenceList* RelationList) = 0;
    virtual HRESULT STDMETHODCALLTYPE InitMenus(IComponentModel* ComponentModel, IReferenceList* CommandList,
                                                IReferenceList* RelationList) = 0;
    virtual HRESULT STDMETHODCALLTYPE InitEditDisplays(IComponentModel* ComponentModel, IReferenceList* CommandList,
                                                       IReferenceList* RelationList) = 0;
    virtual HRESULT STDMETHODCALLTYPE InitMethods(IComponentModel* ComponentModel, IReferenceList* CommandList,
                                                  IReferenceList* RelationList) = 0;
    // According to ZEB_INIT_OPERATIONS, InitRelations is the only Init operation that registers
    // more than one kind, namely three.
    virtual HRESULT STDMETHODCALLTYPE InitRelations(IComponentModel* ComponentModel, IReferenceList* CommandList,
                                                    IReferenceList* RelationList) = 0;
    virtual HRESULT STDMETHODCALLTYPE InitArrays(IComponentModel* ComponentModel, IReferenceList* CommandList,
                                                 IReferenceList* RelationList) = 0;
    // These ten operations match ComputeOperation<I>: Name comes by pointer, and Obj is the
    // attribute object registration created. They are declared alphabetically rather than in
    // kind-code order, because visit_kind selects each one by name.
    virtual HRESULT STDMETHODCALLTYPE ComputeArrayAttrs(IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name,
                                                        IArrayAttrs** Obj, IArrayAttrs** result) = 0;
    virtual HRESULT STDMETHODCALLTYPE ComputeCmdAttrs(IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name,
                                                      ICmdAttrs** Obj, ICmdAttrs** result) = 0;
    virtual HRESULT STDMETHODCALLTYPE ComputeCollectionAttrs(IKernel* Kernel, IComponentModel* ComponentModel,
                                                             BSTR* Name, ICollectionAttrs** Obj,
                                                             ICollectionAttrs** result) = 0;
    virtual HRESULT STDMETHODCALLTYPE ComputeEditDisplayAttrs(IKernel* Kernel, IComponentModel* ComponentModel,
                                                              BSTR* Name, IEditDisplayAttrs** Obj,
                                                              IEditDisplayAttrs** result) = 0;
    virtual HRESULT STDMETHODCALLTYPE ComputeMenuAttrs(IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name,
                                                       IMenuAttrs** Obj, IMenuAttrs** result) = 0;
    virtual HRESULT STDMETHODCALLTYPE ComputeMethodAttrs(IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name,
                                                         IMethodAttrs** Obj, IMethodAttrs** result) = 0;
    virtual HRESULT STDMETHODCALLTYPE ComputeRefreshSpecifier(IKernel* Kernel, IComponentModel* ComponentModel,
                                                              BSTR* Name, IRefreshSpecifier** Obj,
                                                              IRefreshSpecifier** result) = 0;
    virtual HRESULT STDMETHODCALLTYPE ComputeUnitSpecifier(IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name,
                                                           IUnitSpecifier** Obj, IUnitSpecifier** result) = 0;
    virtual HRESULT STDMETHODCALLTYPE ComputeVarAttrs(IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name,
                                                      IVarAttrs** Obj, IVarAttrs** result) = 0;
    virtual HRESULT STDMETHODCALLTYPE ComputeWriteAsOneSpecifier(IKernel* Kernel, IComponentModel* ComponentModel,
                                                                 BSTR* Name, IWriteAsOneSpecifier** Obj,
                                                                 IWriteAsOneSpecifier** result) = 0;
    // Obj here is the kind-neutral IModelItem, which IComponentModel::GetBuiltins also takes,
    // rather than IMethodAttrs. InAbort is an input flag alongside it.
    virtual HRESULT STDMETHODCALLTYPE ExecuteMethodBody(IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name,
                                                        IModelItem** Obj, VARIANT_BOOL* InAbort) = 0;
    // The two validity operations answer with a VARIANT_BOOL instead of an attribute object.
    // ComputeVarType has the Compute shape but lies outside ZEB_ITEM_KINDS.
    virtual HRESULT STDMETHODCALLTYPE ComputeMethodValidity(IKernel* Kernel, IComponentModel* ComponentModel,
                                                            BSTR* Name, IMethodAttrs** Obj, VARIANT_BOOL* result) = 0;
    virtual HRESULT STDMETHODCALLTYPE ComputeVarType(IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name,
                                                     IVarAttrs** Obj, IVarAttrs** result) = 0;
    virtual HRESULT STDMETHODCALLTYPE ComputeVarValidity(IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name,
                                                         IVarAttrs** Obj, VARIANT_BOOL* result) = 0;
};
ZEB_DECLARE_IID(IDDDataModel, "A2BFC9E3-753C-4753-9783-141CAB744611");
