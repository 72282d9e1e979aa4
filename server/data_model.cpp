// The data-model entry points: each hands its arguments to one registration
// procedure or dispatcher and turns the outcome into its result code.
#include "server/automation.h"
#include "server/dispatch.h"
#include "server/registration.h"
#include "server/server.h"

namespace zeb {

namespace {

// Packs the caller's kernel and model into the Context that every build receives. copy_from is the
// same wrapping that dispatch_to uses to give a new reference, so the context holds references of
// its own.
Context context_of(IKernel* kernel, IComponentModel* model)
{
    return {com_ptr<IKernel>::copy_from(kernel), com_ptr<IComponentModel>::copy_from(model)};
}

// Each public entry point runs its work inside guarded, so nothing thrown by dispatch, builds or
// registration crosses the noexcept boundary. A failure comes back as the returned code instead.
class DDDataModel final : public automation_object<DDDataModel, IDDDataModel, _DDDataModel> {
public:
    HRESULT STDMETHODCALLTYPE GetCompilerAttrs(IKeyedCollection** result) noexcept override
    {
        return guarded([&] {
            // clear_out runs before the instance is created, ahead of every step that can throw,
            // and detach hands the new reference to the caller.
            clear_out(result);
            *result = create_instance<IKeyedCollection>(clsid::KeyedCollection).detach();
        });
    }

    // Every Init operation runs its registration procedure; every Compute operation
    // builds one item of its kind. Both lists are in host/kinds.h.
#define ZEB_INIT_OVERRIDE(operation, procedure, rows)                                                 \
    HRESULT STDMETHODCALLTYPE operation(IComponentModel* ComponentModel, IReferenceList* CommandList, \
                                        IReferenceList* RelationList) noexcept override               \
    {                                                                                                 \
        return init(procedure, ComponentModel, CommandList, RelationList);                            \
    }
    // This expands once per entry of the Init list. Each override forwards its three arguments,
    // together with its own procedure, to init.
    ZEB_INIT_OPERATIONS(ZEB_INIT_OVERRIDE)
#undef ZEB_INIT_OVERRIDE

#define ZEB_COMPUTE_OVERRIDE(kind, code, I, attrs_class, operation, list)                                      \
    HRESULT STDMETHODCALLTYPE operation(IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name, I** Obj, \
                                        I** result) noexcept override                                          \
    {                                                                                                          \
        return compute<kinds::kind>(Kernel, ComponentModel, Name, Obj, result);                                \
    }
    ZEB_ITEM_KINDS(ZEB_COMPUTE_OVERRIDE)
#undef ZEB_COMPUTE_OVERRIDE

    HRESULT STDMETHODCALLTYPE ExecuteMethodBody(IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name,
                                                IModelItem** Obj, VARIANT_BOOL* InAbort) noexcept override
    {
        // Unlike the Compute operations, this fills no out-parameter; DispatchMethodBody returns
        // void and reports failure only by throwing.
        return guarded([&] { DispatchMethodBody(context_of(Kernel, ComponentModel), Name, Obj, InAbort); });
    }

    // Kernel and model are ignored here: validity depends only on the name and on whether Obj
    // holds an object.
    HRESULT STDMETHODCALLTYPE ComputeMethodValidity(IKernel*, IComponentModel*, BSTR* Name, IMethodAttrs** Obj,
                                                    VARIANT_BOOL* result) noexcept override
    {
        return guarded([&] {
            clear_out(result);
            *result = dispatch_method_validity(Name, Obj);
        });
    }

    // Answers exactly as ComputeVarAttrs: it is that very call.
    HRESULT STDMETHODCALLTYPE ComputeVarType(IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name,
                                             IVarAttrs** Obj, IVarAttrs** result) noexcept override
    {
        // Forwarding keeps the two answers identical, so any change to variable dispatch changes
        // both.
        return ComputeVarAttrs(Kernel, ComponentModel, Name, Obj, result);
    }

    HRESULT STDMETHODCALLTYPE ComputeVarValidity(IKernel*, IComponentModel*, BSTR* Name, IVarAttrs** Obj,
                                                 VARIANT_BOOL* result) noexcept override
    {
        return guarded([&] {
            clear_out(result);
            *result = dispatch_var_validity(Name, Obj);
        });
    }

private:
    static HRESULT init(void (*procedure)(IComponentModel*, IReferenceList*, IReferenceList*),
                        IComponentModel* ComponentModel, IReferenceList* CommandList,
                        IReferenceList* RelationList) noexcept
    {
        return guarded([&] { procedure(ComponentModel, CommandList, RelationList); });
    }

    // The interface type defaults from the kind, so each generated override can pass only its own
    // kind's pointers. After a match, *Obj and *result name the same new object, and each owns one
    // reference: dispatch_to installs the build in Obj, and detach moves the extra reference it
    // returns into result.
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
