// The data-model entry points: each hands its arguments to one registration
// procedure or dispatcher and turns the outcome into its result code.
#include "server/automation.h"
#include "server/dispatch.h"
#include "server/registration.h"
#include "server/server.h"

namespace zeb {

namespace {

Context context_of(IKernel* kernel, IComponentModel* model)
{
    return {com_ptr<IKernel>::copy_from(kernel), com_ptr<IComponentModel>::copy_from(model)};
}

class DDDataModel final : public automation_object<DDDataModel, IDDDataModel, _DDDataModel> {
public:
    HRESULT STDMETHODCALLTYPE GetCompilerAttrs(IKeyedCollection** result) noexcept override
    {
        return guarded([&] {
            clear_out(result);
            *result = create_instance<IKeyedCollection>(clsid::KeyedCollection).detach();
        });
    }

    HRESULT STDMETHODCALLTYPE InitVariables(IComponentModel* ComponentModel, IReferenceList* CommandList,
                                            IReferenceList* RelationList) noexcept override
    {
        return init(RegisterVariables, ComponentModel, CommandList, RelationList);
    }
    HRESULT STDMETHODCALLTYPE InitCommands(IComponentModel* ComponentModel, IReferenceList* CommandList,
                                           IReferenceList* RelationList) noexcept override
    {
        return init(RegisterCommands, ComponentModel, CommandList, RelationList);
    }
    HRESULT STDMETHODCALLTYPE InitCollections(IComponentModel* ComponentModel, IReferenceList* CommandList,
                                              IReferenceList* RelationList) noexcept override
    {
        return init(RegisterCollections, ComponentModel, CommandList, RelationList);
    }
    HRESULT STDMETHODCALLTYPE InitMenus(IComponentModel* ComponentModel, IReferenceList* CommandList,
                                        IReferenceList* RelationList) noexcept override
    {
        return init(RegisterMenus, ComponentModel, CommandList, RelationList);
    }
    HRESULT STDMETHODCALLTYPE InitEditDisplays(IComponentModel* ComponentModel, IReferenceList* CommandList,
                                               IReferenceList* RelationList) noexcept override
    {
        return init(RegisterEditDisplays, ComponentModel, CommandList, RelationList);
    }
    HRESULT STDMETHODCALLTYPE InitMethods(IComponentModel* ComponentModel, IReferenceList* CommandList,
                                          IReferenceList* RelationList) noexcept override
    {
        return init(RegisterMethods, ComponentModel, CommandList, RelationList);
    }
    HRESULT STDMETHODCALLTYPE InitRelations(IComponentModel* ComponentModel, IReferenceList* CommandList,
                                            IReferenceList* RelationList) noexcept override
    {
        return init(RegisterRelations, ComponentModel, CommandList, RelationList);
    }
    HRESULT STDMETHODCALLTYPE InitArrays(IComponentModel* ComponentModel, IReferenceList* CommandList,
                                         IReferenceList* RelationList) noexcept override
    {
        return init(RegisterArrays, ComponentModel, CommandList, RelationList);
    }

