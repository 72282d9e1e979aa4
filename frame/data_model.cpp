// The data-model entry points: each hands its arguments to one registration
// procedure or dispatcher and turns the outcome into its result code.
#include "frame/automation.h"
#include "frame/dispatch.h"
#include "frame/registration.h"
#include "frame/server.h"

namespace zeb {

namespace {

// The host's kernel and model are bundled into the Context that every dispatcher and method body
// receives. copy_from wraps the pointers the host lent for this call rather than adopting them.
Context context_of(IKernel* kernel, IComponentModel* model)
{
    return {com_ptr<IKernel>::copy_from(kernel), com_ptr<IComponentModel>::copy_from(model)};
}

// Each entry is noexcept and runs its work inside guarded, which turns what the work throws into
// the returned code. For example, the E_POINTER from set_nothing or set_false reaches the host as
// the call's result.
class DDDataModel final : public automation_object<DDDataModel, IDDDataModel, _DDDataModel> {
public:
    // The out pointer is checked and cleared first, then receives a fresh KeyedCollection. detach
    // hands that reference to the caller.
    HRESULT STDMETHODCALLTYPE GetCompilerAttrs(IKeyedCollection** result) noexcept override
    {
        return guarded([&] {
            set_nothing(result);
            *result = create_instance<IKeyedCollection>(clsid::KeyedCollection).detach();
        });
    }

    // Each Init entry forwards its three arguments unchanged to its own Register procedure. These
    // entries take no kernel, so the procedures see no Context.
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

    // Each Compute entry pairs with one dispatcher of the same interface. Name and Obj are passed
    // on as pointers to the caller's own variables, so a builder can replace the object Obj holds.
    HRESULT STDMETHODCALLTYPE ComputeArrayAttrs(IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name,
                                                IArrayAttrs** Obj, IArrayAttrs** result) noexcept override
    {
        return compute(DispatchArrayAttrs, Kernel, ComponentModel, Name, Obj, result);
    }
    HRESULT STDMETHODCALLTYPE ComputeCmdAttrs(IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name,
                                              ICmdAttrs** Obj, ICmdAttrs** result) noexcept override
    {
        return compute(DispatchCmdAttrs, Kernel, ComponentModel, Name, Obj, result);
    }
    HRESULT STDMETHODCALLTYPE ComputeCollectionAttrs(IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name,
                                                     ICollectionAttrs** Obj,
                                                     ICollectionAttrs** result) noexcept override
    {
        return compute(DispatchCollectionAttrs, Kernel, ComponentModel, Name, Obj, result);
    }
    HRESULT STDMETHODCALLTYPE ComputeEditDisplayAttrs(IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name,
                                                      IEditDisplayAttrs** Obj,
                                                      IEditDisplayAttrs** result) noexcept override
    {
        return compute(DispatchEditDisplayAttrs, Kernel, ComponentModel, Name, Obj, result);
    }
    HRESULT STDMETHODCALLTYPE ComputeMenuAttrs(IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name,
                                               IMenuAttrs** Obj, IMenuAttrs** result) noexcept override
    {
        return compute(DispatchMenuAttrs, Kernel, ComponentModel, Name, Obj, result);
    }
    HRESULT STDMETHODCALLTYPE ComputeMethodAttrs(IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name,
                                                 IMethodAttrs** Obj, IMethodAttrs** result) noexcept override
    {
        return compute(DispatchMethodAttrs, Kernel, ComponentModel, Name, Obj, result);
    }
    HRESULT STDMETHODCALLTYPE ComputeRefreshSpecifier(IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name,
                                                      IRefreshSpecifier** Obj,
                                                      IRefreshSpecifier** result) noexcept override
    {
        return compute(DispatchRefreshSpecifier, Kernel, ComponentModel, Name, Obj, result);
    }
    HRESULT STDMETHODCALLTYPE ComputeUnitSpecifier(IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name,
                                                   IUnitSpecifier** Obj, IUnitSpecifier** result) noexcept override
    {
        return compute(DispatchUnitSpecifier, Kernel, ComponentModel, Name, Obj, result);
    }
    HRESULT STDMETHODCALLTYPE ComputeVarAttrs(IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name,
                                              IVarAttrs** Obj, IVarAttrs** result) noexcept override
    {
        return compute(DispatchVarAttrs, Kernel, ComponentModel, Name, Obj, result);
    }
    HRESULT STDMETHODCALLTYPE ComputeWriteAsOneSpecifier(IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name,
                                                         IWriteAsOneSpecifier** Obj,
                                                         IWriteAsOneSpecifier** result) noexcept override
    {
        return compute(DispatchWriteAsOneSpecifier, Kernel, ComponentModel, Name, Obj, result);
    }

