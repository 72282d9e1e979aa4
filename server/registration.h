// Registration of the DD items with the host's data model, in catalogue order.
#pragma once

#include <string_view>

#include "recipes/context.h"

namespace zeb {

void RegisterVariables(IComponentModel* ComponentModel, IReferenceList* CommandList, IReferenceList* RelationList);
void RegisterCommands(IComponentModel* ComponentModel, IReferenceList* CommandList, IReferenceList* RelationList);
void RegisterCollections(IComponentModel* ComponentModel, IReferenceList* CommandList, IReferenceList* RelationList);
void RegisterMenus(IComponentModel* ComponentModel, IReferenceList* CommandList, IReferenceList* RelationList);
void RegisterEditDisplays(IComponentModel* ComponentModel, IReferenceList* CommandList, IReferenceList* RelationList);
void RegisterMethods(IComponentModel* ComponentModel, IReferenceList* CommandList, IReferenceList* RelationList);
void RegisterRelations(IComponentModel* ComponentModel, IReferenceList* CommandList, IReferenceList* RelationList);
void RegisterArrays(IComponentModel* ComponentModel, IReferenceList* CommandList, IReferenceList* RelationList);

}  // namespace zeb