    HRESULT STDMETHODCALLTYPE ComputeArrayAttrs(IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name,
                                                IArrayAttrs** Obj, IArrayAttrs** result) noexcept override
    {
        return compute<kinds::Array>(Kernel, ComponentModel, Name, Obj, result);
    }
    HRESULT STDMETHODCALLTYPE ComputeCmdAttrs(IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name,
                                              ICmdAttrs** Obj, ICmdAttrs** result) noexcept override
    {
        return compute<kinds::Command>(Kernel, ComponentModel, Name, Obj, result);
    }
    HRESULT STDMETHODCALLTYPE ComputeCollectionAttrs(IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name,
                                                     ICollectionAttrs** Obj,
                                                     ICollectionAttrs** result) noexcept override
    {
        return compute<kinds::Collection>(Kernel, ComponentModel, Name, Obj, result);
    }
    HRESULT STDMETHODCALLTYPE ComputeEditDisplayAttrs(IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name,
                                                      IEditDisplayAttrs** Obj,
                                                      IEditDisplayAttrs** result) noexcept override
    {
        return compute<kinds::EditDisplay>(Kernel, ComponentModel, Name, Obj, result);
    }
    HRESULT STDMETHODCALLTYPE ComputeMenuAttrs(IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name,
                                               IMenuAttrs** Obj, IMenuAttrs** result) noexcept override
    {
        return compute<kinds::Menu>(Kernel, ComponentModel, Name, Obj, result);
    }
    HRESULT STDMETHODCALLTYPE ComputeMethodAttrs(IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name,
                                                 IMethodAttrs** Obj, IMethodAttrs** result) noexcept override
    {
        return compute<kinds::Method>(Kernel, ComponentModel, Name, Obj, result);
    }
    HRESULT STDMETHODCALLTYPE ComputeRefreshSpecifier(IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name,
                                                      IRefreshSpecifier** Obj,
                                                      IRefreshSpecifier** result) noexcept override
    {
        return compute<kinds::Refresh>(Kernel, ComponentModel, Name, Obj, result);
    }
    HRESULT STDMETHODCALLTYPE ComputeUnitSpecifier(IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name,
                                                   IUnitSpecifier** Obj, IUnitSpecifier** result) noexcept override
    {
        return compute<kinds::Unit>(Kernel, ComponentModel, Name, Obj, result);
    }
    HRESULT STDMETHODCALLTYPE ComputeVarAttrs(IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name,
                                              IVarAttrs** Obj, IVarAttrs** result) noexcept override
    {
        return compute<kinds::Variable>(Kernel, ComponentModel, Name, Obj, result);
    }
    HRESULT STDMETHODCALLTYPE ComputeWriteAsOneSpecifier(IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name,
                                                         IWriteAsOneSpecifier** Obj,
                                                         IWriteAsOneSpecifier** result) noexcept override
    {
        return compute<kinds::WriteAsOne>(Kernel, ComponentModel, Name, Obj, result);
    }

    HRESULT STDMETHODCALLTYPE ExecuteMethodBody(IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name,
                                                IModelItem** Obj, VARIANT_BOOL* InAbort) noexcept override
    {
        return guarded([&] { DispatchMethodBody(context_of(Kernel, ComponentModel), Name, Obj, InAbort); });
    }

    HRESULT STDMETHODCALLTYPE ComputeMethodValidity(IKernel*, IComponentModel*, BSTR* Name, IMethodAttrs** Obj,
                                                    VARIANT_BOOL* result) noexcept override
    {
        return guarded([&] {
            clear_out(result);
            *result = DispatchMethodValidity(Name, Obj);
        });
    }

    // Answers exactly as ComputeVarAttrs: it is that very call.
    HRESULT STDMETHODCALLTYPE ComputeVarType(IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name,
                                             IVarAttrs** Obj, IVarAttrs** result) noexcept override
    {
        return ComputeVarAttrs(Kernel, ComponentModel, Name, Obj, result);
    }

    HRESULT STDMETHODCALLTYPE ComputeVarValidity(IKernel*, IComponentModel*, BSTR* Name, IVarAttrs** Obj,
                                                 VARIANT_BOOL* result) noexcept override
    {
        return guarded([&] {
            clear_out(result);
            *result = DispatchVarValidity(Name, Obj);
        });
    }

private:
    static HRESULT init(void (*procedure)(IComponentModel*, IReferenceList*, IReferenceList*),
                        IComponentModel* ComponentModel, IReferenceList* CommandList,
                        IReferenceList* RelationList) noexcept
    {
        return guarded([&] { procedure(ComponentModel, CommandList, RelationList); });
    }

    template <class K, class I = typename K::Interface>
    static HRESULT compute(IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name, I** Obj, I** result) noexcept
    {
        return guarded([&] {
            clear_out(result);
            *result = dispatch<K>(context_of(Kernel, ComponentModel), Name, Obj).detach();
        });
    }

    server_lock m_lock;
};

}  // namespace

com_ptr<IDDDataModel> make_data_model() { return make<IDDDataModel, DDDataModel>(); }

}  // namespace zeb