    // Nothing is written back except through Name, Obj and InAbort. The code is S_OK unless the
    // body throws.
    HRESULT STDMETHODCALLTYPE ExecuteMethodBody(IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name,
                                                IModelItem** Obj, VARIANT_BOOL* InAbort) noexcept override
    {
        return guarded([&] { DispatchMethodBody(context_of(Kernel, ComponentModel), Name, Obj, InAbort); });
    }

    // Kernel and model are ignored, because validity is decided from Name and Obj alone. result is
    // set to false before dispatch, so a throwing check leaves the caller with false.
    HRESULT STDMETHODCALLTYPE ComputeMethodValidity(IKernel*, IComponentModel*, BSTR* Name, IMethodAttrs** Obj,
                                                    VARIANT_BOOL* result) noexcept override
    {
        return guarded([&] {
            set_false(result);
            *result = DispatchMethodValidity(Name, Obj);
        });
    }

    // Answers exactly as ComputeVarAttrs: it is that very call.
    HRESULT STDMETHODCALLTYPE ComputeVarType(IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name,
                                             IVarAttrs** Obj, IVarAttrs** result) noexcept override
    {
        // A null result is left alone here. ComputeVarAttrs then reports it as E_POINTER through
        // set_nothing.
        if (result != nullptr) {
            *result = nullptr;
        }
        return ComputeVarAttrs(Kernel, ComponentModel, Name, Obj, result);
    }

    HRESULT STDMETHODCALLTYPE ComputeVarValidity(IKernel*, IComponentModel*, BSTR* Name, IVarAttrs** Obj,
                                                 VARIANT_BOOL* result) noexcept override
    {
        return guarded([&] {
            set_false(result);
            *result = DispatchVarValidity(Name, Obj);
        });
    }

private:
    // A null out pointer is an error (E_POINTER). Otherwise it is cleared up front, so any later
    // throw leaves the caller holding null rather than an old value.
    template <class T>
    static void set_nothing(T** result)
    {
        if (result == nullptr) {
            throw_hresult(E_POINTER);
        }
        *result = nullptr;
    }
    static void set_false(VARIANT_BOOL* result)
    {
        if (result == nullptr) {
            throw_hresult(E_POINTER);
        }
        *result = VARIANT_FALSE;
    }

    // The procedure's signature matches each Register function, which lets the eight Init entries
    // share this one wrapper.
    static HRESULT init(void (*procedure)(IComponentModel*, IReferenceList*, IReferenceList*),
                        IComponentModel* ComponentModel, IReferenceList* CommandList,
                        IReferenceList* RelationList) noexcept
    {
        return guarded([&] { procedure(ComponentModel, CommandList, RelationList); });
    }

    // The interface type is deduced from the dispatcher. The dispatcher's new reference is
    // detached into *result only after it returns normally. If it throws, *result keeps the null
    // set just before.
    template <class I>
    static HRESULT compute(com_ptr<I> (*dispatcher)(const Context&, BSTR*, I**), IKernel* Kernel,
                           IComponentModel* ComponentModel, BSTR* Name, I** Obj, I** result) noexcept
    {
        return guarded([&] {
            set_nothing(result);
            *result = dispatcher(context_of(Kernel, ComponentModel), Name, Obj).detach();
        });
    }

    // As a member, m_lock lives exactly as long as each DDDataModel instance.
    server_lock m_lock;
};

}  // namespace

// This is the data model's only factory; the class itself is visible only inside this file.
com_ptr<IDDDataModel> make_data_model() { return make<IDDDataModel, DDDataModel>(); }

}  // namespace zeb
