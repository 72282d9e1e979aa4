// Request dispatch: each dispatcher compares the requested name with the names of
// its kind, in catalogue order, and calls the one procedure that serves it.
#pragma once

#include "frame/context.h"

namespace zeb {

com_ptr<IArrayAttrs> DispatchArrayAttrs(const Context& context, BSTR* Name, IArrayAttrs** Obj);
com_ptr<ICmdAttrs> DispatchCmdAttrs(const Context& context, BSTR* Name, ICmdAttrs** Obj);
com_ptr<ICollectionAttrs> DispatchCollectionAttrs(const Context& context, BSTR* Name, ICollectionAttrs** Obj);
com_ptr<IEditDisplayAttrs> DispatchEditDisplayAttrs(const Context& context, BSTR* Name, IEditDisplayAttrs** Obj);
com_ptr<IMenuAttrs> DispatchMenuAttrs(const Context& context, BSTR* Name, IMenuAttrs** Obj);
com_ptr<IMethodAttrs> DispatchMethodAttrs(const Context& context, BSTR* Name, IMethodAttrs** Obj);
com_ptr<IRefreshSpecifier> DispatchRefreshSpecifier(const Context& context, BSTR* Name, IRefreshSpecifier** Obj);
com_ptr<IUnitSpecifier> DispatchUnitSpecifier(const Context& context, BSTR* Name, IUnitSpecifier** Obj);
com_ptr<IVarAttrs> DispatchVarAttrs(const Context& context, BSTR* Name, IVarAttrs** Obj);
com_ptr<IWriteAsOneSpecifier> DispatchWriteAsOneSpecifier(const Context& context, BSTR* Name,
                                                          IWriteAsOneSpecifier** Obj);

// Runs the body of the method named Name, or nothing. Method bodies call it again,
// from inside a run, for the methods of their abort-method list.
void DispatchMethodBody(const Context& context, BSTR* Name, IModelItem** Obj, VARIANT_BOOL* InAbort);

// The device description gives no validity conditions: every item is valid. A name
// that matches an item while Obj holds nothing fails as a build would.
VARIANT_BOOL DispatchMethodValidity(BSTR* Name, IMethodAttrs** Obj);
VARIANT_BOOL DispatchVarValidity(BSTR* Name, IVarAttrs** Obj);

}  // namespace zeb
