// A host session: the stand-in host with a plug-in attached, the two lists the host
// hands to registration, and requests by item name as a real host makes them.
#pragma once

#include <string_view>

#include "host/kinds.h"
#include "standin/context.h"
#include "standin/items.h"

namespace zeb::standin {

class Session {
public:
    explicit Session(com_ptr<IDDDataModel> plugin);

    Host host;
    com_ptr<IDDDataModel> plugin;
    ReferenceList& command_list;
    ReferenceList& relation_list;

    // The eight Init operations in the interface's order; the first failure ends it.
    HRESULT init_all();
    // One Init operation with the session's model and lists.
    using Init = InitOperation;
    HRESULT init(Init operation);

    // The first registered item with this name, of any kind.
    AttrsObject* find(std::u16string_view name) const;
    // The Compute operation of the item's kind for the item's own name.
    HRESULT compute(AttrsObject& item);
    // The item built once: through compute(), unless the Kernel already had it built on
    // the way for another item (building it again would add to what the object holds);
    // the result of that one build.
    HRESULT build_once(AttrsObject& item);
    // Runs a method as the host does, with the method's own model item as Obj; a name
    // that no registered method has runs with no Obj.
    HRESULT execute(std::u16string_view name, bool in_abort = false);
};

// A result as the demo host shows it: "E_NOTIMPL (0x80004001)", or the bare hex value of
// a code it has no name for.
std::string hresult_text(HRESULT hr);

}  // namespace zeb::standin
